#pragma once

#include <vector>

#include "design/studio.h"
#include "shell/main_class.h"
#include "shell/screen.h"

namespace design::hand {

// The hand design screen, "level3": five finger nails decorated from the trays, one ring and
// one band on the hand. What it shares with the foot is the Studio, driven by the hand's tables.
class HandDesignStudio : public shell::Screen {
public:
    explicit HandDesignStudio(shell::MainClass& main);

    void defineSymbols(rt::SymbolLibrary& symbols) override;
    void bindScripts(rt::ScriptRegistry& scripts) override;
    std::vector<rt::ChildPlacement> rootChildren() const override;
    void enter() override;

    // Every polish colour in use with no layer shown, so KindExclusion covers every colour.
    void hideEveryPolishLayer();
    // The refresh button: the pointer coming onto it puts the held item down; a press takes
    // everything off the hand.
    void putDownOverRefresh();
    void takeEverythingOff();
    // The FinishExit (NextButton) and its step 1000 ms later; the MenuExit.
    void finishExit();
    void leaveAfterFinish();
    void menuExit();
    // DesignReplay, the frame-1 action of a ResultHand.
    void designReplay(rt::Clip& resultHand);

private:
    void removeStageHandlers();

    shell::MainClass& main_;
    Studio studio_;
};

}  // namespace design::hand
