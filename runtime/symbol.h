#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/art.h"

namespace rt {

// Where a child instance stands on its parent's timeline and how it starts.
struct ChildPlacement {
    std::string name;
    std::string symbol;
    int first = 1;
    int last = 1 << 30;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    bool pointerEnabled = true;
    bool childrenPointerEnabled = true;
    bool pointerTransparent = false;  // neither it nor anything inside ever takes the pointer
};

// An immutable clip definition; instances are made from it by the runtime.
struct Symbol {
    std::string name;
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<ArtSpan> art;
    std::vector<ChildPlacement> children;
    std::string script;                        // bound on every new instance, "" for none
    std::map<std::string, std::string> params;  // read by the script's binder
    bool autoplay = false;
};

// All symbols of a game, by name.
class SymbolLibrary {
public:
    // A name is defined once: live clips keep the address of their symbol, so a second
    // definition of a name is refused with ClipError and the first stays.
    void add(Symbol symbol);
    const Symbol& get(const std::string& name) const;  // throws ClipError
    bool has(const std::string& name) const { return symbols_.count(name) != 0; }

private:
    std::unordered_map<std::string, std::unique_ptr<Symbol>> symbols_;
};

}  // namespace rt
