/*
 * Draws the stage's items as plain lists of shapes, computed from position, scale and colour, with
 * no state kept between calls. Order in a list matters: labels, liquid and shine come after the
 * body or glass they lie on. Item offsets are written for scale 1 and multiplied by the scale,
 * while outline widths stay fixed.
 */
#include "care_stages/polish_mixing/layout/item_art.h"

#include <algorithm>

#include "shell/layout/palette.h"

namespace care_stages::mixing::art {

using namespace shell::palette;

namespace {
// The jar's inside, at scale 1, around its centre.
constexpr double kJarInsideLeft = -44, kJarInsideWidth = 88, kJarInsideBottom = 64, kJarInsideHeight = 118;
}  // namespace

rt::Color blend(rt::Color a, rt::Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Adding 0.5 rounds to the nearest value instead of cutting down: 0 to 255 at 0.25 gives
    // 63.75, stored as 64. The clamp above keeps each result between its two inputs, so it fits a
    // byte.
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(x + (y - x) * t + 0.5); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

rt::Shape arrow(double x, double y, double dx, double dy) {
    constexpr double kLength = 46, kHead = 20, kHalfHead = 17, kHalfShaft = 7;
    // Measures back from the tip, then sideways. With (dx, dy) = (0, 1), at(20, 17) is (x - 17, y
    // - 20), so the head lies above a tip that points down. The direction must have length 1, or
    // the arrow changes size.
    auto at = [&](double along, double across) {
        return rt::Point{x - dx * along - dy * across, y - dy * along + dx * across};
    };
    return rt::decoration(
        rt::withOutline(rt::polygon({at(0, 0), at(kHead, kHalfHead), at(kHead, kHalfShaft), at(kLength, kHalfShaft),
                                     at(kLength, -kHalfShaft), at(kHead, -kHalfShaft), at(kHead, -kHalfHead)},
                                    kGold),
                        kDeepPink, 3));
}

void append(std::vector<rt::Shape>& to, const std::vector<rt::Shape>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

std::vector<rt::Shape> ingredient(const Named& item, double cx, double cy, double s) {
    return {
        rt::roundRect(cx - 9 * s, cy - 38 * s, 18 * s, 14 * s, 3 * s, kDarkGrey),
        rt::withOutline(rt::roundRect(cx - 24 * s, cy - 26 * s, 48 * s, 64 * s, 12 * s, item.colour), kInk, 2),
        rt::roundRect(cx - 22 * s, cy - 6 * s, 44 * s, 20 * s, 4 * s, kWhite),
        rt::label(cx - 22 * s, cy - 6 * s, 44 * s, 20 * s, item.name, 8 * s, kInk),
    };
}

std::vector<rt::Shape> polishBottle(rt::Color colour, bool filled, double cx, double cy, double s) {
    return {
        rt::roundRect(cx - 7 * s, cy - 30 * s, 14 * s, 16 * s, 3 * s, filled ? kInk : colour),
        rt::rect(cx - 5 * s, cy - 15 * s, 10 * s, 6 * s, kGlass),
        rt::withOutline(rt::roundRect(cx - 14 * s, cy - 10 * s, 28 * s, 36 * s, 8 * s, filled ? colour : kGlass),
                        kWhite, 2),
        rt::decoration(rt::rect(cx - 9 * s, cy - 6 * s, 4 * s, 22 * s, rt::rgb(0xffffff, 110))),
    };
}

rt::Shape jarLiquid(double cx, double cy, double s, double level, rt::Color fill) {
    // The bottom edge stays put and only the surface moves: level 0.5 at scale 1 gives a height of
    // 59 and a surface at cy + 5.
    double h = kJarInsideHeight * std::clamp(level, 0.0, 1.0) * s;
    return rt::decoration(
        rt::roundRect(cx + kJarInsideLeft * s, cy + kJarInsideBottom * s - h, kJarInsideWidth * s, h, 10 * s, fill));
}

std::vector<rt::Shape> jar(double cx, double cy, double s, double level, rt::Color fill) {
    std::vector<rt::Shape> shapes = {
        rt::withOutline(rt::rect(cx - 36 * s, cy - 76 * s, 72 * s, 18 * s, kGlass), kWhite, 2),
        rt::withOutline(rt::roundRect(cx - 50 * s, cy - 60 * s, 100 * s, 130 * s, 18 * s, kGlass), kWhite, 3),
    };
    if (level > 0) shapes.push_back(jarLiquid(cx, cy, s, level, fill));
    shapes.push_back(rt::decoration(rt::rect(cx - 38 * s, cy - 50 * s, 8 * s, 90 * s, rt::rgb(0xffffff, 120))));
    return shapes;
}

}  // namespace care_stages::mixing::art
