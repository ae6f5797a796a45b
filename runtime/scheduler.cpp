#include "runtime/scheduler.h"

#include <cmath>

namespace rt {

void Scheduler::after(int milliseconds, std::function<void()> callback) {
    timers_.emplace(std::make_pair(now_ + Micros(milliseconds) * 1000, nextTimerSeq_++), std::move(callback));
}

void Scheduler::setFrameRate(double fps) {
    double rate = fps > 0 ? fps : 0;
    // The same rate again is no change: the ticks keep their phase.
    if (rate == fps_ && (rate == 0 || nextTick_ >= 0)) return;
    fps_ = rate;
    if (fps_ > 0)
        scheduleTicksFrom(now_);
    else
        nextTick_ = -1;
}

void Scheduler::scheduleTicksFrom(Micros start) {
    tickBase_ = start;
    tickIndex_ = 1;
    nextTick_ = tickTime(tickIndex_);
}

// Tick times are computed from the base, so a period of 1/24 s does not drift by rounding.
Scheduler::Micros Scheduler::tickTime(int64_t index) const {
    return tickBase_ + Micros(std::llround(double(index) * 1e6 / fps_));
}

Scheduler::Micros Scheduler::nextDue() const {
    Micros due = timers_.empty() ? -1 : timers_.begin()->first.first;
    if (nextTick_ >= 0 && (due < 0 || nextTick_ < due)) due = nextTick_;
    return due;
}

void Scheduler::advanceTo(Micros until, int maxTicks) {
    int ticks = 0;
    for (;;) {
        Micros timerDue = timers_.empty() ? -1 : timers_.begin()->first.first;
        bool timerNext = timerDue >= 0 && timerDue <= until && (nextTick_ < 0 || timerDue <= nextTick_);
        if (timerNext) {
            auto node = timers_.extract(timers_.begin());
            now_ = timerDue;
            node.mapped()();
            continue;
        }
        if (nextTick_ < 0 || nextTick_ > until) break;
        if (ticks == maxTicks) {
            // A stall: drop the ticks that are late and start counting again from the target;
            // the timers due by then still run, so the clock never goes back.
            scheduleTicksFrom(until);
            continue;
        }
        now_ = nextTick_;
        nextTick_ = tickTime(++tickIndex_);
        ++ticks;
        if (tick_) tick_();
    }
    if (until > now_) now_ = until;
}

bool Scheduler::advanceToNextTick() {
    if (nextTick_ < 0) return false;
    advanceTo(nextTick_);
    return true;
}

}  // namespace rt
