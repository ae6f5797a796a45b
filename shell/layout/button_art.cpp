/*
 * Builds the shared pieces of the layout files: one-frame symbols, child placements and the shapes
 * of a labelled button with its shadow.
 */
#include "shell/layout/button_art.h"

#include "shell/layout/palette.h"

#include <utility>

namespace shell {

rt::Symbol stillSymbol(const std::string& name, std::vector<rt::Shape> shapes) {
    rt::Symbol s;
    s.name = name;
    s.art.push_back({1, 1, std::move(shapes)});
    return s;
}

rt::ChildPlacement place(const std::string& name, const std::string& symbol, double x, double y) {
    rt::ChildPlacement p;
    p.name = name, p.symbol = symbol, p.x = x, p.y = y;
    return p;
}

rt::ChildPlacement place(const std::string& name, const std::string& symbol, rt::Point at) {
    return place(name, symbol, at.x, at.y);
}

rt::Color shadowOf(rt::Color fill) {
    // The product is computed as int, so bright channels do not wrap: 255 becomes 765, then 153.
    auto darken = [](uint8_t v) { return uint8_t(v * 3 / 5); };
    return {darken(fill.r), darken(fill.g), darken(fill.b), 255};
}

// The shadow comes first so that the face covers all but its edge, 3 right and 4 down. A 200 by 80
// button has its face's corner at (-100, -40).
std::vector<rt::Shape> buttonArt(double w, double h, const std::string& text, rt::Color fill, double textSize,
                                 rt::Color ink) {
    return {
        rt::roundRect(-w / 2 + 3, -h / 2 + 4, w, h, h / 3, shadowOf(fill)),
        rt::withOutline(rt::roundRect(-w / 2, -h / 2, w, h, h / 3, fill), palette::kWhite, 3),
        rt::label(-w / 2, -h / 2, w, h, text, textSize, ink),
    };
}

}  // namespace shell
