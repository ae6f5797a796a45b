#pragma once

#include "runtime/event.h"
#include "runtime/scripts.h"

namespace shell {

class MainClass;

// The device keys with the exit panel, and the application's activate and deactivate notices.
class DeviceKeys {
public:
    explicit DeviceKeys(MainClass& main) : main_(main) {}

    static constexpr int kExitKeyCode = 95;

    void registerHandlers();
    void fl_OptionsMenuHandler(rt::Event& e);
    void activateListener();
    void deactivateListener();

    // The exit panel's own script: its No and Yes buttons.
    void bindExitSubPanel(rt::ScriptRegistry& scripts);

private:
    MainClass& main_;
};

}  // namespace shell
