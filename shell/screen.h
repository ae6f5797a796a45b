#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/scripts.h"
#include "runtime/symbol.h"
#include "shell/field_table.h"

namespace shell {

// One level screen's own code: its symbols and clip scripts, the clips it puts on its root
// frame, the own part of its ScreenEntry and the fields it publishes.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void defineSymbols(rt::SymbolLibrary& symbols) = 0;
    virtual void bindScripts(rt::ScriptRegistry& scripts) = 0;
    // Placements on the root; the root frame's span is set by the caller.
    virtual std::vector<rt::ChildPlacement> rootChildren() const = 0;
    // The screen's own part of its ScreenEntry.
    virtual void enter() = 0;
    virtual void publishFields(FieldTable&) {}
};

class MainClass;

// The level screens by their root label ("level1" to "level5"), each made once per game.
using LevelScreens = std::map<std::string, std::unique_ptr<Screen>>;
// Makes one game's level screens; the composition root hands it to the shell, which includes no
// stage or studio of its own.
using LevelScreenFactory = std::function<LevelScreens(MainClass&)>;

}  // namespace shell
