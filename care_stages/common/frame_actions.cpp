/*
 * Turns tables of frame actions into binders in the script registry; a binder run on a clip sets
 * one callback per table row, which stops the clip, plays a sound or calls back into the stage.
 */
#include "care_stages/common/frame_actions.h"

#include <memory>

#include "runtime/clip.h"

namespace care_stages {

void bindClipScripts(rt::ScriptRegistry& scripts, std::span<const ClipScript> clipScripts, const FrameCalls& calls) {
    // The binders outlive the argument, so they share one copy of it. The sounds and the action
    // tables are only referred to and must live as long as the binders.
    auto shared = std::make_shared<const FrameCalls>(calls);
    for (const ClipScript& script : clipScripts) {
        scripts.add(script.name, [shared, actions = script.actions](rt::Clip& clip) {
            rt::Clip* self = &clip;
            for (const FrameAction& action : actions) {
                // Refers into the shared copy without owning it, so the binder must outlive the
                // clips it has bound.
                clip.setFrameAction(action.frame, [&calls = *shared, self, action] {
                    switch (action.kind) {
                        case FrameAction::Stop: self->stop(); break;
                        case FrameAction::Step:
                            self->stop();
                            calls.step(action.name);
                            break;
                        case FrameAction::Sound: (calls.sounds.*action.sound)(); break;
                        case FrameAction::Mark:
                            self->stop();
                            calls.mark(action.name);
                            break;
                    }
                });
            }
        });
    }
}

}  // namespace care_stages
