#include "shell/layout/shell_layout.h"
#include "shell/main_class.h"

namespace shell {

namespace {
constexpr int kIntroHandOver = 88;
}

void bindShellScripts(MainClass& main, rt::ScriptRegistry& scripts) {
    // The intro logo hands over to the TitleScreen when it reaches its frame 88.
    scripts.add("IntroLogo", [&main](rt::Clip& logo) {
        logo.setFrameAction(kIntroHandOver, [&main] { main.root().nextFrame(); });
    });
    // The mask transition and the cutter's blades rest on frame 1 and stop at the end of their
    // animation.
    auto restAtBothEnds = [](rt::Clip& clip) {
        rt::Clip* self = &clip;
        clip.setFrameAction(1, [self] { self->stop(); });
        clip.setFrameAction(clip.totalFrames(), [self] { self->stop(); });
    };
    scripts.add("MaskTransition", restAtBothEnds);
    scripts.add("CutterSnip", restAtBothEnds);
    // The cursors stand still on the frame of the item they hold.
    scripts.add("Cursor", [](rt::Clip& cursor) {
        rt::Clip* self = &cursor;
        cursor.setFrameAction(1, [self] { self->stop(); });
    });
    scripts.add("DebugOverlay", [](rt::Clip& overlay) {
        rt::Clip* self = &overlay;
        overlay.setFrameAction(1, [self] { self->pointerEnabled = false; });
    });
}

}  // namespace shell
