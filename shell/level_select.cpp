/*
 * Sets up the level choice and turns a press on an icon into a screen change. The entry locks the
 * two later icons, lets the unlock flags open them, then puts one press listener on the stage.
 * That listener looks up the pressed clip's name in the icon table to find the screen to open.
 */
#include <array>

#include "shell/main_class.h"

namespace shell {

namespace {

struct LevelIcon {
    const char* name;
    const char* screen;
};
// The third icon opens level4; level3 has no icon here.
constexpr std::array<LevelIcon, 3> kIcons = {{
    {"iconMc1", "level1"},
    {"iconMc2", "level2"},
    {"iconMc3", "level4"},
}};
enum IconFrame { Open = 1, Locked = 2, Done = 3 };
constexpr int kFlyFromBottomCentre = 8;

}  // namespace

// The ScreenEntry of "selectPage".
void MainClass::selectPageEntry() {
    adverts.showBannerAd();
    root().stop();
    at("maskAnim").gotoAndPlay(2);
    sounds.bg1soundChannel();

    rt::Clip& icon1 = at("iconMc1");
    rt::Clip& icon2 = at("iconMc2");
    rt::Clip& icon3 = at("iconMc3");
    auto flyIn = [&] {
        for (rt::Clip* icon : {&icon1, &icon2, &icon3})
            runtime.tweens().transition(*icon, rt::TransitionKind::Fly, rt::Direction::In, 1, rt::Ease::StrongOut,
                                        kFlyFromBottomCentre);
    };
    icon2.gotoAndStop(Locked);
    icon3.gotoAndStop(Locked);
    flyIn();
    for (rt::Clip* icon : {&icon1, &icon2, &icon3}) {
        icon->pressable = true;
        hover.arm(*icon);
        icon->childrenPointerEnabled = false;
    }
    // A locked icon stays pressable, which is all openPressedLevel tests, so this flag is what
    // sets it apart until an unlock below restores it.
    icon2.pointerEnabled = false;
    icon3.pointerEnabled = false;
    if (selectNo1 == 1) {
        icon1.gotoAndStop(Done);
        icon2.gotoAndStop(Open);
        icon2.pointerEnabled = true;
        flyIn();
    }
    // Comes second so that its frames win: with both flags at 1, icon2 goes from Open to Done.
    if (selectNo2 == 1) {
        icon1.gotoAndStop(Done);
        icon2.gotoAndStop(Done);
        icon1.pointerEnabled = true;
        icon2.pointerEnabled = true;
        icon3.gotoAndStop(Open);
        icon3.pointerEnabled = true;
        flyIn();
    }
    listen(runtime.stage(), rt::EventType::Press, "downfun10", [this](rt::Event& e) { openPressedLevel(e); });

    rt::Clip& moregames = at("moregames3");
    armMoreGames(moregames, true);
    if (!data.noAds) at("topads").visible = true;
    at("snd_mc").visible = false;
    at("snd_mc1").visible = false;
    moregames.x = 38;
    moregames.y = 438;
}

// Every press on the LevelSelectScreen clicks; a press on an icon that can be pressed opens
// its screen.
void MainClass::openPressedLevel(rt::Event& e) {
    sounds.rollsound();
    for (const LevelIcon& icon : kIcons) {
        if (e.targetName() != icon.name || !e.target->pressable) continue;
        // The stage outlasts this screen, so a listener left on it would go on clicking for
        // presses on later screens.
        runtime.stage().off(rt::EventType::Press, "downfun10");
        gotoScreen(icon.screen);
        return;
    }
}

}  // namespace shell
