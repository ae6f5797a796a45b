/*
 * Holds the constant rows from which the foot screen is built and played. The layout turns each
 * row into a tray page, item buttons and KindClips, while Studio expands it into 30 DropRules, one
 * for each of six kinds on five nails. Row order is shared state: kKindClasses, kFootLooks, the
 * tray captions, the item tray's frames and the stacking order in foot() all go by row index, and
 * releaseOverItem() takes the first row as polish. Moving a row means moving its partners too.
 */
#pragma once

#include <array>

#include "design/item_family.h"

// The foot's six ItemFamilies as rows: its tray pages, pick-ups, DropRules, KindClips and
// DesignLayers are all made from these, so that their names cannot drift apart.
namespace design::foot {

// Kinds take consecutive cursor frames from firstCursorFrame: sticker 2 is 18 + 1 = 19. The ranges
// must not overlap, because a DropRule recognises the held item by that frame alone; 36 belongs to
// no kind. The RuleChanges in foot_studio.cpp repeat some of these numbers and must follow them.
// Within a row the kindClips share the part before the dot, since the family's clip name is read
// from kind 1. A layer prefix plus nail number, such as red3, also names a symbol, so prefixes
// stay distinct across all rows. Polish is not released by a drop, so one pick-up can paint
// several nails.
inline constexpr std::array<ItemFamily, 6> kFootFamilies = {{
    {.name = "polish",
     .buttonPrefix = "nai",
     .pickUp = "npolishfunn1",
     .firstCursorFrame = 12,
     .shows = Shows::OnNails,
     .kindClips = {"nailpolish_mc.reds_mc", "nailpolish_mc.greens_mc", "nailpolish_mc.pinks_mc",
                   "nailpolish_mc.blues_mc", "nailpolish_mc.lgreens_mc", "nailpolish_mc.violets_mc"},
     .layerPrefixes = {"red", "green", "pink", "blue", "lgreen", "violet"},
     .releasesItem = false},
    {.name = "sticker",
     .buttonPrefix = "sa",
     .pickUp = "stickerfunn",
     .firstCursorFrame = 18,
     .shows = Shows::OnNails,
     .kindClips = {"decoration1_mc.fdec_mc1", "decoration1_mc.fdec_mc2", "decoration1_mc.fdec_mc3",
                   "decoration1_mc.fdec_mc4", "decoration1_mc.fdec_mc5", "decoration1_mc.fdec_mc6"},
     .layerPrefixes = {"fdesign", "sdesign", "tdesign", "fodesign", "fidesign", "sidesign"},
     .releasesItem = true,
     .tracesPick = true},
    {.name = "nail decor",
     .buttonPrefix = "nd",
     .pickUp = "ndecorfunn",
     .firstCursorFrame = 24,
     .shows = Shows::OnNails,
     .kindClips = {"decoration2_mc.sdec_mc1", "decoration2_mc.sdec_mc2", "decoration2_mc.sdec_mc3",
                   "decoration2_mc.sdec_mc4", "decoration2_mc.sdec_mc5", "decoration2_mc.sdec_mc6"},
     .layerPrefixes = {"fdes", "sdes", "tdes", "fodes", "fides", "sides"},
     .releasesItem = true},
    {.name = "ring",
     .buttonPrefix = "ri",
     .pickUp = "ringfunn",
     .firstCursorFrame = 30,
     .shows = Shows::OnNails,
     .kindClips = {"decoration3_mc.tdec_mc1", "decoration3_mc.tdec_mc2", "decoration3_mc.tdec_mc3",
                   "decoration3_mc.tdec_mc4", "decoration3_mc.tdec_mc5", "decoration3_mc.tdec_mc6"},
     .layerPrefixes = {"fde", "sde", "tde", "fode", "fide", "side"},
     .releasesItem = true},
    {.name = "band",
     .buttonPrefix = "ba",
     .pickUp = "bandfunn",
     .firstCursorFrame = 37,
     .shows = Shows::OnNails,
     .kindClips = {"decoration4_mc.fodec_mc1", "decoration4_mc.fodec_mc2", "decoration4_mc.fodec_mc3",
                   "decoration4_mc.fodec_mc4", "decoration4_mc.fodec_mc5", "decoration4_mc.fodec_mc6"},
     .layerPrefixes = {"fd", "sd", "td", "fod", "fid", "sid"},
     .releasesItem = true},
    {.name = "LastDecor",
     .buttonPrefix = "ss",
     .pickUp = "lastdec1",
     .firstCursorFrame = 43,
     .shows = Shows::OnNails,
     .kindClips = {"decoration5_mc.dec5_mc1", "decoration5_mc.dec5_mc2", "decoration5_mc.dec5_mc3",
                   "decoration5_mc.dec5_mc4", "decoration5_mc.dec5_mc5", "decoration5_mc.dec5_mc6"},
     .layerPrefixes = {"fdesi", "sdesi", "tdesi", "fodesi", "fidesi", "sidesi"},
     .releasesItem = true},
}};

// The KindClips' symbols, by family and kind, in the order of the rows above.
inline constexpr std::array<std::array<const char*, kKinds>, 6> kKindClasses = {{
    {"Group3_1262", "Group5_1256", "Group4_1250", "Group8_1244", "Group7_1238", "Group6_1232"},
    {"Group40_1269", "Group39_1274", "Group38_1279", "Group37_1289", "Group36_1284", "Group35_1294"},
    {"Group10_1300", "Group11_1305", "Group13_1310", "Group14_1315", "Group15_1320", "Group9_1325"},
    {"Group17_1331", "Group18_1336", "Group19_1341", "Group20_1346", "Group21_1351", "Group22_1356"},
    {"Group23_1362", "Group24_1367", "Group25_1373", "Group26_1379", "Group27_1385", "Group28_1391"},
    {"Group29_1398", "Group30_1403", "Group31_1408", "Group32_1413", "Group33_1418", "Group34_1423"},
}};

}  // namespace design::foot
