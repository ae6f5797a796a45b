#pragma once

#include <array>
#include <string>

#include "runtime/event.h"
#include "runtime/services/sound.h"

namespace shell {

class MainClass;

// Each effect operation's name with the sound class it plays, in one table.
struct EffectSoundName {
    const char* operation;
    const char* soundClass;
};
const std::array<EffectSoundName, 10>& effectSoundNames();

// Music and the effect sounds with their two toggles.
class Sounds {
public:
    explicit Sounds(MainClass& main) : main_(main) {}

    // Loads the synthesised sounds into the sound service (once, at launch).
    void loadAll();
    // Start-up: stops the music that plays, makes the music objects and channel anew and
    // starts the title music; then makes the effect objects.
    void createMusicAndStartTitle();
    void createEffects();

    // The title and level-select music, and the five level screens' music: each stops what
    // plays and, while the music toggle is on, loops its piece.
    void bg1soundChannel();
    void bg2soundChannel();
    // The root's press handlers for the two toggles.
    void toggleMusic(rt::Event& e);
    void toggleEffects(rt::Event& e);

    void rollsound();
    void appearsound();
    void dropsound();
    void mixsound();
    void showersound();
    void towelsound();
    void soapsound();
    void meltsound();
    void cutsound();
    void finishsound();

    double volumeAdjust() const { return volumeAdjust_; }

private:
    enum Effect { Roll, Appear, Drop, Mix, Shower, Towel, Soap, Melt, Cut, Finish, EffectCount };
    void playEffect(Effect effect);
    void startMusic(const std::string& track);
    bool musicOn() const;
    bool effectsOn() const;

    MainClass& main_;
    // The sound class each music object and effect object plays; empty until created.
    std::string bg1sound_, bg2sound_;
    std::array<std::string, EffectCount> effects_{};
    rt::SoundService::Channel bgChannel_ = 0;
    double volumeAdjust_ = 0;
};

}  // namespace shell
