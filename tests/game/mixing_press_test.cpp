/*
 * Presses the screen at moments and places where no move is on offer, and checks that nothing but
 * the click sound comes of it. Each case plays the fixture's moves up to its moment and returns a
 * point; the shared test then describes the whole display as text before and after one press there
 * and compares the two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/mixing_fixture.h"

namespace {

// Everything a press could change on the display, one line per clip, plus the cursor's drag,
// the system pointer, the running tweens and the sounds other than clicks.
std::string describe(MixingTest& t) {
    std::ostringstream out;
    // A std::function, because the lambda has to call itself for the children; it captures its own
    // variable by reference and is used only within this call.
    std::function<void(const rt::Clip&)> walk = [&](const rt::Clip& c) {
        out << c.path() << " f" << c.currentFrame() << (c.isPlaying() ? " playing" : "") << (c.visible ? "" : " hidden")
            << (c.pressable ? " pressable" : "") << " at " << c.x << "," << c.y << " scale " << c.scaleX << ","
            << c.scaleY << " alpha " << c.alpha << (c.childrenPointerEnabled ? "" : " whole") << "\n";
        for (const rt::ClipPtr& child : c.children()) walk(*child);
    };
    walk(t.main().root());
    // Clicks are left out, since the test expects their count to rise by one and compares the rest
    // for equality.
    out << "dragging " << t.carrying() << " pointer " << t.pointerShown() << " tweens "
        << t.game.runtime.tweens().size() << " appear " << t.appears() << " drop " << t.drops() << " mix " << t.mixes()
        << "\n";
    return out.str();
}

// A press that no test takes: how to get there, and where to press.
struct IdleCase {
    const char* name;
    std::function<rt::Point(MixingTest&)> setup;
};
void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

rt::Point centreOf(MixingTest& t, const std::string& path) { return t.centre(path); }

const IdleCase kIdleCases[] = {
    {"EmptySpaceOnArrival",
     [](MixingTest& t) {
         t.playThrough("enter");
         return rt::Point{700, 420};
     }},
    {"TheIntroButtonAgainWhileThePanelZoomsOut",
     [](MixingTest& t) {
         t.playBefore("intro");
         t.game.advanceMs(1000);
         // The point is taken before the tap, because the panel's centre may no longer be there
         // once it has begun to zoom.
         rt::Point p = centreOf(t, "txtPanel.nextBut");
         t.tapOn("txtPanel.nextBut");
         t.game.advanceMs(100);
         return p;
     }},
    {"TheSwitchBeforeTheArrowMarksIt",
     [](MixingTest& t) {
         t.playThrough("intro");
         t.game.advanceMs(700);
         return centreOf(t, "instPanel.onSc");
     }},
    {"TheTrayWhileItSlidesAway",
     [](MixingTest& t) {
         t.playThrough("jar ingredient 1");
         t.game.advanceMs(100);
         return centreOf(t, "iconS");
     }},
    {"ADropAreaWithTheItemCarried",
     [](MixingTest& t) {
         t.playBefore("jar ingredient 2");
         t.press("iconS");
         // The item is let go at 760, 60 and not over hit1, so the press under test follows a
         // release that missed the drop area.
         t.game.release({760, 60});
         return centreOf(t, MixingTest::area(1));
     }},
    {"TheJarBeforeTheMixerIsOff",
     [](MixingTest& t) {
         t.playBefore("switch off");
         return centreOf(t, "instPanel.jarW");
     }},
    {"TheTrayOnFrame8AfterCupIngredient1",
     [](MixingTest& t) {
         t.playThrough("cup ingredient 1");
         return centreOf(t, "iconS");
     }},
    {"TheTrayOnFrame6BeforeItTurns",
     [](MixingTest& t) {
         t.playThrough("cup ingredient 1");
         // Frame 6 offered the ingredient just taken and frame 7 offers the next, so this stops
         // the tray just short of its next offer.
         t.waitFor([&t] { return t.frameOf("iconS") == 6; });
         return centreOf(t, "iconS");
     }},
    {"TheStartAreaAgainWhileTheMachineRuns",
     [](MixingTest& t) {
         t.playBefore(MixingTest::start(2));
         // Start area k is hit(2k + 5), so cycle 2 uses hit9. Its centre is read while the arrow
         // still shows it.
         rt::Point p = centreOf(t, MixingTest::area(9));
         t.tapOn(MixingTest::area(9));
         return p;
     }},
    {"WhereTheColourButtonWasOnceTaken",
     [](MixingTest& t) {
         t.playBefore(MixingTest::colour(3));
         rt::Point p = centreOf(t, "roundSc.Mc3");
         t.tapOn("roundSc.Mc3");
         return p;
     }},
    {"AFilledBottleInTheMachineBeforeItIsMarked",
     [](MixingTest& t) {
         // Colour 2 is on offer here; the arrow marks pol2 only later, on frame 11.
         t.playBefore(MixingTest::colour(2));
         return centreOf(t, "MachineMc.pol2");
     }},
};

class IdlePressTest : public MixingTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdlePressTest, OnlyClicks) {
    rt::Point p = GetParam().setup(*this);
    // The pointer moves before the first description, so whatever the move itself changes, such as
    // the place of a dragged cursor, is not blamed on the press.
    game.move(p);
    std::string before = describe(*this);
    int clicksBefore = clicks();
    // Goes straight to the stage and no frame runs between the two descriptions, so a difference
    // can come only from this press.
    game.runtime.stage().pointerDown(p);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(describe(*this), before);
}

// The case names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Mixing, IdlePressTest, ::testing::ValuesIn(kIdleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
