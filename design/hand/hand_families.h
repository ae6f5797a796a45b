#pragma once

#include <array>

#include "design/item_family.h"

namespace design::hand {

// The hand's five ItemFamilies in tray order (CategoryButtons `p1` to `p5`, ItemTray frames
// 1 to 5). Clip names are below the hand `bg2.handsmc`.
inline constexpr std::array<ItemFamily, 5> kHandFamilies = {{
    {"polish", "na", "npolishfun", 12, Shows::OnNails, "polish_mc",
     {"polish_mc.red_mc", "polish_mc.green_mc", "polish_mc.pink_mc", "polish_mc.blue_mc", "polish_mc.lgreen_mc",
      "polish_mc.violet_mc"},
     {"nailp", "gnailp", "pnailp", "bnailp", "lnailp", "vnailp"}, false, "nailvar", false, false},
    {"sticker", "sa", "stickerfun", 49, Shows::OnNails, "decs_mc",
     {"decs_mc.st_mc", "decs_mc.st1_mc", "decs_mc.st2_mc", "decs_mc.st3_mc", "decs_mc.st4_mc", "decs_mc.st5_mc"},
     {"stick", "stic", "stik", "stiy", "sw", "sc"}, true, "decorvar", false, false},
    {"nail decor", "nd", "ndecorfun", 55, Shows::OnNails, "",
     {"qw1_mc", "qw2_mc", "qw3_mc", "qw4_mc", "qw5_mc", "qw6_mc"},
     {"dec", "decc", "dek", "des", "det", "dew"}, true, "decor2var", false, false},
    {"ring", "ri", "ringfun", 61, Shows::AsFigureClip, "",
     {"rings_mc", "rings_mc", "rings_mc", "rings_mc", "rings_mc", "rings_mc"},
     {"", "", "", "", "", ""}, true, "ring1var", true, false},
    {"band", "ba", "bandfun", 67, Shows::AsFigureClip, "",
     {"bands_mc", "bands_mc", "bands_mc", "bands_mc", "bands_mc", "bands_mc"},
     {"", "", "", "", "", ""}, true, "band1var", true, false},
}};

inline constexpr const ItemFamily& kPolish = kHandFamilies[0];
inline constexpr const ItemFamily& kStickers = kHandFamilies[1];
inline constexpr const ItemFamily& kNailDecor = kHandFamilies[2];
inline constexpr const ItemFamily& kRings = kHandFamilies[3];
inline constexpr const ItemFamily& kBands = kHandFamilies[4];

}  // namespace design::hand
