/*
 * Builds the symbols whose art shows what each tool leaves on a hand or foot, along with the
 * nails, their cut markers, the hint cards and the backdrop. The rubbed clips share one route:
 * clipOf sets up the frames and a constant hit area, staged cuts a frame range into steps, and
 * scatter turns each step's progress into small shapes that lie on the skin. Frames stand for
 * progress, so moving a clip along its frames wets, foams, dries or files without any drawing code
 * running. The builders keep no state between calls; defineNails alone writes to a symbol library,
 * and the others return a symbol for the caller to add.
 */
#include "care_stages/nail_care/layout/care_art.h"

#include <algorithm>
#include <cmath>

#include "care_stages/nail_care/layout/care_layout.h"
#include "shell/layout/palette.h"

namespace care_stages::nail_care::art {

namespace {

using namespace shell::palette;

// The last frame of the first rubbing for water, soap and cream; their second phase starts one
// frame later. The foot's kMeterMoves rest on the same number: 239 moves lead from frame 1 to 240,
// and 209 more to 449, so change them together.
constexpr int kRubbedUntil = 240;
constexpr int kCreamRest = 450;
constexpr int kPasteFrames = 32;
constexpr int kGlowFrames = 240;
constexpr int kMaxSpots = 18;
// How many places scatter tries for each spot it needs before it gives up on the rest.
constexpr int kSpotTries = 12;

// The hit area goes in first and spans every frame, so the clip keeps its bounds on frame 1 and on
// stages with no spots. The script takes the clip's own name, so renaming a clip also changes
// which script it asks for.
rt::Symbol clipOf(const std::string& name, int frames, const Area& area) {
    rt::Symbol s;
    s.name = name;
    s.frames = frames;
    s.script = name;
    s.art.push_back({1, frames, {hitArea(area)}});
    return s;
}

void addSpans(rt::Symbol& s, std::vector<rt::ArtSpan> spans) {
    for (rt::ArtSpan& span : spans) s.art.push_back(std::move(span));
}

// Rounds to the nearest whole spot: a share of 1/16 gives 1.125 and so 1 spot, a full share gives
// 18, and 0 gives none.
int spots(double share) { return int(std::lround(kMaxSpots * share)); }

rt::Shape drop(rt::Point p) { return rt::decoration(rt::ellipse(p.x, p.y, 5, 7, kWater)); }
rt::Shape bubble(rt::Point p) {
    return rt::decoration(rt::withOutline(rt::ellipse(p.x, p.y, 9, 9, kFoam), kFoamEdge, 1));
}
// A four-pointed twinkle: the skin shines, and nothing reads as cream left behind.
rt::Shape gleam(rt::Point p) {
    std::vector<rt::Point> star;
    for (int k = 0; k < 8; ++k) {
        // Even corners reach out 8 and odd ones only 2.8, which puts the four long points on the
        // axes and the notches on the diagonals.
        double r = k % 2 == 0 ? 8 : 2.8, a = k * 3.14159265 / 4;
        star.push_back({p.x + r * std::cos(a), p.y + r * std::sin(a)});
    }
    return rt::decoration(rt::polygon(star, rt::rgb(0xffffff, 220)));
}
rt::Shape blob(rt::Point p, rt::Color colour) { return rt::decoration(rt::ellipse(p.x, p.y, 12, 8, colour)); }

}  // namespace

// Tool n stands at index n - 1. The hint frames, the tool cards and the meters all look tools up
// by that position, so the order here must stay the order of use.
const std::array<ToolLook, 10> kToolLooks = {{
    {"Water", {"Rub the water", "over the %s"}, rt::rgb(0x0288d1)},
    {"Scrub paste", {"Drop the paste", "on the %s"}, rt::rgb(0x689f38)},
    {"Soap", {"Rub the soap", "over the %s"}, rt::rgb(0xd81b60)},
    {"Rinse", {"Rinse the soap", "off the %s"}, rt::rgb(0x0277bd)},
    {"Towel", {"Dry the %s", "with the towel"}, rt::rgb(0xe65100)},
    {"Cutter", {"Drop the cutter", "on each ring"}, rt::rgb(0x546e7a)},
    {"File", {"Rub the file over", "every nail"}, rt::rgb(0x795548)},
    {"Cream", {"Rub the cream", "into the %s"}, rt::rgb(0xad1457)},
    {"Rinse", {"Rinse the", "cream off"}, rt::rgb(0x0277bd)},
    {"Towel", {"Dry the %s", "once more"}, rt::rgb(0xe65100)},
}};

// Integer arithmetic makes each step begin right after the one before it, with no gap or overlap,
// and the last one end on `last`. Frames 2 to 240 in 16 steps give 2 to 15, then 16 to 30, and so
// on. With more stages than frames some steps are empty and are skipped, but the final one, with
// progress 1, is kept whenever the range holds a frame.
std::vector<rt::ArtSpan> staged(int first, int last, int stages,
                                const std::function<std::vector<rt::Shape>(double)>& draw) {
    std::vector<rt::ArtSpan> spans;
    int length = last - first + 1;
    for (int k = 0; k < stages; ++k) {
        int from = first + length * k / stages, to = first + length * (k + 1) / stages - 1;
        if (to < from) continue;
        spans.push_back({from, to, draw(double(k + 1) / stages)});
    }
    return spans;
}

rt::Shape hitArea(const Area& a) { return rt::decoration(rt::rect(a.x, a.y, a.w, a.h, rt::rgb(0xffffff, 0))); }

// Candidate k depends only on k and the area, not on `count`, so a growing count adds spots
// without moving earlier ones, and a shrinking count takes the latest away first. A count of 0
// returns at once. Fewer than `count` shapes come back when the tries run out, at most 12 * (count
// + 1) of them.
std::vector<rt::Shape> scatter(const Patch& patch, int count, const std::function<rt::Shape(rt::Point)>& make) {
    const Area& a = patch.area;
    // An empty skin accepts every point, as the filing dust needs. Otherwise one shape holding the
    // point is enough, so a spot may straddle two overlapping parts such as a toe and the sole.
    auto onSkin = [&](rt::Point p) {
        return patch.skin.empty() ||
               std::any_of(patch.skin.begin(), patch.skin.end(), [p](const rt::Shape& s) { return s.contains(p); });
    };
    // Every point of a grid over the spot that the spot covers, its box's middle lines too, is on
    // the skin: no part of a spot reaches over an edge or into the gap between two fingers.
    auto wholly = [&](const rt::Shape& spot) {
        constexpr int kSteps = 6;
        rt::Rect b = spot.box();
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j) {
                rt::Point p{b.left + b.width() * i / kSteps, b.top + b.height() * j / kSteps};
                // The middle lines meet the tips of a round spot, where the outline touches its
                // box, so the tips are tested whatever `contains` says about a point right on the
                // edge.
                bool covered = spot.contains(p) || i == kSteps / 2 || j == kSteps / 2;
                if (covered && !onSkin(p)) return false;
            }
        return true;
    };
    std::vector<rt::Shape> shapes;
    for (int k = 0; int(shapes.size()) < count && k < kSpotTries * (count + 1); ++k) {
        // An even spread that looks loose: the golden ratio's steps across, a third's down.
        double u = std::fmod(0.31 + k * 0.618034, 1.0), v = std::fmod(0.17 + k * 0.381966 + k / 7.0, 1.0);
        // Centres keep 10 clear of the box's sides, so an area needs sides over 20 for any spread.
        // On the foot's front area, x -110 and width 220, the first candidate has u = 0.31 and
        // lands at x = -38.
        rt::Shape spot = make({a.x + 10 + u * (a.w - 20), a.y + 10 + v * (a.h - 20)});
        if (wholly(spot)) shapes.push_back(spot);
    }
    return shapes;
}

rt::Symbol waterClip(const std::string& name, int frames, const Patch& patch) {
    rt::Symbol s = clipOf(name, frames, patch.area);
    addSpans(s, staged(2, kRubbedUntil, 16, [&](double t) { return scatter(patch, spots(t), drop); }));
    // Progress still rises here, so 1 - t thins the drops from 17 on the first step to none on the
    // last. With 449 frames the skin is already clear from frame 436.
    addSpans(s, staged(kRubbedUntil + 1, frames, 16, [&](double t) { return scatter(patch, spots(1 - t), drop); }));
    return s;
}

rt::Symbol soapClip(const std::string& name, int frames, const Patch& patch) {
    rt::Symbol s = clipOf(name, frames, patch.area);
    addSpans(s, staged(2, kRubbedUntil, 16, [&](double t) { return scatter(patch, spots(t), bubble); }));
    // The share 2t(1 - t) peaks at one half, giving 9 drops midway, and falls back to 0, so both
    // foam and water are gone on the last step.
    addSpans(s, staged(kRubbedUntil + 1, frames, 16, [&](double t) {
                 std::vector<rt::Shape> shapes = scatter(patch, spots(1 - t), bubble);
                 // The rinse water comes and runs off.
                 for (rt::Shape& d : scatter(patch, spots(2 * t * (1 - t)), drop)) shapes.push_back(d);
                 return shapes;
             }));
    return s;
}

rt::Symbol creamClip(const std::string& name, const Patch& patch) {
    rt::Symbol s = clipOf(name, kCreamRest, patch.area);
    auto cream = [](rt::Point p) { return blob(p, kCream); };
    addSpans(s, staged(2, kRubbedUntil, 16, [&](double t) { return scatter(patch, spots(t), cream); }));
    addSpans(s, staged(kRubbedUntil + 1, kCreamRest, 12,
                       [&](double t) { return scatter(patch, spots(1 - t), cream); }));
    return s;
}

rt::Symbol pasteClip(const std::string& name, const Patch& patch) {
    rt::Symbol s = clipOf(name, kPasteFrames, patch.area);
    auto paste = [](rt::Point p) { return blob(p, kPaste); };
    // Nothing takes the paste away within this clip: it reaches 18 spots on frame 29 and keeps
    // them to the last frame.
    addSpans(s, staged(2, kPasteFrames, 10, [&](double t) { return scatter(patch, spots(t), paste); }));
    return s;
}

rt::Symbol glowClip(const std::string& name, const Patch& patch) {
    rt::Symbol s = clipOf(name, kGlowFrames, patch.area);
    s.script.clear();  // it is only stepped along
    addSpans(s, staged(2, kGlowFrames, 12, [&](double t) { return scatter(patch, spots(t), gleam); }));
    return s;
}

rt::Symbol dustClip(const std::string& name, double nailWidth) {
    const Area area{-nailWidth / 2, -nailWidth / 2, nailWidth, nailWidth};
    rt::Symbol s = clipOf(name, kDustDoneFrame, area);
    addSpans(s, staged(1, kDustDoneFrame - 1, 6, [&](double t) {
                 // The edge fades as filing goes on: alpha falls from 205 on the first step to 22
                 // on the last. Taking t from 1.1 and not from 1 keeps a trace of it until the
                 // done frame replaces it.
                 std::vector<rt::Shape> rough = {rt::decoration(rt::polygon(
                     {{area.x, area.y + 6}, {area.x + nailWidth * 0.25, area.y}, {area.x + nailWidth * 0.5, area.y + 6},
                      {area.x + nailWidth * 0.75, area.y}, {area.x + nailWidth, area.y + 6}},
                     rt::rgb(0xffffff, uint8_t(220 * (1.1 - t)))))};
                 for (rt::Shape& speck : scatter({area, {}}, spots(t) / 3, [](rt::Point p) {
                          return rt::decoration(rt::ellipse(p.x, p.y, 2, 2, kDust));
                      }))
                     rough.push_back(speck);
                 return rough;
             }));
    s.art.push_back({kDustDoneFrame, kDustDoneFrame, {rt::decoration(rt::ellipse(0, -2, nailWidth * 0.2, 3, kWhite))}});
    return s;
}

// The origin is the nail's spot on the finger or toe: the shape rises h above it and reaches 6
// below, so its middle lies (h - 6) / 2 above the origin. defineNails relies on that to centre the
// cut marker.
rt::Symbol longNail(const std::string& name, double w, double h) {
    rt::Symbol s;
    s.name = name;
    rt::Shape nail = rt::withOutline(rt::roundRect(-w / 2, -h, w, h + 6, w / 2, kLongNail), kSkinShade, 1);
    s.art.push_back({1, 1, {rt::decoration(nail)}});
    return s;
}

rt::Symbol cutMarker(const std::string& name) {
    rt::Symbol s;
    s.name = name;
    std::vector<rt::Shape> ring = {hitArea({-14, -14, 28, 28})};
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159265 / 4;
        ring.push_back(rt::decoration(rt::ellipse(13 * std::cos(a), 13 * std::sin(a), 2.5, 2.5, kDeepPink)));
    }
    s.art.push_back({1, 1, ring});
    return s;
}

rt::Symbol toolHint(const std::string& name, const char* body) {
    rt::Symbol s;
    s.name = name;
    s.frames = int(kToolLooks.size());
    s.script = name;
    for (int n = 1; n <= s.frames; ++n) {
        const ToolLook& look = kToolLooks[size_t(n - 1)];
        std::vector<rt::Shape> card = {
            rt::decoration(rt::withOutline(rt::roundRect(-82, -90, 164, 180, 20, kWhite), look.colour, 4)),
            rt::label(-82, -84, 164, 30, "Step " + std::to_string(n) + " of 10", 16, kDeepPink),
            rt::label(-82, -50, 164, 40, look.name, 24, look.colour),
        };
        double y = 4;
        // Each line is copied into a string of its own, so filling in the body part leaves the
        // shared table untouched. Lines without "%s" stay as they are, and only the first one in a
        // line is replaced.
        for (std::string line : look.hint) {
            if (size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, body);
            card.push_back(rt::label(-78, y, 156, 28, line, 17, kInk));
            y += 30;
        }
        s.art.push_back({n, n, card});
    }
    return s;
}

// Nails and dust names pair up by index, and the children are numbered from 1. Each dust name
// serves as both symbol and script name, so the five must differ between hand and foot.
void defineNails(rt::SymbolLibrary& symbols, const std::string& prefix, rt::Point body,
                 const std::array<NailSpot, 5>& nails, const std::array<const char*, 5>& dustClasses,
                 double longNailHeight) {
    std::vector<rt::ChildPlacement> longNails, dust, markers;
    const std::string marker = prefix + "CutMarker";
    symbols.add(cutMarker(marker));
    for (size_t i = 0; i < nails.size(); ++i) {
        const std::string n = std::to_string(i + 1), longNailSymbol = prefix + "LongNail" + n;
        const NailSpot& nail = nails[i];
        symbols.add(longNail(longNailSymbol, nail.width, longNailHeight));
        symbols.add(dustClip(dustClasses[i], nail.width));
        longNails.push_back(place("n" + n, longNailSymbol, nail.at));
        dust.push_back(place("d" + n, dustClasses[i], nail.at));
        // Round the middle of the long nail.
        rt::Point round{body.x + nail.at.x, body.y + nail.at.y - (longNailHeight - 6) / 2};
        markers.push_back(place("cirS" + n, marker, round));
    }
    symbols.add(holder(prefix + "Nails", longNails));
    symbols.add(holder(prefix + "Dust", dust));
    // The script bound to this name hides the markers by looking up "cirS1" and onwards, so the
    // child names above must keep that form.
    symbols.add(holder(prefix + "CutMarkers", markers, "Group4_1218"));
}

rt::Symbol room(const std::string& name, rt::Color wall, rt::Color floor, const std::string& title) {
    rt::Symbol s;
    s.name = name;
    s.art.push_back({1, 1,
                     {rt::decoration(rt::rect(0, 0, 800, 480, wall)), rt::decoration(rt::rect(0, 390, 800, 90, floor)),
                      rt::label(590, 70, 200, 40, title, 26, kDeepPink),
                      rt::label(590, 112, 200, 22, "Take each tool", 16, kInk),
                      rt::label(590, 134, 200, 22, "from its card", 16, kInk)}});
    return s;
}

rt::Symbol holder(const std::string& name, std::vector<rt::ChildPlacement> children, const std::string& script) {
    rt::Symbol s;
    s.name = name;
    s.children = std::move(children);
    s.script = script;
    return s;
}

}  // namespace care_stages::nail_care::art
