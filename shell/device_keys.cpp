/*
 * Turns stage key and activation events into exit-panel visibility, frame rate and volume, and
 * gives the panel's two buttons their actions: hide it or quit.
 */
#include "shell/device_keys.h"

#include "shell/main_class.h"

namespace shell {

void DeviceKeys::registerHandlers() {
    rt::Stage& stage = main_.runtime.stage();
    stage.on(rt::EventType::KeyDown, "fl_OptionsMenuHandler", [this](rt::Event& e) { raiseOrHideExitPanel(e); });
    stage.on(rt::EventType::Activate, "activateListener", [this](rt::Event&) { resume(); });
    stage.on(rt::EventType::Deactivate, "deactivateListener", [this](rt::Event&) { pause(); });
}

void DeviceKeys::raiseOrHideExitPanel(rt::Event& e) {
    // Done before the key is examined, so keys that are not exit keys are consumed as well.
    e.preventDefault();
    e.stopPropagation();
    bool exitKey = e.keyCode == kExitKeyCode || e.key == rt::Key::Menu || e.key == rt::Key::Home ||
                   e.key == rt::Key::Back;
    // Assigned, not toggled: a second Back press leaves the panel up, while a letter key hides it.
    main_.at("mcExitAnim").visible = exitKey;
}

// Restores fixed values, 24 frames and full volume, not whatever was in force before the pause.
void DeviceKeys::resume() {
    main_.runtime.app().setFrameRate(24);
    main_.runtime.app().setGlobalVolume(1);
}

void DeviceKeys::pause() {
    main_.runtime.app().setFrameRate(0);
    main_.runtime.app().setGlobalVolume(0);
}

void DeviceKeys::bindExitSubPanel(rt::ScriptRegistry& scripts) {
    scripts.add("ExitSubPanel", [this](rt::Clip& panel) {
        // Held weakly so that the button's handler does not keep its own panel alive.
        std::weak_ptr<rt::Clip> weak = panel.weak_from_this();
        rt::Clip& no = panel.child("No");
        rt::Clip& yes = panel.child("Yes");
        no.on(rt::EventType::Click, "handleExitNo", [weak](rt::Event&) {
            if (auto p = weak.lock()) p->visible = false;
        });
        yes.on(rt::EventType::Click, "handleExitYes", [this](rt::Event&) { main_.runtime.app().quit(); });
        no.pressable = true;
        yes.pressable = true;
    });
}

}  // namespace shell
