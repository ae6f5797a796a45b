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
    // An exit key (back, menu, home, or code 95) raises the exit panel; any other hides it.
    void raiseOrHideExitPanel(rt::Event& e);
    // Back in front, the frames and the sound run again; in the background they stop.
    void resume();
    void pause();

    // The exit panel's own script: its No and Yes buttons.
    void bindExitSubPanel(rt::ScriptRegistry& scripts);

private:
    MainClass& main_;
};

}  // namespace shell
