#pragma once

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

}  // namespace shell
