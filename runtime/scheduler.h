#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace rt {

// The one clock of a game, in microseconds, with one-shot timers and frame ticks.
// Order of work at one instant: due timers in start order, then the tick.
class Scheduler {
public:
    using Micros = int64_t;

    // 24 frames a second from launch, the first tick one period in.
    Scheduler() { setFrameRate(24); }

    Micros now() const { return now_; }

    // A one-shot timer; it is never cancelled and runs whatever the frame rate.
    void after(int milliseconds, std::function<void()> callback);

    // Ticks come every 1/fps s while fps > 0, the first one a period after the change.
    void setFrameRate(double fps);
    double frameRate() const { return fps_; }
    bool ticking() const { return fps_ > 0; }
    Micros nextTick() const { return nextTick_; }

    // The work of one tick (the runtime's: playback, tweens, render).
    void onTick(std::function<void()> tick) { tick_ = std::move(tick); }

    // Runs everything due up to and including `until`, then sets the clock there.
    // At most `maxTicks` ticks run; after a longer stall the rest are dropped.
    void advanceTo(Micros until, int maxTicks = 1 << 30);
    // Runs everything up to and including the next tick; false when no tick is coming.
    bool advanceToNextTick();
    // When the next timer or tick is due, or -1 when nothing is scheduled.
    Micros nextDue() const;

private:
    Micros tickTime(int64_t index) const;
    void scheduleTicksFrom(Micros start);

    Micros now_ = 0;
    double fps_ = 0;
    Micros tickBase_ = 0;
    int64_t tickIndex_ = 0;
    Micros nextTick_ = -1;
    uint64_t nextTimerSeq_ = 0;
    std::map<std::pair<Micros, uint64_t>, std::function<void()>> timers_;
    std::function<void()> tick_;
};

}  // namespace rt
