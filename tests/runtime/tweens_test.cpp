/*
 * Drives slides and transitions of one card with a clock that the tests step by hand. Values
 * change only at ticks, so a test steps a number of ticks to look at the card midway, or advances
 * past the end to see where it lands. Completions write tags to a shared log, whose content and
 * order show which of them ran. Two tables repeat the same checks over easings and delays, and
 * over the kinds of effect in both directions.
 */
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

using rt::Direction;
using rt::Ease;
using rt::Property;
using rt::TransitionKind;

// A 100 x 100 `card` at (100, 50), scaled (1.5, 0.5), alpha 0.8, on a 24 fps clock.
class TweenTest : public RuntimeTest {
public:
    TweenTest() {
        define(symbol("Card", 1, {}, {box(0, 0, 100, 100)}, ""));
        define(symbol("Scene", 1, {place("card", "Card", 1, 1 << 30, 100, 50)}));
        makeRoot("Scene");
        // None of these is 1, so an effect that ended on 1 rather than on the card's own values
        // would fail the tests.
        card().scaleX = 1.5, card().scaleY = 0.5, card().alpha = 0.8;
        runtime.app().setFrameRate(24);
    }
    // Looks the card up by name at each call, so it serves only while the card is a child of the
    // root.
    rt::Clip& card() { return root().child("card"); }
    rt::TweenManager& tweens() { return runtime.tweens(); }
    // At 24 fps, 12 ticks are 0.5 s. Each step lands exactly on a tick, so the values read
    // afterwards are fresh samples.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) clock().advanceToNextTick();
    }
    std::function<void()> noteDone(std::string tag) {
        // The tag is captured by value because the completion runs long after this call has
        // returned.
        return [this, tag] { log.push_back(tag); };
    }
};

struct EaseCase {
    Ease ease;
    double progress, expected;
};

TEST(EaseTest, LinearByDefaultAndStrongOutIsQuintic) {
    // Strong out is 1 - (1 - p)^5: at 0.5 that is 1 - 0.03125 = 0.96875. Progress outside 0 to 1
    // is held to the range, so 1.5 gives 1 and -1 gives 0.
    const EaseCase cases[] = {
        {Ease::Linear, 0, 0},          {Ease::Linear, 0.25, 0.25},           {Ease::Linear, 1, 1},
        {Ease::StrongOut, 0, 0},       {Ease::StrongOut, 0.25, 1 - std::pow(0.75, 5)},
        {Ease::StrongOut, 0.5, 0.96875}, {Ease::StrongOut, 0.9, 1 - std::pow(0.1, 5)}, {Ease::StrongOut, 1, 1},
        {Ease::StrongOut, 1.5, 1},     {Ease::Linear, -1, 0},
    };
    for (const EaseCase& c : cases) EXPECT_DOUBLE_EQ(rt::ease(c.ease, c.progress), c.expected) << c.progress;
}

struct SlideCase {
    // Becomes part of the test's name, so it must be unique and made of characters that a test
    // name allows.
    const char* name;
    Ease ease;
    double seconds, delay, target;
    int ticksToMiddle;  // ticks until the sample checked on the way
    double middle;
};
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class Slide : public TweenTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, SamplesAtTicksAndEndsExactlyOnTarget) {
    const SlideCase& c = GetParam();
    tweens().slide(card(), {{Property::X, c.target}}, c.seconds, c.ease, c.delay, noteDone("done"));
    // With 0 ticks the card is read straight after the call and must still be at 100, even for a
    // slide of no duration: starting a slide moves nothing before the next tick.
    ticks(c.ticksToMiddle);
    EXPECT_DOUBLE_EQ(card().x, c.middle);
    EXPECT_TRUE(log.empty());
    // The extra 50 ms is longer than one tick period of about 41.7 ms, so a tick is sure to fall
    // after the end, even when duration and delay are both 0.
    advanceMs(int((c.seconds + c.delay) * 1000) + 50);
    // Compared exactly, unlike the middle value: the end must be the target itself, not a sum that
    // comes close to it.
    EXPECT_EQ(card().x, c.target);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(tweens().running(card(), Property::X));
}

// With a delay of 0.5 s, tick 11 at about 0.458 s is still waiting. Tick 18 at 0.75 s is a quarter
// of the way from 100 to 0, which gives 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, Slide,
    ::testing::Values(
        // From x 100; at 24 fps the 12th tick falls on 0.5 s, the 6th on 0.25 s.
        SlideCase{"LinearHalfway", Ease::Linear, 1, 0, 300, 12, 200},
        SlideCase{"StrongOutHalfway", Ease::StrongOut, 1, 0, 300, 12, 100 + 200 * 0.96875},
        SlideCase{"StrongOutQuarter", Ease::StrongOut, 1, 0, 300, 6, 100 + 200 * (1 - std::pow(0.75, 5))},
        SlideCase{"UnroundTargetAndPeriod", Ease::StrongOut, 0.7, 0, 0.3, 0, 100},
        SlideCase{"DelayHoldsTheStartValue", Ease::Linear, 1, 0.5, 0, 11, 100},
        SlideCase{"AfterTheDelay", Ease::Linear, 1, 0.5, 0, 18, 75},
        SlideCase{"NoDurationLandsAtTheFirstSample", Ease::Linear, 0, 0, 7.7, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, NewSlideOfAPropertyReplacesTheRunningOneAndDropsItsCompletion) {
    tweens().slide(card(), {{Property::X, 500}}, 1, Ease::Linear, 0, noteDone("first x"));
    tweens().slide(card(), {{Property::Y, 400}}, 1, Ease::Linear, 0, noteDone("y"));
    ticks(12);
    double halfway = card().x;
    // Replacement goes by clip and property, so y runs on and ends at 1 s. This slide starts at
    // 0.5 s from x 300 and ends at 1.5 s, hence the order in the log.
    tweens().slide(card(), {{Property::X, 0}}, 1, Ease::Linear, 0, noteDone("second x"));
    ticks(1);
    EXPECT_LT(card().x, halfway);  // the new slide starts from where the old one left it
    advanceMs(2000);
    EXPECT_EQ(card().x, 0);
    EXPECT_EQ(card().y, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"y", "second x"}));
}

// Stopped, a clip's slides leave it where it stands and drop their completions; its effects and
// other clips' slides run on.
TEST_F(TweenTest, StoppedSlidesLeaveTheClipWhereItStands) {
    rt::Clip& other = root().addChild("Card", "other");
    card().visible = false;
    tweens().slide(card(), {{Property::X, 500}}, 1, Ease::Linear, 0, noteDone("x"));
    tweens().slide(card(), {{Property::Y, 400}}, 1, Ease::Linear, 0.5, noteDone("delayed y"));
    tweens().transition(card(), TransitionKind::Fade, Direction::In, 1);
    tweens().slide(other, {{Property::X, 20}}, 1, Ease::Linear, 0, noteDone("other"));
    ticks(6);
    double x = card().x, y = card().y;
    // This is 0.25 s in: x is on its way and y still waits out its delay. The stop must end both,
    // or y would set off later.
    tweens().stopSlides(card());
    advanceMs(2000);
    EXPECT_EQ(card().x, x);
    EXPECT_EQ(card().y, y);
    EXPECT_EQ(card().alpha, 0.8) << "the fade ran on";
    EXPECT_EQ(other.x, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
}

TEST_F(TweenTest, SlidesOfOtherClipsRunSideBySide) {
    rt::Clip& other = root().addChild("Card", "other");
    tweens().slide(card(), {{Property::X, 10}}, 1, Ease::Linear, 0, noteDone("card"));
    // Started second but half as long, so its completion comes first.
    tweens().slide(other, {{Property::X, 20}}, 0.5, Ease::Linear, 0, noteDone("other"));
    advanceMs(1100);
    EXPECT_EQ(card().x, 10);
    EXPECT_EQ(other.x, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "card"}));
}

TEST_F(TweenTest, CompletionsOfOneTickRunInStartOrder) {
    rt::Clip& other = root().addChild("Card", "other");
    // Both slides end on tick 12, at 0.5 s, so only the order of starting can decide which
    // completion comes first.
    tweens().slide(card(), {{Property::X, 10}}, 0.5, Ease::Linear, 0, noteDone("started first"));
    tweens().slide(other, {{Property::Y, 20}}, 0.5, Ease::Linear, 0, noteDone("started second"));
    advanceMs(600);
    EXPECT_EQ(log, (std::vector<std::string>{"started first", "started second"}));
}

struct EffectCase {
    const char* name;
    TransitionKind kind;
    // The properties the kind moves. The tests read and compare just these, in this order.
    std::vector<Property> animated;
};
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

const EffectCase kEffects[] = {
    {"Zoom", TransitionKind::Zoom, {Property::ScaleX, Property::ScaleY}},
    {"Fade", TransitionKind::Fade, {Property::Alpha}},
    {"Burst", TransitionKind::Burst, {Property::Brightness}},
    {"Fly", TransitionKind::Fly, {Property::X, Property::Y}},
};

class Effect : public TweenTest, public ::testing::WithParamInterface<EffectCase> {
public:
    // Reads the values as they stand now. They are the resting ones only when taken before an
    // effect starts, which is why each test keeps a copy first.
    std::vector<double> resting() {
        std::vector<double> values;
        for (Property p : GetParam().animated) values.push_back(rt::propertyOf(card(), p));
        return values;
    }
    // The effect's far end: nothing of the card shows (Zoom, Fade), it is white (Burst), or it
    // lies wholly below the stage (Fly from the bottom centre).
    bool atFarEnd() {
        switch (GetParam().kind) {
            case TransitionKind::Zoom: return card().scaleX == 0 && card().scaleY == 0;
            case TransitionKind::Fade: return card().alpha == 0;
            case TransitionKind::Burst: return card().brightness == 1;
            case TransitionKind::Fly: return card().bounds().top >= rt::Stage::kHeight;
        }
        // Reached only if the kind is none of the four above.
        return false;
    }
};

TEST_P(Effect, InShowsTheClipAtStartAndEndsOnTheRestingValues) {
    std::vector<double> rest = resting();
    card().visible = false;
    tweens().transition(card(), GetParam().kind, Direction::In, 1, Ease::StrongOut, 8);
    // Checked before any tick: the call itself shows the card and puts it at the far end, so it is
    // never drawn at rest before coming in.
    EXPECT_TRUE(card().visible);
    EXPECT_TRUE(atFarEnd());
    ticks(12);
    EXPECT_NE(resting(), rest);
    advanceMs(1000);
    EXPECT_EQ(resting(), rest);
    EXPECT_TRUE(card().visible);
}

TEST_P(Effect, OutHidesTheClipAtTheEndAndRestoresTheProperty) {
    std::vector<double> rest = resting();
    tweens().transition(card(), GetParam().kind, Direction::Out, 1.2, Ease::StrongOut, 8);
    ticks(12);
    EXPECT_TRUE(card().visible);
    EXPECT_NE(resting(), rest);
    // 12 + 17 = 29 ticks are about 1.208 s, the first tick past the end; tick 28 is at about 1.167
    // s.
    ticks(17);  // past 1.2 s
    EXPECT_FALSE(card().visible);
    // The values return once the card is hidden, so showing it again later shows it whole.
    EXPECT_EQ(resting(), rest);
}

TEST_P(Effect, NewOneOfTheKindReplacesTheRunningOneFromTheRestingValue) {
    std::vector<double> rest = resting();
    tweens().transition(card(), GetParam().kind, Direction::In, 1, Ease::Linear, 8);
    ticks(12);
    // Halfway in, a fade has the card at alpha 0.4. Taking that as the resting value would leave
    // the card at 0.4 for good, so the new effect has to know the 0.8 that the old one was heading
    // for.
    tweens().transition(card(), GetParam().kind, Direction::Out, 1, Ease::Linear, 8);
    EXPECT_EQ(resting(), rest);  // the out effect starts from rest, not from halfway in
    advanceMs(1100);
    EXPECT_FALSE(card().visible);
    EXPECT_EQ(resting(), rest);

    tweens().transition(card(), GetParam().kind, Direction::Out, 1, Ease::Linear, 8);
    ticks(12);
    tweens().transition(card(), GetParam().kind, Direction::In, 1, Ease::Linear, 8);
    EXPECT_TRUE(atFarEnd());  // the in effect starts from its far end and heads for rest
    // This also passes the moment when the replaced out effect would have ended; had it been left
    // running, it would have hidden the card.
    advanceMs(1100);
    EXPECT_TRUE(card().visible);
    EXPECT_EQ(resting(), rest);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Effect, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EffectsOfDifferentKindsRunSideBySide) {
    card().visible = false;
    tweens().transition(card(), TransitionKind::Fade, Direction::In, 1);
    tweens().transition(card(), TransitionKind::Burst, Direction::In, 1.2);
    ticks(12);
    EXPECT_GT(card().alpha, 0);
    EXPECT_LT(card().alpha, 0.8);
    EXPECT_GT(card().brightness, 0);
    // Half a second has gone already, so this reaches 1.7 s, past the ends of both effects at 1 s
    // and 1.2 s.
    advanceMs(1200);
    EXPECT_EQ(card().alpha, 0.8);
    EXPECT_EQ(card().brightness, 0);
}

TEST_F(TweenTest, NothingIsSampledWhileTheFrameRateIsZero) {
    runtime.app().setFrameRate(0);
    tweens().slide(card(), {{Property::X, 300}}, 1, Ease::Linear, 0, noteDone("done"));
    // Five times the slide's length passes without a tick, so neither the value nor the completion
    // can come through.
    advanceMs(5000);
    EXPECT_EQ(card().x, 100);
    EXPECT_TRUE(log.empty());
}

// A running tween holds its clip: taken off the display, it still lands on target and completes,
// and lets the clip go when it ends.
TEST_F(TweenTest, TweenOfAClipTakenOffTheDisplayRunsToItsEnd) {
    // A weak pointer doesn't keep the card alive, so its expiry at the end shows that the tweens
    // have let go of it.
    std::weak_ptr<rt::Clip> gone = card().weak_from_this();
    tweens().slide(card(), {{Property::X, 300}}, 1, Ease::Linear, 0, [&] {
        // The lock is used without a check, which relies on the tween still holding the card while
        // its completion runs; x is already on target by then.
        log.push_back("done at " + std::to_string(int(gone.lock()->x)));
    });
    tweens().transition(card(), TransitionKind::Fade, Direction::Out, 1);
    root().removeChild(card());
    advanceMs(1100);
    EXPECT_EQ(log, (std::vector<std::string>{"done at 300"}));
    EXPECT_EQ(tweens().size(), 0u);
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
}  // namespace rttest
