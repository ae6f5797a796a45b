/*
 * Gives the runtime tests a whole runtime that needs no sound device, network or advert platform.
 * The stub services answer at once, fail or do nothing, and the fixture builds a runtime on them.
 * A test describes symbols with the small builders, defines them, makes a root from one and then
 * drives the stage or the clock. Clips and handlers write to one shared log, which the test
 * compares with the lines it expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip_error.h"
#include "runtime/runtime.h"
#include "runtime/services/ads.h"

namespace rttest {

// Services the runtime core never needs to do anything real for these tests.
class StubSound : public rt::SoundService {
public:
    void load(const rt::SoundRecipe&) override {}
    Channel play(const std::string&, double, int, double) override { return 0; }
    void stop(Channel) override {}
    void setVolume(Channel, double) override {}
    // The one setting that is kept, so a caller reads back what it last set, or 1 before that.
    void setGlobalVolume(double volume) override { volume_ = volume; }
    double globalVolume() const override { return volume_; }

private:
    double volume_ = 1;
};

// Every fetch fails, on the next poll.
class StubWeb : public rt::WebService {
public:
    // Queued instead of answered here, so a caller never gets its callback before the fetch has
    // returned.
    void fetchText(const std::string&, Callback done) override { pending_.push_back(std::move(done)); }
    void fetchPicture(const std::string&, Callback done) override { pending_.push_back(std::move(done)); }
    void poll() override {
        std::vector<Callback> due;
        // The queue is emptied before any callback runs. One that fetches again then adds to
        // pending_, not to the list being walked, and is answered by the next poll: with two
        // waiting and one of them retrying, this poll answers two and leaves one.
        due.swap(pending_);
        for (const Callback& done : due) done(rt::WebResult{false, "offline", "", nullptr});
    }

private:
    std::vector<Callback> pending_;
};

class StubLinks : public rt::LinkService {
public:
    // Opens nothing, but answers by the runtime's own rule for links, so a refused address is
    // still refused.
    bool open(const std::string& url) override { return rt::isOpenableLink(url); }
};

// An advert service on a platform that has none.
class StubAds : public rt::AdService {
public:
    bool isSupported() const override { return false; }
    bool isAdMobAvailable() const override { return false; }
    void setupAdMob() override {}
    // The callback is dropped, since initialisation never completes here.
    void onInitialised(const std::string&, std::function<void()>) override {}
    void initialise() override {}
    bool supportsInterstitials() const override { return false; }
    bool supportsRewardedVideos() const override { return false; }
    std::shared_ptr<rt::Interstitial> createInterstitial() override { return nullptr; }
    std::shared_ptr<rt::RewardedVideo> createRewardedVideo() override { return nullptr; }
    // Hands over null before returning, so code waiting for a banner still gets its answer.
    void createBannerView(std::function<void(std::shared_ptr<rt::BannerView>)> handOver) override { handOver(nullptr); }
    rt::ConsentService& consent() override { return consent_; }
    rt::TrackingService& tracking() override { return tracking_; }
    BannerState bannerState() const override { return BannerState::None; }

private:
    struct NoConsent : rt::ConsentService {
        std::shared_ptr<rt::ConsentInformation> consentInformation() override { return nullptr; }
        void requestInfoUpdate() override {}
        void loadForm() override {}
        void showForm() override {}
    };
    struct NoTracking : rt::TrackingService {
        bool isSupported() const override { return false; }
        std::string version() const override { return ""; }
        // Refuses at once, inside the call.
        void requestAuthorisation(std::function<void(bool)> answer) override { answer(false); }
        void onCompletion(std::function<void(const std::string&, bool)>) override {}
        void requestIdentifier() override {}
    };
    NoConsent consent_;
    NoTracking tracking_;
};

// Symbol building, so that a test's scene reads as a short list.
inline rt::ChildPlacement place(std::string name, std::string symbol, int first = 1, int last = 1 << 30, double x = 0,
                                double y = 0) {
    // Frames are 1-based and `last` is included: 2 to 2 means frame 2 alone. The default end, 1 <<
    // 30, lies far beyond the frames of these scenes.
    rt::ChildPlacement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.first = first;
    p.last = last;
    p.x = x;
    p.y = y;
    return p;
}

// Besides being drawn, the box is what a press can hit.
inline rt::ArtSpan box(double x, double y, double w, double h, int first = 1, int last = 1 << 30) {
    return rt::ArtSpan{first, last, {rt::rect(x, y, w, h, rt::rgb(0x808080))}};
}

// Clips log by default; a test that wants a silent clip or its own behaviour names another script.
inline rt::Symbol symbol(std::string name, int frames, std::vector<rt::ChildPlacement> children = {},
                         std::vector<rt::ArtSpan> art = {}, std::string script = "logged") {
    rt::Symbol s;
    s.name = std::move(name);
    s.frames = frames;
    s.children = std::move(children);
    s.art = std::move(art);
    s.script = std::move(script);
    return s;
}

// A runtime on stub services, with a script "logged" that writes "bind NAME" when it binds and
// "NAME:FRAME" whenever its clip arrives at a frame.
class RuntimeTest : public ::testing::Test {
public:
    RuntimeTest() {
        runtime.scripts().add("logged", [this](rt::Clip& clip) { bindLogger(clip); });
    }

    void define(rt::Symbol s) { runtime.symbols().add(std::move(s)); }

    // The root, logged like any other clip; the log starts empty after it is made.
    rt::Clip& makeRoot(const std::string& symbolName) {
        rt::Clip& root = runtime.createRoot(symbolName, [this](rt::Clip& r) { bindLogger(r); });
        // Creating the root and its children has already written their bind and frame 1 lines,
        // which are dropped here.
        log.clear();
        return root;
    }

    // Fills every frame with a logging action. A test that later sets its own action on a frame
    // replaces the logging there.
    void bindLogger(rt::Clip& clip) {
        log.push_back("bind " + clip.name());
        for (int frame = 1; frame <= clip.totalFrames(); ++frame)
            clip.setFrameAction(frame, [this, &clip, frame] { log.push_back(clip.name() + ":" + std::to_string(frame)); });
    }

    // A handler that writes "TAG" when it runs.
    rt::Handler note(std::string tag) {
        return [this, tag](rt::Event&) { log.push_back(tag); };
    }

    rt::Clip& root() { return runtime.stage().root(); }
    rt::Scheduler& clock() { return runtime.scheduler(); }
    // The clock counts microseconds. Widening before multiplying keeps waits of more than about
    // 2.1 million ms from overflowing an int.
    void advanceMs(int ms) { clock().advanceTo(clock().now() + int64_t(ms) * 1000); }

    rt::Trace trace;
    StubSound sound;
    StubWeb web;
    StubLinks links;
    StubAds ads;
    // Must stay below the services and the trace: members are built in order of declaration and
    // destroyed in reverse, so these exist for the runtime's whole life.
    rt::Runtime runtime{rt::Services{sound, web, links, ads}, trace};
    std::vector<std::string> log;
};

}  // namespace rttest
