#include <span>

#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace care_stages {

namespace {

using Effect = void (shell::Sounds::*)();

// What a clip does when it arrives at a frame: stop there; stop and run a GuidedStep (only on
// "level1", which the step itself tests); or play an EffectSound and play on.
struct FrameAction {
    enum Kind { Stop, Step, Sound };
    int frame;
    Kind kind;
    const char* step = nullptr;
    Effect sound = nullptr;
};

constexpr FrameAction stopAt(int frame) { return {frame, FrameAction::Stop}; }
constexpr FrameAction stepAt(int frame, const char* step) { return {frame, FrameAction::Step, step}; }
constexpr FrameAction soundAt(int frame, Effect sound) { return {frame, FrameAction::Sound, nullptr, sound}; }

constexpr Effect kDrop = &shell::Sounds::dropsound;
constexpr Effect kMix = &shell::Sounds::mixsound;

// Odd labels run a BottleLoop start to its ColourStep, even labels a colour to its BottleStep.
constexpr FrameAction kPolishMachine[] = {
    stopAt(1),
    stepAt(11, "funMm14"),
    soundAt(15, kDrop),
    soundAt(22, kDrop),
    stepAt(46, "funMm15"),
    stepAt(55, "funMm17"),
    soundAt(58, kDrop),
    soundAt(65, kDrop),
    soundAt(71, kDrop),
    stepAt(94, "funMm18"),
    stepAt(103, "funMm20"),
    soundAt(107, kDrop),
    soundAt(112, kDrop),
    soundAt(117, kDrop),
    stepAt(141, "funMm21"),
    stepAt(152, "funMm23"),
    soundAt(155, kDrop),
    soundAt(157, kDrop),
    soundAt(161, kDrop),
    stepAt(188, "funMm24"),
    stepAt(197, "funMm26"),
    soundAt(200, kDrop),
    soundAt(206, kDrop),
    soundAt(210, kDrop),
    stepAt(231, "funMm27"),
    stepAt(240, "funMm29"),
    soundAt(244, kDrop),
    soundAt(249, kDrop),
    soundAt(254, kDrop),
    stepAt(273, "funMm30"),
};

// "a1" takes the jar, "a2" and "a3" the two cup ingredients.
constexpr FrameAction kMachineCup[] = {
    stopAt(1),          soundAt(3, kDrop),  stepAt(17, "funMm10"), soundAt(20, kDrop),
    soundAt(25, kDrop), soundAt(32, kDrop), soundAt(39, kDrop),    stepAt(51, "funMm11"),
    soundAt(54, kMix),  soundAt(63, kMix),  soundAt(85, kMix),     stepAt(97, "funMm12"),
};

// "a1" and "a2" take jar ingredients 2 and 3; "a3" mixes while the MixingClock counts down.
constexpr FrameAction kJarAnimation[] = {
    stopAt(1),          soundAt(25, kDrop), soundAt(40, kDrop), soundAt(44, kDrop),    stepAt(57, "funMm6"),
    soundAt(83, kDrop), soundAt(88, kDrop), soundAt(96, kDrop), stepAt(106, "funMm7"), stopAt(162),
};

// The CountdownClips play from their frame 1 as soon as they are made.
constexpr FrameAction kClockCountdown[] = {stepAt(100, "funMm8")};
constexpr FrameAction kTimerCountdown[] = {stepAt(100, "funMm13")};

struct ClipScript {
    const char* name;
    std::span<const FrameAction> actions;
};
constexpr ClipScript kClipScripts[] = {
    {mixing::kPolishMachineScript, kPolishMachine},   {mixing::kMachineCupScript, kMachineCup},
    {mixing::kJarAnimationScript, kJarAnimation},     {mixing::kClockCountdownScript, kClockCountdown},
    {mixing::kTimerCountdownScript, kTimerCountdown},
};

}  // namespace

void PolishMixingStage::bindScripts(rt::ScriptRegistry& scripts) {
    for (const ClipScript& script : kClipScripts) {
        scripts.add(script.name, [this, actions = script.actions](rt::Clip& clip) {
            rt::Clip* self = &clip;
            for (const FrameAction& action : actions) {
                clip.setFrameAction(action.frame, [this, self, action] {
                    switch (action.kind) {
                        case FrameAction::Stop: self->stop(); break;
                        case FrameAction::Step:
                            self->stop();
                            guidedStep(action.step);
                            break;
                        case FrameAction::Sound: (main_.sounds.*action.sound)(); break;
                    }
                });
            }
        });
    }
}

}  // namespace care_stages
