#include <gtest/gtest.h>

#include "tests/game/care_fixture.h"

namespace {

using CareEntry = CareTest;

// The hand or foot fades in at once and bursts in at 400 ms; tool 1 comes at 1400 ms, the
// manicure's with three appear sounds at once.
TEST_P(CareEntry, ArrivalOffersTheFirstToolAt1400Ms) {
    enter();
    rt::TweenManager& tweens = game.runtime.tweens();
    rt::Clip& body = clip(twin().body);
    for (int nail = 1; nail <= 5; ++nail) {
        EXPECT_EQ(field(numbered(twin().cutFlag, nail)), 0);
        EXPECT_EQ(field(numbered(twin().dustFlag, nail)), 0);
    }
    EXPECT_TRUE(tweens.running(body, rt::Property::Alpha));
    rt::Clip& panelButton = clip(std::string(twin().panel) + ".nextBtn1");
    EXPECT_TRUE(panelButton.pressable);
    EXPECT_FALSE(panelButton.childrenPointerEnabled);
    for (rt::Clip* grows : {&panelButton, &clip(twin().menuButton)})
        EXPECT_TRUE(grows->has(rt::EventType::RollOver, "itemOverFun")) << grows->name() << " grows on hover";
    if (twin().appears) {
        EXPECT_TRUE(clip("menubtn2").pressable);
    } else {
        EXPECT_DOUBLE_EQ(clip("nextBtn1").x, 1000) << "the NextButton of this screen waits off the stage";
    }
    int appearsBefore = appears();
    game.advanceMs(399);
    EXPECT_FALSE(tweens.running(body, rt::Property::Brightness));
    game.advanceMs(1);
    EXPECT_TRUE(tweens.running(body, rt::Property::Brightness));
    game.advanceMs(999);
    EXPECT_FALSE(clip("IconMc.IconMc").pressable);
    game.advanceMs(1);
    EXPECT_TRUE(clip("IconMc.IconMc").pressable);
    EXPECT_EQ(frameOf("IconMc"), 1);
    EXPECT_EQ(appears() - appearsBefore, twin().appears ? 3 : 0);
    EXPECT_DOUBLE_EQ(clip("IconMc").x, 1000) << "the slide waits 0.1 s";
    game.advanceMs(1200);
    EXPECT_DOUBLE_EQ(clip("IconMc").x, 713.6);
    EXPECT_DOUBLE_EQ(clip("IconMc").y, twin().iconY);
}

// A press before the first offer, or away from the ToolIcon, only clicks.
TEST_P(CareEntry, PressesThatPickNothingOnlyClick) {
    enter();
    clip("IconMc").x = 700;  // within reach before its offer
    for (rt::Point p : {centre("IconMc"), rt::Point{400, 470}}) {
        int clicks = this->clicks();
        int appearsBefore = appears();
        game.press(p);
        game.release(p);
        EXPECT_EQ(this->clicks(), clicks + 1);
        EXPECT_EQ(appears(), appearsBefore);
        EXPECT_EQ(held(), 1);
        EXPECT_FALSE(dragging());
    }
    EXPECT_EQ(game.trace.contains("IconMc"), std::string(twin().screen) == "level2")
        << "the manicure writes the pressed name";
    EXPECT_EQ(game.trace.contains("indown"), std::string(twin().screen) == "level4");
}

INSTANTIATE_TEST_SUITE_P(Twins, CareEntry, ::testing::Values(kManicure, kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });

// Which stage handlers stand when: the manicure's entry registers all five; the pedicure's
// entry only its press and click handlers, its release handler comes 300 ms later and its move
// handler with the first press.
TEST_F(GameTest, CareStageHandlersAndWhenTheyAreRegistered) {
    struct Case {
        const char* screen;
        const char* icon;
        int afterMs;
        const char* pressed;  // pressed at 100 ms, or null
        std::vector<std::pair<rt::EventType, const char*>> registered, absent;
    };
    using E = rt::EventType;
    const Case cases[] = {
        {"level2", "iconMc2", 0, nullptr,
         {{E::Press, "downFun001"}, {E::Move, "MOVEFUN"}, {E::Release, "upFun001"}, {E::Click, "clickFun001"},
          {E::Move, "mmove_Fun1"}},
         {}},
        {"level4", "iconMc3", 0, nullptr, {{E::Press, "downFun01"}, {E::Click, "clickFun01"}},
         {{E::Release, "upFun01"}, {E::Move, "MOVEFUN1"}}},
        {"level4", "iconMc3", 299, nullptr, {}, {{E::Release, "upFun01"}}},
        {"level4", "iconMc3", 300, nullptr, {{E::Release, "upFun01"}}, {{E::Move, "MOVEFUN1"}}},
        {"level4", "iconMc3", 200, "loadMc", {{E::Move, "MOVEFUN1"}}, {{E::Release, "upFun01"}}},
        // Left within the first 300 ms: no release handler is left behind.
        {"level4", "iconMc3", 300, "menubtn4", {}, {{E::Release, "upFun01"}, {E::Press, "downFun01"}}},
    };
    for (const Case& c : cases) {
        app::HeadlessGame one;
        one.launch();
        for (int i = 0; i < 87; ++i) one.scheduler.advanceToNextTick();
        one.main().selectNo1 = one.main().selectNo2 = 1;
        rt::Point play = one.main().at("play_btn").bounds().centre();
        one.click(play);
        one.advanceMs(1100);
        one.click(one.main().at(c.icon).bounds().centre());
        ASSERT_EQ(one.main().label(), c.screen);
        if (c.pressed) {
            one.advanceMs(100);
            one.click(one.main().at(c.pressed).bounds().centre());
            one.advanceMs(c.afterMs - 100);
        } else {
            one.advanceMs(c.afterMs);
        }
        rt::Stage& stage = one.runtime.stage();
        SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(c.afterMs) + " ms");
        for (auto [type, key] : c.registered) EXPECT_TRUE(stage.has(type, key)) << key;
        for (auto [type, key] : c.absent) EXPECT_FALSE(stage.has(type, key)) << key;
    }
}

}  // namespace
