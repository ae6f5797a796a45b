#pragma once

#include <memory>

#include "runtime/headless/recording_links.h"
#include "runtime/headless/scripted_ads.h"
#include "runtime/headless/scripted_web.h"
#include "runtime/headless/sound_recorder.h"
#include "runtime/runtime.h"
#include "shell/data.h"
#include "shell/main_class.h"

namespace app {

// The real game on the virtual clock, with a fake for every platform service. Nothing here
// reads the wall clock, opens a window or makes a sound.
class HeadlessGame {
public:
    explicit HeadlessGame(shell::Data data = {});

    rt::Trace trace;
    rt::Scheduler scheduler;
    rt::SoundRecorder sound;
    rt::ScriptedWeb web{scheduler};
    rt::RecordingLinks links{trace};
    rt::ScriptedAds ads;
    rt::Runtime runtime{rt::Services{sound, web, links, ads}, trace, scheduler};

    // Made by launch(), so that the advert mode and the web can be set up first.
    void launch();
    bool launched() const { return main_ != nullptr; }
    shell::MainClass& main() { return *main_; }

    // The pointer's words: press and release move the pointer to the point first, with one
    // move event, unless it is there already.
    void press(rt::Point p);
    void release(rt::Point p);
    void move(rt::Point p);
    void click(rt::Point p);
    void advanceMs(int64_t ms) { scheduler.advanceTo(scheduler.now() + ms * 1000); }

private:
    shell::Data data_;
    std::unique_ptr<shell::MainClass> main_;
};

}  // namespace app
