#include <cmath>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

// Ticks write "tick@MICROS" to the log, timers "NAME@MICROS".
class SchedulerTest : public RuntimeTest {
public:
    SchedulerTest() {
        runtime.onRender([this] { log.push_back("tick@" + std::to_string(clock().now())); });
    }
    void timer(int ms, const std::string& name) {
        runtime.after(ms, name, [this, name] { log.push_back(name + "@" + std::to_string(clock().now())); });
    }
    void advanceToMicros(int64_t us) { clock().advanceTo(us); }
};

TEST_F(SchedulerTest, ANewRuntimeTicksAt24FromLaunch) {
    EXPECT_EQ(runtime.app().frameRate(), 24);
    EXPECT_EQ(clock().nextTick(), 41667);
}

TEST_F(SchedulerTest, TimerDueWithATickRunsFirst) {
    runtime.app().setFrameRate(10);
    timer(100, "timer");
    advanceToMicros(100000);
    EXPECT_EQ(log, (std::vector<std::string>{"timer@100000", "tick@100000"}));
}

TEST_F(SchedulerTest, TimersDueAtOneInstantRunInStartOrder) {
    runtime.app().setFrameRate(0);
    timer(300, "first");
    advanceToMicros(100000);
    timer(200, "second");
    timer(200, "third");
    runtime.after(300 - 100, "fourth", [this] {
        log.push_back("fourth@" + std::to_string(clock().now()));
        timer(0, "started-at-the-instant");
    });
    timer(199, "earlier");
    advanceToMicros(1000000);
    EXPECT_EQ(log, (std::vector<std::string>{"earlier@299000", "first@300000", "second@300000", "third@300000",
                                             "fourth@300000", "started-at-the-instant@300000"}));
}

TEST_F(SchedulerTest, TimerStartedInATickRunsOnTheClockFromThatTick) {
    runtime.app().setFrameRate(10);
    runtime.onRender([this] {
        if (clock().now() == 100000) timer(50, "from tick");
    });
    advanceToMicros(300000);
    EXPECT_EQ(log, (std::vector<std::string>{"from tick@150000"}));
}

// Frame rate 0 stops playback and the sampling of tweens, but the timers keep the clock's time;
// a rate set again ticks one period after it was set.
TEST_F(SchedulerTest, FrameRateZeroHaltsPlaybackAndTweensButNotTimers) {
    rt::Symbol spinner = symbol("Spinner", 10);
    spinner.autoplay = true;
    define(spinner);
    define(symbol("Scene", 1, {place("spin", "Spinner")}));
    makeRoot("Scene");
    rt::Clip& spin = root().child("spin");
    runtime.tweens().slide(spin, {{rt::Property::X, 100}}, 1.0);
    advanceToMicros(125000);  // three ticks at 24
    ASSERT_EQ(spin.currentFrame(), 4);
    double x = spin.x;
    log.clear();

    runtime.app().setFrameRate(0);
    timer(500, "timer");
    advanceToMicros(2000000);
    EXPECT_EQ(log, (std::vector<std::string>{"timer@625000"}));
    EXPECT_EQ(spin.currentFrame(), 4);
    EXPECT_EQ(spin.x, x);
    EXPECT_FALSE(clock().advanceToNextTick());

    runtime.app().setFrameRate(24);
    EXPECT_EQ(clock().nextTick(), 2000000 + 41667);
    clock().advanceToNextTick();
    EXPECT_EQ(spin.currentFrame(), 5);
    EXPECT_EQ(spin.x, 100);  // the slide's second has passed: it lands on its target
}

TEST_F(SchedulerTest, ChangingTheRateStartsThePeriodAgain) {
    advanceToMicros(30000);
    runtime.app().setFrameRate(10);
    advanceToMicros(400000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@130000", "tick@230000", "tick@330000"}));
}

TEST_F(SchedulerTest, TicksAt24KeepExactTimeWithoutDrift) {
    runtime.app().setFrameRate(24);
    for (int i = 0; i < 87; ++i) ASSERT_TRUE(clock().advanceToNextTick());
    EXPECT_EQ(clock().now(), 3625000);
    EXPECT_EQ(log.size(), 87u);
    for (int k = 1; k <= 87; ++k)
        EXPECT_EQ(log[size_t(k - 1)], "tick@" + std::to_string(std::llround(k * 1e6 / 24))) << "tick " << k;
}

// After a stall the late ticks are dropped, but the clock never goes back and every timer due
// by the target runs in the same call.
TEST_F(SchedulerTest, StallDropsLateTicksButRunsEveryTimerDue) {
    runtime.app().setFrameRate(10);
    timer(550, "timer");
    clock().advanceTo(1000000, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@100000", "tick@200000", "timer@550000"}));
    EXPECT_EQ(clock().now(), 1000000);
    log.clear();
    clock().advanceTo(1100000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@1100000"}));
}

TEST_F(SchedulerTest, NextDueIsTheEarlierOfTimerAndTick) {
    runtime.app().setFrameRate(10);
    EXPECT_EQ(clock().nextDue(), 100000);
    timer(30, "soon");
    EXPECT_EQ(clock().nextDue(), 30000);
    runtime.app().setFrameRate(0);
    advanceToMicros(50000);
    EXPECT_EQ(clock().nextDue(), -1);
}

}  // namespace
}  // namespace rttest

namespace {

// Setting the rate it already has is no change: the ticks keep their phase.
TEST(SchedulerRate, TheSameRateAgainKeepsThePhase) {
    rt::Scheduler scheduler;
    scheduler.advanceTo(50000);
    scheduler.setFrameRate(24);
    EXPECT_EQ(scheduler.nextTick(), 83333);
    scheduler.setFrameRate(10);
    EXPECT_EQ(scheduler.nextTick(), 150000);
}

}  // namespace
