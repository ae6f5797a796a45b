/*
 * Gives the game one place for application settings: frame rate and volume pass straight through
 * to the scheduler and sound service, while quality and the quit request are only stored here.
 */
#pragma once

#include <string>

#include "runtime/scheduler.h"
#include "runtime/services/sound.h"

namespace rt {

// The application as the game sees it: frame rate, rendering quality, global volume, quit.
class Application {
public:
    // Keeps references, so both services must outlive this object.
    Application(Scheduler& scheduler, SoundService& sound) : scheduler_(scheduler), sound_(sound) {}

    void setFrameRate(double fps) { scheduler_.setFrameRate(fps); }
    double frameRate() const { return scheduler_.frameRate(); }
    void setGlobalVolume(double volume) { sound_.setGlobalVolume(volume); }
    double globalVolume() const { return sound_.globalVolume(); }
    void setQuality(std::string quality) { quality_ = std::move(quality); }
    const std::string& quality() const { return quality_; }
    // Only records the request, for quitRequested() to report; nothing here clears it.
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    Scheduler& scheduler_;
    SoundService& sound_;
    std::string quality_ = "high";
    bool quit_ = false;
};

}  // namespace rt
