/*
 * Prepares the start page's advert strip, sound toggles and buttons, clears what an earlier round
 * left, and lets Play lead on to level selection.
 */
#include "shell/main_class.h"
#include "shell/mobile.h"

namespace shell {

// The ScreenEntry of "startpage": the start-up, run on every arrival (launch and replay).
void MainClass::startPageEntry() {
    rt::Clip& topads = at("topads");
    // With noAds set, visibility is left as it stands rather than switched off, and the hover
    // handlers below are attached either way.
    if (!data.noAds) topads.visible = true;
    listen(topads, rt::EventType::PointerOver, "fl_MouseOverHandler",
           [this](rt::Event&) { hover.hideCursorsOverAdvert(); });
    listen(topads, rt::EventType::PointerOut, "fl_MouseOutHandler",
           [this](rt::Event&) { hover.showCursorsOffAdvert(); });
    keys.registerHandlers();
    adverts.initGame();
    adverts.showBannerAd();

    rt::Clip& musicToggle = at("snd_mc");
    hover.arm(musicToggle);
    musicToggle.pressable = true;
    // Registered on the root rather than on snd_mc, so the handler is not tied to that clip and
    // gets the event itself.
    listen(root(), rt::EventType::Press, "music", [this](rt::Event& e) { sounds.toggleMusic(e); });
    rt::Clip& effectsToggle = at("snd_mc1");
    effectsToggle.pressable = true;
    hover.arm(effectsToggle);
    listen(root(), rt::EventType::Press, "musicFun1", [this](rt::Event& e) { sounds.toggleEffects(e); });

    root().stop();
    listen(at("play_btn"), rt::EventType::Press, "da", [this](rt::Event& e) { openLevelSelect(e); });
    hover.clearSlot();
    armMoreGames(at("moregames3"), false);
    designRecord.clear();
    // Both go back to 0 on each arrival, so a replay does not inherit values set in the round
    // before.
    selectNo1 = 0;
    selectNo2 = 0;
    sounds.createMusicAndStartTitle();
    sounds.createEffects();
    Mobile::getInstance(*this);
    trace("[object MainClass]");
}

// Play: the click, then the LevelSelectScreen.
void MainClass::openLevelSelect(rt::Event&) {
    sounds.rollsound();
    gotoScreen("selectPage");
}

}  // namespace shell
