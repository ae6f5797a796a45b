#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/scripts.h"
#include "runtime/symbol.h"

namespace design {

inline constexpr const char* kKindClipScript = "KindClip";
inline constexpr const char* kNailMarkerScript = "NailMarker";

// The scripts both design screens' clips use:
// - KindClip (parameter `prefix`): arriving on frame 2, it hides its five DesignLayers, the
//   children named by the prefix and 1 to 5; frame 1 shows none of them.
// - NailMarker: arriving on frame n + 1, it plays its marker animation `str` from frame 2.
void bindDesignScripts(rt::ScriptRegistry& scripts);

// A KindClip of two frames whose DesignLayers (prefix and nail number) stand on frame 2 only;
// `layers` are their symbols, nails 1 to 5. `extra` children stand hidden beside them.
rt::Symbol kindClipSymbol(const std::string& name, const std::string& prefix,
                          const std::array<std::string, 5>& layers, const std::vector<rt::ChildPlacement>& extra = {});

// The NailMarker `stt`: frame 1 marks nothing, frame n + 1 shows `str` at nail n's centre
// (stage coordinates: the marker stands at the root's origin). `markerSymbol` is `str`'s symbol.
rt::Symbol nailMarkerSymbol(const std::string& name, const std::array<rt::Point, 5>& nails,
                            const std::string& markerSymbol);

}  // namespace design
