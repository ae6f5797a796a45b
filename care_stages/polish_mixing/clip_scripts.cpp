#include "care_stages/common/frame_actions.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace care_stages {

namespace {

constexpr EffectSound kDrop = &shell::Sounds::dropsound;
constexpr EffectSound kMix = &shell::Sounds::mixsound;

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

constexpr ClipScript kClipScripts[] = {
    {mixing::kPolishMachineScript, kPolishMachine},   {mixing::kMachineCupScript, kMachineCup},
    {mixing::kJarAnimationScript, kJarAnimation},     {mixing::kClockCountdownScript, kClockCountdown},
    {mixing::kTimerCountdownScript, kTimerCountdown},
};

}  // namespace

// The stage's GuidedSteps test "level1" themselves.
void PolishMixingStage::bindScripts(rt::ScriptRegistry& scripts) {
    bindClipScripts(scripts, kClipScripts, {main_.sounds, [this](const std::string& step) { guidedStep(step); }, {}});
}

}  // namespace care_stages
