/*
 * Keeps each symbol in a heap object of its own under its name.
 */
#include "runtime/symbol.h"

#include "runtime/clip_error.h"

namespace rt {

void SymbolLibrary::add(Symbol symbol) {
    if (has(symbol.name)) throw ClipError("symbol '" + symbol.name + "' is defined twice");
    // Copied first, because the call below moves `symbol`, its name included, into the heap
    // object.
    std::string name = symbol.name;
    symbols_.emplace(std::move(name), std::make_unique<Symbol>(std::move(symbol)));
}

const Symbol& SymbolLibrary::get(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) throw ClipError("no symbol '" + name + "'");
    return *it->second;
}

}  // namespace rt
