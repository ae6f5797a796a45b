/*
 * Plays the mixing screen move by move and checks that its steps run at exact moments, neither
 * early nor late. Two tables feed two parameterised tests: a row holds functions that bring the
 * game up to a step, and a predicate that tells from the screen whether the step has run. Timer
 * rows count milliseconds from a trigger, callback rows count frames of a playing clip. Both tests
 * want the predicate false one unit early and true one unit later, and count the appear sounds
 * within that last unit alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/game/mixing_fixture.h"

namespace {

// Each StepTimer: what is played first, the event its delay counts from, and what its step
// shows once it has run, with the appear sounds it plays.
struct TimerCase {
    std::string step;
    std::function<void(MixingTest&)> setup;
    // The delay counts from the moment this returns, so waiting that is not part of the delay
    // belongs in setup.
    std::function<void(MixingTest&)> trigger;
    int delayMs;
    // Must be false right after the trigger, so it has to look at something the step itself
    // changes.
    std::function<bool(MixingTest&)> ran;
    int appearSounds;
};
// GoogleTest finds this by argument lookup and prints the step's name for a failing row instead of
// the struct's raw bytes.
void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.step; }

// The returned function keeps only the pointer, so pass string literals, which outlive the table.
auto before = [](const char* move) { return [move](MixingTest& t) { t.playBefore(move); }; };
// Ends with the tray's item on the cursor, so that the trigger's release is the drop that starts
// the timer.
auto pick = [](const char* move) {
    return [move](MixingTest& t) {
        t.playBefore(move);
        t.press("iconS");
    };
};
auto arrowOn = [](int frame) { return [frame](MixingTest& t) { return t.arrowFrame() == frame; }; };
// Some rows share one event: a single tap on nextBut leads to funMm2 after 500 ms and funMm3 after
// 1000 ms, and the tray reaching frame 6 leads to funMm113 after 500 ms and funMm111 after 1100
// ms.
std::vector<TimerCase> timerCases() {
    std::vector<TimerCase> cases = {
        {"funMm1", [](MixingTest& t) { t.toSelect(); }, [](MixingTest& t) { t.tapOn("iconMc1"); }, 400,
         [](MixingTest& t) { return t.clip("txtPanel").visible; }, 1},
        {"funMm2",
         [](MixingTest& t) {
             t.playBefore("intro");
             t.game.advanceMs(1000);
         },
         [](MixingTest& t) { t.tapOn("txtPanel.nextBut"); }, 500,
         [](MixingTest& t) { return t.clip("instPanel").visible; }, 0},
        {"funMm3",
         [](MixingTest& t) {
             t.playBefore("intro");
             t.game.advanceMs(1000);
         },
         [](MixingTest& t) { t.tapOn("txtPanel.nextBut"); }, 1000, arrowOn(3), 0},
        {"funMm4", before("switch on"), [](MixingTest& t) { t.tapOn(MixingTest::area(2)); }, 500,
         [](MixingTest& t) { return t.frameOf("iconS") == 2; }, 1},
        {"funMm5", pick("jar ingredient 1"), [](MixingTest& t) { t.release(MixingTest::area(1)); }, 500,
         [](MixingTest& t) { return t.frameOf("iconS") == 4; }, 2},
        {"funMm9", before("switch off"), [](MixingTest& t) { t.tapOn(MixingTest::area(4)); }, 500, arrowOn(6), 0},
        {"funMm113", [](MixingTest& t) { t.playThrough("cup ingredient 1"); },
         [](MixingTest& t) { t.waitFor([&t] { return t.frameOf("iconS") == 6; }); }, 500,
         [](MixingTest& t) { return t.game.runtime.tweens().running(t.clip("iconS"), rt::Property::X); }, 1},
        {"funMm111", [](MixingTest& t) { t.playThrough("cup ingredient 1"); },
         [](MixingTest& t) { t.waitFor([&t] { return t.frameOf("iconS") == 6; }); }, 1100,
         [](MixingTest& t) { return t.frameOf("iconS") == 7; }, 1},
    };
    // 500 ms after each bottle reaches its slot, the next start is marked; after the sixth the
    // finish panel shows.
    for (int k = 1; k <= 6; ++k) {
        // Arrow frames 10, 12, 14, 16 and 18 follow bottles 1 to 5. The explicit std::function
        // gives both branches of the conditional a common type, which two different closures lack.
        auto ran = k < 6 ? std::function<bool(MixingTest&)>(arrowOn(2 * k + 8))
                         : [](MixingTest& t) { return t.frameOf("txtPanel") == 2 && t.clip("txtPanel").visible; };
        // Gives funMm16 for bottle 1 up to funMm31 for bottle 6. The functions capture k by value
        // because they run long after the loop has ended.
        cases.push_back({"funMm" + std::to_string(13 + 3 * k),
                         [k](MixingTest& t) {
                             t.playBefore(MixingTest::bottle(k));
                             t.game.advanceMs(1000);  // the shelf slides in with bottle 1
                             t.press(MixingTest::area(2 * k + 6));
                         },
                         [k](MixingTest& t) { t.release(MixingTest::slot(k)); }, 500, ran, k < 6 ? 0 : 1});
    }
    return cases;
}

class StepTimerTest : public MixingTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(StepTimerTest, FiresAtItsDelayAndNotAMillisecondBefore) {
    const TimerCase& c = GetParam();
    c.setup(*this);
    c.trigger(*this);
    // If the predicate already held here, the check after the delay would prove nothing.
    ASSERT_FALSE(c.ran(*this));
    game.advanceMs(c.delayMs - 1);
    EXPECT_FALSE(c.ran(*this));
    // Read after all but the last millisecond, so sounds made by the trigger or on the way are not
    // counted.
    int appearsBefore = appears();
    game.advanceMs(1);
    EXPECT_TRUE(c.ran(*this));
    EXPECT_EQ(appears() - appearsBefore, c.appearSounds);
}

INSTANTIATE_TEST_SUITE_P(Mixing, StepTimerTest, ::testing::ValuesIn(timerCases()),
                         [](const auto& info) { return info.param.step; });

// Each clip callback: what sets the clip playing, the frame it stops on, and what its step
// shows once it has run.
struct CallbackCase {
    std::string step;
    std::function<void(MixingTest&)> setup;
    std::string clip;
    int frame;
    std::function<bool(MixingTest&)> ran;
    int appearSounds;
    bool rests = true;  // false: the step plays the clip on at once
};
void PrintTo(const CallbackCase& c, std::ostream* out) { *out << c.step; }

std::vector<CallbackCase> callbackCases() {
    auto through = [](std::string move) { return [move](MixingTest& t) { t.playThrough(move); }; };
    // Waits until the holder is on frame 2 before the test starts to follow the countdown clip
    // inside it.
    auto countdown = [](std::string move, std::string holder) {
        return [move, holder](MixingTest& t) {
            t.playThrough(move);
            t.waitFor([&t, holder] { return t.frameOf(holder) == 2; });
        };
    };
    // funMm10 and funMm11 both leave the tray on frame 6; only pressable tells them apart.
    auto trayOffers = [](int frame, bool pressable) {
        return [frame, pressable](MixingTest& t) {
            return t.frameOf("iconS") == frame && t.clip("iconS").pressable == pressable;
        };
    };
    auto arrowOn = [](int frame) { return [frame](MixingTest& t) { return t.arrowFrame() == frame; }; };
    std::vector<CallbackCase> cases = {
        {"funMm6", through("jar ingredient 2"), "instPanel.jarW.aa", 57, trayOffers(5, true), 1},
        {"funMm7", through("jar ingredient 3"), "instPanel.jarW.aa", 106,
         [](MixingTest& t) { return t.frameOf("clockMc") == 2 && t.frameOf("instPanel.jarW.aa") == 107; }, 0, false},
        {"funMm8", countdown("jar ingredient 3", "clockMc"), "clockMc.countdown", 100, arrowOn(5), 0},
        {"funMm10", through("jar"), "MachineMc.cupS", 17, trayOffers(6, true), 1},
        {"funMm11", through("cup ingredient 1"), "MachineMc.cupS", 51, trayOffers(6, false), 0},
        {"funMm12", through("cup ingredient 2"), "MachineMc.cupS", 97,
         [](MixingTest& t) { return t.frameOf("timerSc") == 2 && t.frameOf("screen1") == 2; }, 0},
        {"funMm13", countdown("cup ingredient 2", "timerSc"), "timerSc.countdown", 100, arrowOn(8), 0},
    };
    // The machine stops for each colour choice, then with each bottle filled.
    const int colourStops[6] = {11, 55, 103, 152, 197, 240};
    // Each stop lies between its own colour stop and the next one: 11, 46, 55, 94 and so on up to
    // 273, so the machine clip runs forward through all twelve.
    const int bottleStops[6] = {46, 94, 141, 188, 231, 273};
    for (int k = 1; k <= 6; ++k) {
        cases.push_back(
            {"funMm" + std::to_string(11 + 3 * k), through(MixingTest::start(k)), "MachineMc", colourStops[k - 1],
             [k](MixingTest& t) {
                 return t.frameOf("roundSc") == k + 1 && t.clip("roundSc.Mc" + std::to_string(k)).pressable &&
                        t.frameOf("MachineMc.clipD") == 1;
             },
             0});
        // Bottle k takes three step numbers in a row: for k = 1, funMm14 offers the colour,
        // funMm15 the filled bottle, and funMm16 in the timer table follows the drop.
        cases.push_back({"funMm" + std::to_string(12 + 3 * k), through(MixingTest::colour(k)), "MachineMc",
                         bottleStops[k - 1],
                         [k](MixingTest& t) {
                             // For bottle 1 this is arrow frame 9 and area 8, for bottle 6 frame
                             // 19 and area 18.
                             return t.arrowFrame() == 2 * k + 7 && t.clip(MixingTest::area(2 * k + 6)).pressable;
                         },
                         k == 1 ? 1 : 0});
    }
    return cases;
}

// Each case runs with the effects on and off: the clips keep their time either way.
class ClipCallbackTest : public MixingTest, public ::testing::WithParamInterface<std::tuple<CallbackCase, bool>> {};

TEST_P(ClipCallbackTest, RunsItsStepOnItsFrameAndStopsThere) {
    const CallbackCase& c = std::get<0>(GetParam());
    const bool effects = std::get<1>(GetParam());
    // Comes before setup, so that the whole play up to the step is silent too.
    if (!effects) turnEffectsOff();
    c.setup(*this);
    ASSERT_TRUE(waitFor([&] { return frameOf(c.clip) == c.frame - 1; }, 15000, c.clip));
    EXPECT_FALSE(c.ran(*this)) << "a frame early";
    int appearsBefore = appears();
    frames(1);
    EXPECT_TRUE(c.ran(*this));
    EXPECT_EQ(appears() - appearsBefore, effects ? c.appearSounds : 0);
    // The funMm7 row ends here: its clip is already on frame 107, one past the callback's frame
    // 106.
    if (!c.rests) return;
    EXPECT_EQ(frameOf(c.clip), c.frame);
    frames(5);
    EXPECT_EQ(frameOf(c.clip), c.frame) << "it stays on its stop frame";
}

INSTANTIATE_TEST_SUITE_P(Mixing, ClipCallbackTest,
                         ::testing::Combine(::testing::ValuesIn(callbackCases()), ::testing::Bool()),
                         [](const auto& info) {
                             // Every row runs twice, and test names must be unique within the
                             // suite, hence funMm6 and funMm6_silent.
                             return std::get<0>(info.param).step + (std::get<1>(info.param) ? "" : "_silent");
                         });

TEST_F(MixingTest, JarMixingStopsOnItsLastFrameAndLeavesTheStepToTheClock) {
    playThrough("jar ingredient 3");
    ASSERT_TRUE(waitFor([&] { return frameOf("instPanel.jarW.aa") == 107; }));
    ASSERT_TRUE(waitFor([&] { return frameOf("instPanel.jarW.aa") == 162; }));
    frames(5);
    EXPECT_EQ(frameOf("instPanel.jarW.aa"), 162);
    // The arrow moves on to frame 5 only when the clock's countdown reaches frame 100, which
    // funMm8 covers.
    EXPECT_EQ(arrowFrame(), 1);
    EXPECT_EQ(frameOf("clockMc"), 2);
}

}  // namespace
