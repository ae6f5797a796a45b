/*
 * Holds the named colours that the layout code shares, as compile-time constants.
 */
#pragma once

#include "runtime/art.h"

namespace shell::palette {

inline constexpr rt::Color kInk = rt::rgb(0x3a1f3d);
inline constexpr rt::Color kWhite = rt::rgb(0xffffff);
inline constexpr rt::Color kPink = rt::rgb(0xf48fb1);
inline constexpr rt::Color kDeepPink = rt::rgb(0xd81b60);
// Fills the whole 800 by 480 stage behind the intro, title, stage-choice and advert break screens,
// so a change here shows on all four.
inline constexpr rt::Color kBlush = rt::rgb(0xfde4ec);
inline constexpr rt::Color kLilac = rt::rgb(0xce93d8);
inline constexpr rt::Color kMint = rt::rgb(0x80cbc4);
inline constexpr rt::Color kGold = rt::rgb(0xffca28);
inline constexpr rt::Color kGrey = rt::rgb(0x9e9e9e);
inline constexpr rt::Color kDarkGrey = rt::rgb(0x616161);
inline constexpr rt::Color kGreen = rt::rgb(0x43a047);
inline constexpr rt::Color kRed = rt::rgb(0xe53935);
inline constexpr rt::Color kSky = rt::rgb(0x81d4fa);

}  // namespace shell::palette
