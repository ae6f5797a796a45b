/*
 * Checks that the mixing screen's clips carry the frames, labels, child names and positions by
 * which the stage finds them. Each test starts just after the screen is entered, sends clips to
 * chosen frames by hand and compares the child lists or bounds found there, so no mixing step has
 * to be played. The tray, START button and shelf are taken from the stage's own geometry constants
 * and compared with the clips as drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "care_stages/polish_mixing/layout/stage_geometry.h"
#include "tests/game/mixing_fixture.h"

namespace {

// The layout the stage's code relies on, checked on the screen itself.
class MixingLayoutTest : public MixingTest {
protected:
    // Plays the "enter" move and nothing after it, so the intro panel still waits and the clips
    // are as the screen first shows them.
    void SetUp() override {
        MixingTest::SetUp();
        playThrough("enter");
    }
    // Keeps the order of the child list, so comparing with a one-name vector proves both the name
    // and that no other child is there.
    std::vector<std::string> childNames(const std::string& path) {
        std::vector<std::string> names;
        for (const rt::ClipPtr& c : clip(path).children()) names.push_back(c->name());
        return names;
    }
};

// Each HintArrow frame shows exactly its one HintArea, lying over what it marks.
TEST_F(MixingLayoutTest, EachHintArrowFrameShowsItsOneHintAreaOverWhatItMarks) {
    struct Hint {
        int frame;
        std::string area;
        std::string marks;  // "" for the machine's start button, drawn on the machine itself
    };
    // The jar is marked twice, on frames 2 and 4, by the same area hit1, so frame and area numbers
    // do not run in step here.
    std::vector<Hint> hints = {
        {2, "hit1", "instPanel.jarW"}, {3, "hit2", "instPanel.onSc"}, {4, "hit1", "instPanel.jarW"},
        {5, "hit4", "instPanel.onSc"}, {6, "hit5", "instPanel.jarW"}, {7, "hit6", "MachineMc.cupS"},
    };
    // Each cycle adds a start hint and a bottle hint: k = 1 gives frame 8 with hit7 and frame 9
    // with hit8 over pol1, and k = 6 ends on frame 19 with hit18, the arrow's last frame.
    for (int k = 1; k <= 6; ++k) {
        hints.push_back({2 * k + 6, "hit" + std::to_string(2 * k + 5), ""});
        hints.push_back({2 * k + 7, "hit" + std::to_string(2 * k + 6), "MachineMc.pol" + std::to_string(k)});
    }
    rt::Clip& arrow = clip("arrowMc");
    EXPECT_EQ(arrow.totalFrames(), 19);
    EXPECT_TRUE(arrow.children().empty());
    for (const Hint& h : hints) {
        SCOPED_TRACE("HintArrow frame " + std::to_string(h.frame));
        // The area exists as a child only on its own frame, so the arrow must be moved before any
        // path below it is looked up.
        arrow.gotoAndStop(h.frame);
        EXPECT_EQ(childNames("arrowMc"), std::vector<std::string>{h.area});
        std::string area = "arrowMc." + h.area;
        // The area is not pressable, yet the hit test below must still return it and not the clip
        // it covers.
        EXPECT_FALSE(clip(area).pressable);
        rt::Rect marked = h.marks.empty() ? clip("MachineMc").bounds() : clip(h.marks).bounds();
        EXPECT_TRUE(clip(area).bounds().overlaps(marked)) << h.marks;
        EXPECT_EQ(main().runtime.stage().hitTest(centre(area)).get(), &clip(area)) << "it takes the press itself";
    }
}

// Each bottle and its HintArea stand in the machine's tray; the arrow and caption over the bottle
// stay clear of the START button and of the shelf slid in below.
TEST_F(MixingLayoutTest, BottleHintsStandInTheTrayClearOfStartAndShelf) {
    namespace g = care_stages::mixing::geometry;
    const g::Box& t = g::kTrayInMachine;
    // The tray's box is given by its centre, relative to the machine, so the machine's position is
    // added and half the size taken off to get a stage rectangle.
    const rt::Rect tray = rt::Rect::of(g::kMachine.x + t.centre.x - t.w / 2, g::kMachine.y + t.centre.y - t.h / 2, t.w, t.h);
    const rt::Rect start = rt::Rect::of(g::kStart.x - g::kStartRadius, g::kStart.y - g::kStartRadius,
                                        2 * g::kStartRadius, 2 * g::kStartRadius);
    auto inTray = [&](const rt::Rect& r) {
        return r.left >= tray.left && r.right <= tray.right && r.top >= tray.top && r.bottom <= tray.bottom;
    };
    // Puts the shelf straight at its slid-in height; its bounds are read afterwards, or they would
    // describe the height it had on entry.
    clip("panelSc").y = g::kShelf.y;
    const rt::Rect shelf = clip("panelSc").bounds();
    rt::Clip& arrow = clip("arrowMc");
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("bottle " + std::to_string(k));
        EXPECT_TRUE(inTray(clip("MachineMc.pol" + std::to_string(k)).bounds()));
        // Frame 2k + 7 marks bottle k with hit(2k + 6): bottle 3 is frame 13 and hit12.
        arrow.gotoAndStop(2 * k + 7);
        EXPECT_TRUE(inTray(clip("arrowMc.hit" + std::to_string(2 * k + 6)).bounds()));
        EXPECT_FALSE(arrow.ownArtBounds().overlaps(start));
        EXPECT_FALSE(arrow.ownArtBounds().overlaps(shelf));
    }
}

TEST_F(MixingLayoutTest, ClipsHaveTheFramesLabelsAndChildrenTheStageUses) {
    struct Expect {
        std::string clip;
        int frames;
        std::vector<std::string> labels;
    };
    const Expect expects[] = {
        {"MachineMc", 273, {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12"}},
        {"MachineMc.cupS", 97, {"a1", "a2", "a3"}},
        {"instPanel.jarW.aa", 162, {"a1", "a2", "a3"}},
        {"instPanel.jarW", 2, {}},
        {"instPanel.onSc", 2, {}},
        {"iconS", 8, {}},
        {"dragMc1", 13, {}},
        {"roundSc", 7, {}},
        {"txtPanel", 2, {}},
        {"screen1", 2, {}},
        {"clockMc", 2, {}},
        {"timerSc", 2, {}},
        {"MachineMc.clipD", 2, {}},
    };
    // These checks want untouched clips, so they come before the steps below that move roundSc and
    // txtPanel off frame 1.
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.clip);
        rt::Clip& c = clip(e.clip);
        EXPECT_EQ(c.totalFrames(), e.frames);
        EXPECT_EQ(c.currentFrame(), 1);
        EXPECT_FALSE(c.isPlaying());
        for (const std::string& label : e.labels) EXPECT_NO_THROW(c.frameOfLabel(label)) << label;
    }
    EXPECT_TRUE(exists("dragMc1.hitMc"));
    EXPECT_TRUE(exists("txtPanel.nextBut"));
    for (int k = 1; k <= 6; ++k) {
        std::string n = std::to_string(k);
        EXPECT_TRUE(clip("MachineMc.pol" + n).visible);
        EXPECT_EQ(clip("panelSc.polish" + n).totalFrames(), 3);
        // Frame 1 belongs to no colour, so button k sits on frame k + 1, and Mc6 on the seventh
        // and last.
        clip("roundSc").gotoAndStop(k + 1);
        EXPECT_EQ(childNames("roundSc"), std::vector<std::string>{"Mc" + n});
    }
    clip("txtPanel").gotoAndStop(2);
    EXPECT_EQ(childNames("txtPanel"), std::vector<std::string>{"nextBut1"});
}

// The CountdownClips play by themselves from the moment their holders show them.
TEST_F(MixingLayoutTest, CountdownClipsPlayByThemselvesForAHundredFrames) {
    for (const char* holder : {"clockMc", "timerSc"}) {
        SCOPED_TRACE(holder);
        EXPECT_TRUE(clip(holder).children().empty());
        // The holder has no child on frame 1, so the countdown can be looked up only after this
        // jump.
        clip(holder).gotoAndStop(2);
        rt::Clip& countdown = clip(holder).child(childNames(holder).at(0));
        EXPECT_EQ(countdown.totalFrames(), 100);
        EXPECT_TRUE(countdown.isPlaying());
        frames(10);
        // It starts on frame 1, so ten frames bring it to 11.
        EXPECT_EQ(countdown.currentFrame(), 11);
    }
}

}  // namespace
