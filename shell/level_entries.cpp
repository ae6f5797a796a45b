#include <array>

#include "shell/main_class.h"

namespace shell {

namespace {

// The common part of the level screens' ScreenEntries, one row per screen. Each screen arms its
// own MenuButton, which belongs to its layout.
struct LevelCommon {
    const char* label;
    bool maskTransition;
    bool closes;  // the foot design: its frame is the ClosingScreen's too, and it shows the
                  // toggles again
};
constexpr std::array<LevelCommon, 5> kLevels = {{
    {.label = "level1", .maskTransition = false, .closes = false},
    {.label = "level2", .maskTransition = true, .closes = false},
    {.label = "level3", .maskTransition = true, .closes = false},
    {.label = "level4", .maskTransition = true, .closes = false},
    {.label = "level5", .maskTransition = true, .closes = true},
}};

}  // namespace

void MainClass::levelEntry(const std::string& label) {
    const LevelCommon* common = nullptr;
    for (const LevelCommon& row : kLevels)
        if (label == row.label) common = &row;
    if (!common) return;

    adverts.showBannerAd();
    root().stop();
    if (common->maskTransition) at("maskAnim").gotoAndPlay(2);
    sounds.bg2soundChannel();
    if (auto it = screens_.find(label); it != screens_.end()) it->second->enter();
    armMoreGames(at("moregames3"), false);
    if (common->closes) {
        closing.arm();
        armMoreGames(at("moregames4"), true);
        at("moregames3").pressable = true;
        at("moregames3").childrenPointerEnabled = false;
        at("snd_mc").visible = true;
        at("snd_mc1").visible = true;
    }
}

}  // namespace shell
