#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/game/mixing_fixture.h"

namespace {

// A carry: where the item is taken, where it goes, and the MixingCursor frame that carries it.
struct Carry {
    std::string from, to;
    int cursorFrame;
};

std::map<std::string, Carry> carries() {
    std::map<std::string, Carry> list = {
        {"jar ingredient 1", {"iconS", MixingTest::area(1), 2}},
        {"jar ingredient 2", {"iconS", MixingTest::area(1), 3}},
        {"jar ingredient 3", {"iconS", MixingTest::area(1), 4}},
        {"jar", {MixingTest::area(5), MixingTest::area(6), 5}},
        {"cup ingredient 1", {"iconS", MixingTest::area(6), 6}},
        {"cup ingredient 2", {"iconS", MixingTest::area(6), 7}},
    };
    for (int k = 1; k <= 6; ++k)
        list[MixingTest::bottle(k)] = {MixingTest::area(2 * k + 6), MixingTest::slot(k), 7 + k};
    return list;
}

class MixingDropTest : public MixingTest {
protected:
    void expectCarried(int frame, rt::Point at) {
        EXPECT_EQ(cursor().currentFrame(), frame);
        EXPECT_TRUE(carrying());
        EXPECT_FALSE(pointerShown());
        EXPECT_EQ(cursor().x, at.x);
        EXPECT_EQ(cursor().y, at.y);
    }
};

// Every item: a release elsewhere (for a bottle, over each other slot too) keeps it carried; a
// later release over its target puts it down, parked off stage at the release's height.
TEST_F(MixingDropTest, EveryItemStaysCarriedUntilReleasedOverItsTarget) {
    const std::map<std::string, Carry> list = carries();
    const rt::Point away{760, 60};
    for (const Move& m : moves()) {
        ASSERT_TRUE(waitFor(m.offered, 15000, m.name));
        auto it = list.find(m.name);
        if (it == list.end()) {
            m.act();
            continue;
        }
        SCOPED_TRACE(m.name);
        const Carry& c = it->second;
        press(c.from);
        if (c.from == "iconS") {
            EXPECT_FALSE(clip("iconS").pressable) << "the tray offers nothing more";
        }
        game.release(away);
        expectCarried(c.cursorFrame, away);
        if (c.cursorFrame >= 8) {
            int k = c.cursorFrame - 7;
            for (int other = 1; other <= 6; ++other) {
                if (other == k) continue;
                rt::Point p = centre(slot(other));
                game.release(p);
                expectCarried(c.cursorFrame, p);
                EXPECT_EQ(frameOf(slot(other)), other < k ? 1 : 3) << "slot " << other;
            }
            EXPECT_EQ(frameOf(slot(k)), 2);
        }
        rt::Point target = centre(c.to);
        game.release(target);
        EXPECT_EQ(cursor().currentFrame(), 1);
        EXPECT_FALSE(carrying());
        EXPECT_TRUE(pointerShown());
        EXPECT_EQ(cursor().x, 1000);
        EXPECT_EQ(cursor().y, target.y);
        EXPECT_EQ(arrowFrame(), 1);
        game.move(away);
        EXPECT_EQ(cursor().x, 1000) << "a parked cursor no longer follows the pointer";
    }
    EXPECT_EQ(main().label(), "selectPage");
}

TEST_F(MixingDropTest, AQuickDropStillLeavesTheTrayAtItsNextOffer) {
    playBefore("jar ingredient 1");
    ASSERT_EQ(clip("iconS").x, 705);
    press("iconS");  // the tray slides away toward x 900
    game.advanceMs(150);
    release(area(1));
    game.advanceMs(500);  // funMm5 offers the next ingredient while the slide away still runs
    rt::Clip& tray = clip("iconS");
    EXPECT_EQ(tray.currentFrame(), 4);
    EXPECT_GT(tray.x, 705);
    EXPECT_LT(tray.x, 900);
    frames(1);
    EXPECT_LT(tray.x, 900);
    game.advanceMs(1000);
    EXPECT_EQ(tray.x, 705);
    game.advanceMs(2000);
    EXPECT_EQ(tray.x, 705);
    EXPECT_TRUE(tray.pressable);
}

TEST_F(MixingDropTest, TheCupTrayTurnsBackMidSlideAndEndsAt92OnFrame7) {
    playThrough("cup ingredient 1");
    rt::Clip& tray = clip("iconS");
    EXPECT_EQ(tray.currentFrame(), 8);
    EXPECT_EQ(tray.x, 92);
    ASSERT_TRUE(waitFor([&] { return tray.currentFrame() == 6; }));  // funMm11
    EXPECT_FALSE(tray.pressable);
    game.advanceMs(500);  // funMm113: away toward x -130
    game.advanceMs(600);  // funMm111: back toward x 92
    EXPECT_EQ(tray.currentFrame(), 7);
    EXPECT_TRUE(tray.pressable);
    EXPECT_LT(tray.x, 92);
    EXPECT_GT(tray.x, -130);
    game.advanceMs(400);  // when the slide away would have ended
    EXPECT_GT(tray.x, -130);
    game.advanceMs(700);  // the slide back has ended
    EXPECT_EQ(tray.x, 92);
    game.advanceMs(2000);
    EXPECT_EQ(tray.x, 92);
    EXPECT_EQ(tray.currentFrame(), 7);
    EXPECT_TRUE(tray.pressable);
}

}  // namespace
