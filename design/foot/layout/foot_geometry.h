#pragma once

#include <array>

#include "runtime/geometry.h"

// Where the foot screen's clips stand. The foot clip stands at the stage origin, so its toe nails
// are in stage coordinates. Neighbouring toe nails lie closer than the HotSpot is wide, so one
// release can cover two of them; no tray comes over a toe nail.
namespace design::foot::geometry {

struct Box {
    rt::Point centre;
    double w, h;
};

inline constexpr std::array<Box, 5> kNails = {{
    {{210, 170}, 52, 58},
    {{268, 150}, 38, 44},
    {{318, 150}, 36, 42},
    {{365, 165}, 32, 38},
    {{408, 188}, 28, 34},
}};
// Each toe is an oval around its nail, this much wider and longer on each side and this far
// further down.
inline constexpr double kToeWiderThanNail = 9, kToeLongerThanNail = 24, kToeBelowNail = 14;
// Rings sit across the toe just below its nail, bands further down; in nail heights, as the
// thickness of each.
inline constexpr double kRingBelowNail = 0.75, kBandBelowNail = 1.2;
// Never lower than this share of the toe's half length below its middle: the big toe is short
// for its nail, and further down it would narrow to nothing.
inline constexpr double kLowestWornOnToe = 0.85;
inline constexpr double kRingThickness = 0.2, kBandThickness = 0.28;

inline constexpr rt::Point kCategoryTrayIn{673.45, 140.15};
// The CategoryTray's window, through which its strip shows.
inline constexpr double kTrayHalfWidth = 95, kTrayWindowTop = -80, kTrayWindowBottom = 265;
inline constexpr double kTrayOutX = 1000;
inline constexpr rt::Point kItemTrayIn{724.5, 316.6};
// The CategoryStrip's two ends: at the start p1 to p3 show, at the other end p4 to p6.
inline constexpr double kStripStartY = 531, kStripEndY = 62;
inline constexpr double kCategoryButtonH = 50, kCategoryButtonGap = 70;  // centre to centre
inline constexpr double kFirstCategoryButtonInTray = 18;
inline constexpr double kUpArrowInTray = -50, kDownArrowInTray = 225;

inline constexpr double kItemButtonSize = 72;
inline constexpr std::array<double, 2> kItemColumnsInTray = {-115, -5};
inline constexpr std::array<double, 3> kItemRowsInTray = {-146, -54, 38};
inline constexpr rt::Point kRefreshInTray{-140, -226};
inline constexpr rt::Point kCloseInTray{18, -226};

inline constexpr double kNextButtonX = 583.3, kNextButtonY = 444;
inline constexpr rt::Point kMenuButton{55, 32};

}  // namespace design::foot::geometry
