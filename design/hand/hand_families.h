/*
 * Holds the table from which the hand's trays, drops, record and replay take their names and
 * frames. ItemFamily's methods join an entry's prefixes with a kind from 1 to 6 and a nail from 1
 * to 5, so polish kind 2 on nail 3 is button `na2`, layer `gnailp3` and record field `nailvar8`.
 * The clip names must match the children that the hand's symbols place.
 */
#pragma once

#include <array>

#include "design/item_family.h"

namespace design::hand {

// The hand's five ItemFamilies in tray order (CategoryButtons `p1` to `p5`, ItemTray frames
// 1 to 5). Clip names are below the hand `bg2.handsmc`.
inline constexpr std::array<ItemFamily, 5> kHandFamilies = {{
    {.name = "polish",
     .buttonPrefix = "na",
     .pickUp = "npolishfun",
     .firstCursorFrame = 12,
     .shows = Shows::OnNails,
     .familyClip = "polish_mc",
     .kindClips = {"polish_mc.red_mc", "polish_mc.green_mc", "polish_mc.pink_mc", "polish_mc.blue_mc",
                   "polish_mc.lgreen_mc", "polish_mc.violet_mc"},
     .layerPrefixes = {"nailp", "gnailp", "pnailp", "bnailp", "lnailp", "vnailp"},
     .releasesItem = false,
     .recordField = "nailvar"},
    {.name = "sticker",
     .buttonPrefix = "sa",
     .pickUp = "stickerfun",
     .firstCursorFrame = 49,
     .shows = Shows::OnNails,
     .familyClip = "decs_mc",
     .kindClips = {"decs_mc.st_mc", "decs_mc.st1_mc", "decs_mc.st2_mc", "decs_mc.st3_mc", "decs_mc.st4_mc",
                   "decs_mc.st5_mc"},
     .layerPrefixes = {"stick", "stic", "stik", "stiy", "sw", "sc"},
     .releasesItem = true,
     .recordField = "decorvar"},
    {.name = "nail decor",
     .buttonPrefix = "nd",
     .pickUp = "ndecorfun",
     .firstCursorFrame = 55,
     .shows = Shows::OnNails,
     .kindClips = {"qw1_mc", "qw2_mc", "qw3_mc", "qw4_mc", "qw5_mc", "qw6_mc"},
     .layerPrefixes = {"dec", "decc", "dek", "des", "det", "dew"},
     .releasesItem = true,
     .recordField = "decor2var"},
    {.name = "ring",
     .buttonPrefix = "ri",
     .pickUp = "ringfun",
     .firstCursorFrame = 61,
     .shows = Shows::AsFigureClip,
     .figureClip = "rings_mc",
     .releasesItem = true,
     .recordField = "ring1var",
     .ghostPreview = true},
    {.name = "band",
     .buttonPrefix = "ba",
     .pickUp = "bandfun",
     .firstCursorFrame = 67,
     .shows = Shows::AsFigureClip,
     .figureClip = "bands_mc",
     .releasesItem = true,
     .recordField = "band1var",
     .ghostPreview = true},
}};

// These names are bound by index, so reordering the table without changing them would make them
// refer to other families.
inline constexpr const ItemFamily& kPolish = kHandFamilies[0];
inline constexpr const ItemFamily& kStickers = kHandFamilies[1];
// With no family clip, the six decor clips stand directly on the hand and are reset one by one
// through kindClips.
inline constexpr const ItemFamily& kNailDecor = kHandFamilies[2];
// One clip serves all six kinds: ring 4 is frame 5 of `rings_mc`, recorded as `ring1var4`.
inline constexpr const ItemFamily& kRings = kHandFamilies[3];
inline constexpr const ItemFamily& kBands = kHandFamilies[4];

}  // namespace design::hand
