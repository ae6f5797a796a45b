/*
 * Wraps the tween manager and the step timer for the care stage, so that its steps share one set
 * of durations and easings and give only the clip, the target and the delay.
 */
#include "care_stages/nail_care/care_stage.h"

namespace care_stages::nail_care {

namespace {
// Every slide and every transition but the burst, which settles over 1.2 s.
constexpr double kEffectSeconds = 1;
constexpr double kBurstSeconds = 1.2;
}  // namespace

void CareStage::appear() {
    if (v_.playsAppear) main_.sounds.appearsound();
}

void CareStage::burst(rt::Clip& c, rt::Direction direction) {
    main_.runtime.tweens().transition(c, rt::TransitionKind::Burst, direction, kBurstSeconds, rt::Ease::StrongOut);
}

// With the effect's own timing.
void CareStage::fadeIn(rt::Clip& c) {
    main_.runtime.tweens().transition(c, rt::TransitionKind::Fade, rt::Direction::In, kEffectSeconds);
}

// All targets go into one slide, so the properties of a clip move together.
void CareStage::slide(rt::Clip& c, std::vector<rt::TweenManager::Target> targets, double delaySeconds) {
    main_.runtime.tweens().slide(c, std::move(targets), kEffectSeconds, rt::Ease::StrongOut, delaySeconds);
}

void CareStage::slideX(rt::Clip& c, double x, double delaySeconds) { slide(c, {{rt::Property::X, x}}, delaySeconds); }

// Unlike a timer set through the guided steps, this one runs its operation whatever screen shows
// by then, so the operation must cope with absent clips.
void CareStage::unguardedTimer(int ms, const char* operation, void (CareStage::*run)()) {
    main_.stepTimer(ms, operation, [this, run] { (this->*run)(); });
}

}  // namespace care_stages::nail_care
