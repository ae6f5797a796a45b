#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace {

// What the rules both design studios share need of each: where its polish page, nails and
// refresh button are, and the buttons its guard lists.
struct Studio {
    const char* name;
    const char* screen;
    const char* figure;
    const char* itemTray;
    const char* redButton;  // the first polish ItemButton
    std::vector<const char*> guardAreas;
};
void PrintTo(const Studio& studio, std::ostream* os) { *os << studio.name; }

class StudioRulesTest : public GameTest, public ::testing::WithParamInterface<Studio> {
protected:
    static constexpr int kTraysMs = 2100;

    // Reached by label from the LevelSelectScreen, whose press handler an icon's press takes.
    void SetUp() override {
        GameTest::SetUp();
        toSelect();
        game.runtime.stage().off(rt::EventType::Press, "downfun10");
        main().gotoScreen(GetParam().screen);
        game.advanceMs(kTraysMs);
        tap("panel.Mdd1.p1");
        game.advanceMs(kTraysMs);
    }
    std::string inItemTray(const std::string& name) { return std::string(GetParam().itemTray) + "." + name; }
    std::string nail(int n) { return std::string(GetParam().figure) + ".nail" + std::to_string(n); }
    void pickRed() { tap(inItemTray("Mdd1." + std::string(GetParam().redButton))); }
    void dropOn(int n) {
        rt::Point p = centre(nail(n));
        game.move(p);
        game.release(p);
    }
    rt::Clip& cursor() { return clip("dragMc"); }
    bool pointerShown() { return game.runtime.stage().systemPointerShown(); }
};

// The guard lets the pointer show over a listed button only while that button is shown; over
// one hidden the held item stays in view.
TEST_P(StudioRulesTest, TheCursorGuardTestsOnlyTheButtonsShown) {
    pickRed();
    const rt::Point away = centre(nail(3));
    for (const char* area : GetParam().guardAreas) {
        SCOPED_TRACE(area);
        rt::Clip& button = clip(area);
        const bool wasVisible = button.visible;
        for (bool visible : {true, false}) {
            button.visible = visible;
            game.move(centre(area));
            EXPECT_EQ(cursor().visible, !visible);
            EXPECT_EQ(pointerShown(), visible);
            game.move(away);
            EXPECT_TRUE(cursor().visible);
            EXPECT_FALSE(pointerShown());
        }
        button.visible = wasVisible;
    }
}

// Refresh clears every nail, so the NailMarker marks none; the next drop on the same nail marks
// it again and starts its sparkle afresh.
TEST_P(StudioRulesTest, RefreshTakesTheMarkerOffTheNail) {
    pickRed();
    dropOn(3);
    EXPECT_EQ(clip("stt").currentFrame(), 4);
    frames(5);
    ASSERT_GT(clip("stt.str").currentFrame(), 2);
    tap(inItemTray("refreshbtn"));
    EXPECT_EQ(clip("stt").currentFrame(), 1);
    pickRed();
    dropOn(3);
    EXPECT_EQ(clip("stt").currentFrame(), 4);
    EXPECT_EQ(clip("stt.str").currentFrame(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    BothStudios, StudioRulesTest,
    ::testing::Values(
        // The hand's refresh button is left out: the pointer coming onto it puts the item down.
        Studio{"hand", "level3", "bg2.handsmc", "paneld1", "na1",
               {"snd_mc", "snd_mc1", "moregames3", "menubtn3", "nextBtn1", "paneld1.closebtn"}},
        Studio{"foot", "level5", "bg3.leg1_mc", "panel1", "nai1",
               {"snd_mc", "snd_mc1", "panel1.closebtn", "panel1.refreshbtn", "nextBtn1"}}),
    [](const ::testing::TestParamInfo<Studio>& info) { return std::string(info.param.name); });

}  // namespace
