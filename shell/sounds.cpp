/*
 * Plays one music track at a time and short effects through the runtime's sound service. Whether
 * music or effects may sound is read from the frames of two toggle clips, with no flag kept here.
 * The sounds must be loaded, and the create methods run, before the names held here can be played.
 */
#include "shell/sounds.h"

#include "shell/main_class.h"
#include "shell/sound_recipes.h"

namespace shell {

namespace {

constexpr int kMusicLoops = 1000;
constexpr double kMusicVolume = 0.4;

}  // namespace

// In the order of Sounds::Effect.
const std::array<EffectSoundName, 10>& effectSoundNames() {
    static constexpr std::array<EffectSoundName, 10> names = {{
        {"rollsound", "btns"},
        {"appearsound", "appear"},
        {"dropsound", "drop"},
        {"mixsound", "mix"},
        {"showersound", "shower"},
        {"towelsound", "towel"},
        {"soapsound", "put3"},
        {"meltsound", "melt"},
        {"cutsound", "cut"},
        {"finishsound", "finalsnd"},
    }};
    return names;
}

void Sounds::loadAll() {
    for (const rt::SoundRecipe& recipe : soundRecipes()) main_.runtime.sound().load(recipe);
}

// Frame 1 means on and frame 2 off, for both toggles.
bool Sounds::musicOn() const { return main_.at("snd_mc").currentFrame() == 1; }
bool Sounds::effectsOn() const { return main_.at("snd_mc1").currentFrame() == 1; }

void Sounds::createMusicAndStartTitle() {
    main_.runtime.sound().stop(bgChannel_);
    bgChannel_ = 0;
    bg1sound_ = "bg1";
    bg2sound_ = "bg21";
    volumeAdjust_ = 0;
    bg1soundChannel();
}

void Sounds::createEffects() {
    // Until this has run the names are empty, and playEffect() stays silent.
    for (int i = 0; i < EffectCount; ++i) effects_[size_t(i)] = effectSoundNames()[size_t(i)].soundClass;
}

void Sounds::startMusic(const std::string& track) {
    bgChannel_ = main_.runtime.sound().play(track, 0, kMusicLoops, kMusicVolume);
    volumeAdjust_ = kMusicVolume;
    main_.runtime.sound().setVolume(bgChannel_, volumeAdjust_);
}

void Sounds::bg1soundChannel() {
    // Stopped before the toggle is tested, so the old track ends even when no new one may start.
    main_.runtime.sound().stop(bgChannel_);
    if (musicOn()) startMusic(bg1sound_);
}

void Sounds::bg2soundChannel() {
    main_.runtime.sound().stop(bgChannel_);
    if (musicOn()) startMusic(bg2sound_);
}

void Sounds::toggleMusic(rt::Event& e) {
    rt::Clip& toggle = main_.at("snd_mc");
    main_.trace(std::to_string(toggle.currentFrame()));
    // Presses on other targets leave the music alone.
    if (e.targetName() != "snd1_mc") return;
    if (toggle.currentFrame() == 1) {
        main_.runtime.sound().stop(bgChannel_);
        toggle.gotoAndStop(2);
        return;
    }
    std::string label = main_.label();
    // Started directly, since bg1soundChannel() would ask musicOn() while the toggle still stands
    // on frame 2. The screen's label decides the track.
    startMusic(label == "startpage" || label == "selectPage" ? bg1sound_ : bg2sound_);
    toggle.gotoAndStop(1);
}

void Sounds::toggleEffects(rt::Event& e) {
    if (e.targetName() != "snd1_mc1") return;
    rt::Clip& toggle = main_.at("snd_mc1");
    toggle.gotoAndStop(toggle.currentFrame() == 1 ? 2 : 1);
}

void Sounds::playEffect(Effect effect) {
    const std::string& sound = effects_[size_t(effect)];
    if (sound.empty() || !effectsOn()) return;
    // The channel is not kept, so an effect plays to its end, even when effects are switched off
    // meanwhile.
    main_.runtime.sound().play(sound, 0, 0, 1);
}

void Sounds::rollsound() { playEffect(Roll); }
void Sounds::appearsound() { playEffect(Appear); }
void Sounds::dropsound() { playEffect(Drop); }
void Sounds::mixsound() { playEffect(Mix); }
void Sounds::showersound() { playEffect(Shower); }
void Sounds::towelsound() { playEffect(Towel); }
void Sounds::soapsound() { playEffect(Soap); }
void Sounds::meltsound() { playEffect(Melt); }
void Sounds::cutsound() { playEffect(Cut); }
void Sounds::finishsound() { playEffect(Finish); }

}  // namespace shell
