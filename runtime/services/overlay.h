#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"

namespace rt {

// Something a platform service draws above the stage (a simulated advert, a consent form),
// in stage coordinates, and that may take the pointer before the stage does.
class OverlaySource {
public:
    struct Box {
        Rect area;
        Color fill;
        std::string text;
    };
    virtual ~OverlaySource() = default;
    virtual std::vector<Box> overlays() const = 0;
    // True when the press landed on an overlay, which then keeps it from the stage.
    virtual bool pointerDown(Point p) = 0;
};

}  // namespace rt
