#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/game_fixture.h"

// What a test expects of one twin of the care stages, as a player sees it.
struct CareTwin {
    const char* name;
    const char* screen;
    const char* levelIcon;
    const char* body;
    const char* hint;
    const char* panel;
    const char* menuButton;
    const char* cutFlag;   // prefix of the CutFlags' field names
    const char* dustFlag;  // likewise for the DustFlags
    bool appears;          // the stage plays `appearsound`
    double iconY;
    int creamCursorFrame;  // tool 8's CursorFrame
    // The clip that the test rubs to use tool n (1 to 10); "" for the tools that are not rubbed.
    std::array<const char*, 10> rubbed;
};

inline const CareTwin kManicure{
    .name = "manicure",
    .screen = "level2",
    .levelIcon = "iconMc2",
    .body = "handMc",
    .hint = "hintMc",
    .panel = "great_mc",
    .menuButton = "menubtn2",
    .cutFlag = "na",
    .dustFlag = "da",
    .appears = true,
    .iconY = 307.3,
    .creamCursorFrame = 9,
    .rubbed = {"handMc.drop_mc", "", "handMc.soap_mc", "handMc.soap_mc", "handMc.drop_mc", "", "", "handMc.cream_mc",
               "handMc.drop1_mc", "handMc.drop1_mc"},
};
inline const CareTwin kPedicure{
    .name = "pedicure",
    .screen = "level4",
    .levelIcon = "iconMc3",
    .body = "leg_mc",
    .hint = "hintMc1",
    .panel = "greatmc",
    .menuButton = "menubtn4",
    .cutFlag = "naa",
    .dustFlag = "daa",
    .appears = false,
    .iconY = 340.3,
    .creamCursorFrame = 36,
    .rubbed = {"leg_mc.waterdrop_mc.drop_mc", "", "leg_mc.waterdrop_mc.soap_mc", "leg_mc.waterdrop_mc.soap_mc",
               "leg_mc.waterdrop_mc.drop_mc", "", "", "leg_mc.ycream_mc", "leg_mc.waterdrop_mc.drop1_mc",
               "leg_mc.waterdrop_mc.drop1_mc"},
};

inline void PrintTo(const CareTwin& twin, std::ostream* out) { *out << twin.name; }

// A care stage played as a player plays it: from its open LevelIcon, taking each tool as soon
// as the ToolIcon offers it and using it until it is done. Helpers are public for tables.
class CareTest : public GameTest, public ::testing::WithParamInterface<CareTwin> {
public:
    using GameTest::centre;
    using GameTest::clip;
    using GameTest::game;
    using GameTest::main;
    using GameTest::waitFor;

    const CareTwin& twin() const { return GetParam(); }

    int sounds(const char* soundClass) { return game.sound.starts(soundClass); }
    int appears() { return sounds("appear"); }
    int frameOf(const std::string& path) { return clip(path).currentFrame(); }
    rt::Clip& cursor() { return clip("dragMc"); }
    int held() { return frameOf("dragMc"); }
    bool dragging() { return game.runtime.stage().dragged() == &cursor(); }
    bool pointerShown() { return game.runtime.stage().systemPointerShown(); }
    bool stageHas(rt::EventType type, const std::string& key) { return game.runtime.stage().has(type, key); }
    double field(const std::string& name) { return main().fields.get(name).value_or(-1); }
    std::string numbered(const std::string& prefix, int i) { return prefix + std::to_string(i); }
    int64_t nowMs() { return game.scheduler.now() / 1000; }

    // From the TitleScreen, with the stage's LevelIcon opened, onto the stage.
    void enter() {
        toTitle();
        main().selectNo1 = 1;
        if (std::string(twin().screen) == "level4") main().selectNo2 = 1;
        tap("play_btn");
        game.advanceMs(1100);
        tap(twin().levelIcon);
        ASSERT_EQ(main().label(), twin().screen);
    }

    // Tool n stands offered: on the holder, pressable, and come to rest.
    bool offered(int tool) {
        rt::Clip* icon = main().root().find("IconMc");
        return icon && icon->currentFrame() == tool && clip("IconMc.IconMc").pressable &&
               !game.runtime.tweens().running(*icon, rt::Property::X) && icon->x < 800;
    }
    void pick(int tool) {
        if (!waitFor([&] { return offered(tool); }, 15000, "tool " + std::to_string(tool))) return;
        tap("IconMc");
    }
    // `moves` pointer moves back and forth across the middle of the clip's bounds.
    void rub(const std::string& path, int moves) {
        rt::Rect area = clip(path).bounds();
        for (int i = 0; i < moves; ++i)
            game.move({area.left + area.width() * (i % 2 == 0 ? 0.25 : 0.75), area.centre().y});
    }
    void releaseOver(const std::string& path) { game.release(centre(path)); }
    // Uses the held tool n until it is done, the way it acts.
    void use(int tool) {
        switch (tool) {
            case 2: releaseOver(twin().body); break;
            case 6:
                for (int nail = 1; nail <= 5; ++nail) releaseOver(numbered("nailmc.cirS", nail));
                break;
            case 7:
                for (int nail = 1; nail <= 5; ++nail) rub(numbered(std::string(twin().body) + ".dustnail.d", nail), 29);
                break;
            default: rub(twin().rubbed[size_t(tool - 1)], 400); break;
        }
    }
    // Uses tool n and leaves the clock at the instant its ToolDoneStep runs.
    void finish(int tool) {
        use(tool);
        if (tool == 2) {
            std::string paste = std::string(twin().body) + (twin().appears ? ".paste_mc" : ".paste1_mc");
            waitFor([&] { return frameOf(paste) == 32; }, 5000, "the paste");
        }
        if (tool == 6 || tool == 7) game.advanceMs(1000);
    }
    void playTool(int tool) {
        pick(tool);
        use(tool);
    }
    // Plays tools 1 to `last`, each taken when offered and used until done.
    void playTools(int last) {
        for (int tool = 1; tool <= last; ++tool) playTool(tool);
    }
};
