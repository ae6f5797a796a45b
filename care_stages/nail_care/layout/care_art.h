#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"
#include "runtime/symbol.h"
#include "shell/layout/button_art.h"

// Placeholder art of the care screens: the hand and foot, what the tools leave on them, and the
// builders of the clips whose art changes as they are rubbed.
namespace care_stages::nail_care::art {

inline constexpr rt::Color kSkin = rt::rgb(0xf5c6a5);
inline constexpr rt::Color kSkinShade = rt::rgb(0xdda07a);
inline constexpr rt::Color kShortNail = rt::rgb(0xf8bbd0);
inline constexpr rt::Color kLongNail = rt::rgb(0xfff8e1);
inline constexpr rt::Color kWater = rt::rgb(0x4fc3f7, 210);
inline constexpr rt::Color kFoam = rt::rgb(0xffffff, 230);
inline constexpr rt::Color kFoamEdge = rt::rgb(0x81d4fa);
inline constexpr rt::Color kCream = rt::rgb(0xfff3e0, 235);
inline constexpr rt::Color kPaste = rt::rgb(0x9ccc65, 220);
inline constexpr rt::Color kDust = rt::rgb(0x8d6e63);

// A box in the clip's own coordinates.
struct Area {
    double x, y, w, h;
};

// The ten tools as the ToolIcon and the ToolHint name them, the cream being the pedicure's
// eighth too.
struct ToolLook {
    const char* name;
    std::array<const char*, 2> hint;  // two lines; "%s" stands for "hand" or "foot"
    rt::Color colour;
};
extern const std::array<ToolLook, 10> kToolLooks;

// Art spans from `first` to `last` in `stages` even steps; `draw` gets each step's progress,
// from just above 0 to 1.
std::vector<rt::ArtSpan> staged(int first, int last, int stages,
                                const std::function<std::vector<rt::Shape>(double)>& draw);
// The clip's constant hit area: never drawn, never under the pointer, always in its bounds.
rt::Shape hitArea(const Area& area);
// Where a ScrubClip or PasteClip takes the HotSpot (`area`) and where its drops, foam or cream
// may lie: on the skin, the shapes of the hand or foot, wholly.
struct Patch {
    Area area;
    std::vector<rt::Shape> skin;
};
// `count` small shapes spread evenly over the patch, each made by `make` at its centre; a spot
// that would stand off the skin is left out and the next one taken, so each count's spots are
// the first ones of a larger count.
std::vector<rt::Shape> scatter(const Patch& patch, int count, const std::function<rt::Shape(rt::Point)>& make);

// ScrubClips: their art over the patch through each frame range that a tool rubs.
// Water on frames 2 to 240, dried away by the towel from 241 to `frames`.
rt::Symbol waterClip(const std::string& name, int frames, const Patch& patch);
// Soap foam on frames 2 to 240, rinsed away from 241 to `frames`.
rt::Symbol soapClip(const std::string& name, int frames, const Patch& patch);
// Cream on frames 2 to 240, rinsed away from 241 to its rest frame 450.
rt::Symbol creamClip(const std::string& name, const Patch& patch);
// The scrub paste spreading over frames 2 to 32.
rt::Symbol pasteClip(const std::string& name, const Patch& patch);
// The shine that the rinse after the cream brings, over 240 frames: soft gleams on the skin only.
rt::Symbol glowClip(const std::string& name, const Patch& patch);
// A DustClip: a rough nail edge filed smooth over 30 frames, a gleam on the last.
rt::Symbol dustClip(const std::string& name, double nailWidth);
// A long nail that the cutter trims (hiding it shows the short nail under it).
rt::Symbol longNail(const std::string& name, double w, double h);
// A CutMarker: a dashed ring round a long nail.
rt::Symbol cutMarker(const std::string& name);
// A ToolHint: frame n tells what to do with tool n on the hand or foot.
rt::Symbol toolHint(const std::string& name, const char* body);
// The five nails of a hand or foot, in the body's own coordinates.
struct NailSpot {
    rt::Point at;
    double width;
};
// Their clips, named by `prefix` ("Hand", "Foot"): the long nails `<prefix>Nails` (the body's
// `nails`), the DustClips `<prefix>Dust` (its `dustnail`) and the CutMarker holder
// `<prefix>CutMarkers`, a root clip over the body standing at `body`.
void defineNails(rt::SymbolLibrary& symbols, const std::string& prefix, rt::Point body,
                 const std::array<NailSpot, 5>& nails, const std::array<const char*, 5>& dustClasses,
                 double longNailHeight);
// A screen's backdrop with its title, and under it what the player does first.
rt::Symbol room(const std::string& name, rt::Color wall, rt::Color floor, const std::string& title);
// A container that only holds its children.
rt::Symbol holder(const std::string& name, std::vector<rt::ChildPlacement> children, const std::string& script = "");
using shell::place;

}  // namespace care_stages::nail_care::art
