#pragma once

#include <vector>

#include "design/studio.h"
#include "shell/main_class.h"
#include "shell/screen.h"

namespace design::foot {

// The foot design studio, screen "level5": six families of items dropped on five toe nails, on
// the trays, pick-ups, DropTable and cursor guard that both studios share. Everything it shows
// lives in its clips; nothing of the design is recorded.
class FootDesignStudio : public shell::Screen {
public:
    explicit FootDesignStudio(shell::MainClass& main);

    void defineSymbols(rt::SymbolLibrary& symbols) override;
    void bindScripts(rt::ScriptRegistry& scripts) override;
    std::vector<rt::ChildPlacement> rootChildren() const override;
    void enter() override;

    // Refresh: every KindClip in use goes back to frame 1 and the NailMarker with them; what is
    // held stays held.
    void takeEverythingOff(rt::Event& e);
    // Next, the FinishExit: the trays and the NextButton leave, and 1000 ms later the frame
    // becomes the ClosingScreen.
    void finishExit(rt::Event& e);
    // The MenuExit: straight back to the LevelSelectScreen.
    void menuExit(rt::Event& e);

private:
    // The handlers both exits remove.
    void removePlayHandlers();
    rt::Clip& clip(const std::string& path) const { return main_.at(path); }

    shell::MainClass& main_;
    Studio studio_;
};

}  // namespace design::foot
