#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/mixing_fixture.h"

namespace {

// One stretch of an animation clip: the move that plays it (after an optional wait for the clip
// to reach a frame), the frame it ends on, and the frames on which it sounds.
struct StretchCase {
    std::string name;
    std::string move;
    std::string clip;
    int from;  // 0: the stretch starts with the move itself
    int until;
    std::vector<int> dropFrames;
    std::vector<int> mixFrames;
};
void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

std::vector<StretchCase> stretchCases() {
    std::vector<StretchCase> cases = {
        {"jar_a1", "jar ingredient 2", "instPanel.jarW.aa", 0, 57, {25, 40, 44}, {}},
        {"jar_a2", "jar ingredient 3", "instPanel.jarW.aa", 0, 106, {83, 88, 96}, {}},
        {"jar_a3", "jar ingredient 3", "instPanel.jarW.aa", 107, 162, {}, {}},
        {"cup_a1", "jar", "MachineMc.cupS", 0, 17, {3}, {}},
        {"cup_a2", "cup ingredient 1", "MachineMc.cupS", 0, 51, {20, 25, 32, 39}, {}},
        {"cup_a3", "cup ingredient 2", "MachineMc.cupS", 0, 97, {}, {54, 63, 85}},
    };
    const int colourStops[6] = {11, 55, 103, 152, 197, 240};
    const int bottleStops[6] = {46, 94, 141, 188, 231, 273};
    const std::vector<int> colourDrops[6] = {
        {15, 22}, {58, 65, 71}, {107, 112, 117}, {155, 157, 161}, {200, 206, 210}, {244, 249, 254},
    };
    for (int k = 1; k <= 6; ++k) {
        cases.push_back({"machine_a" + std::to_string(2 * k - 1),
                         MixingTest::start(k),
                         "MachineMc",
                         0,
                         colourStops[k - 1],
                         {},
                         {}});
        cases.push_back({"machine_a" + std::to_string(2 * k),
                         MixingTest::colour(k),
                         "MachineMc",
                         0,
                         bottleStops[k - 1],
                         colourDrops[k - 1],
                         {}});
    }
    return cases;
}

class EffectFrameTest : public MixingTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(EffectFrameTest, EachEffectFrameSoundsOnceOnItsFrame) {
    const StretchCase& c = GetParam();
    std::vector<int> dropFrames, mixFrames;
    int dropsSeen = drops(), mixesSeen = mixes();
    auto note = [&] {
        for (; dropsSeen < drops(); ++dropsSeen) dropFrames.push_back(frameOf(c.clip));
        for (; mixesSeen < mixes(); ++mixesSeen) mixFrames.push_back(frameOf(c.clip));
    };
    if (c.from == 0) {
        playBefore(c.move);
        dropsSeen = drops(), mixesSeen = mixes();
        move(c.move).act();
    } else {
        playThrough(c.move);
        ASSERT_TRUE(waitFor([&] { return frameOf(c.clip) == c.from; }));
        dropsSeen = drops(), mixesSeen = mixes();
    }
    note();
    // The last frame may hand the clip straight on to its next stretch (the jar's "a3").
    for (int tick = 0; frameOf(c.clip) < c.until && tick < 400; ++tick) {
        frames(1);
        note();
    }
    ASSERT_GE(frameOf(c.clip), c.until);
    EXPECT_EQ(dropFrames, c.dropFrames);
    EXPECT_EQ(mixFrames, c.mixFrames);
}

INSTANTIATE_TEST_SUITE_P(Mixing, EffectFrameTest, ::testing::ValuesIn(stretchCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(MixingTest, AWholeVisitPlaysFifteenAppearSoundsAndEveryEffectFrameOnce) {
    playThrough("finish");
    EXPECT_EQ(main().label(), "selectPage");
    // Ten from the steps (two of them from funMm5) and five from the pick-ups that slide the tray.
    EXPECT_EQ(appears(), 15);
    EXPECT_EQ(drops(), 3 + 3 + 1 + 4 + 2 + 5 * 3);
    EXPECT_EQ(mixes(), 3);
}

TEST_F(MixingTest, WithTheEffectsOffTheWholeVisitIsSilentAndStillFinishes) {
    turnEffectsOff();
    playThrough("finish");
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(main().selectNo1, 1);
    for (const char* effect : {"btns", "appear", "drop", "mix"}) EXPECT_EQ(game.sound.starts(effect), 0) << effect;
}

}  // namespace
