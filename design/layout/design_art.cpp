/*
 * Draws the design items as lists of shapes and packs the ones both screens need into symbols. A
 * look picks the drawing function; a kind from 1 to 6 picks the variant and its colour, mostly at
 * table index kind - 1. itemIcon and onNail lead into much the same small drawing functions: the
 * first scales an icon around a point, the second fits the item to a nail's box. itemButton builds
 * on itemIcon and itemName, and defineSharedDesignSymbols makes the shared symbols. Shapes are
 * listed back to front, so list order decides what covers what.
 */
#include "design/layout/design_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/layout/button_art.h"
#include "shell/layout/shell_layout.h"

namespace design::art {

namespace {

// Entry kind - 1 names and colours a sticker, so both arrays and the cases of sticker() must keep
// one order: kind 2 is index 1, "Heart", drawn by case 2.
constexpr std::array<const char*, 6> kStickerNames = {"Star", "Heart", "Flower", "Bow", "Diamond", "Dot"};
constexpr std::array<rt::Color, 6> kStickerColours = {rt::rgb(0xffc107), rt::rgb(0xe91e63), rt::rgb(0xff7043),
                                                      rt::rgb(0xab47bc), rt::rgb(0x29b6f6), rt::rgb(0x66bb6a)};
// Paired in the same way with decor(): moving a name without its colour and its case would put the
// wrong label under a pattern.
constexpr std::array<const char*, 6> kDecorNames = {"Dots", "Stripes", "Gem", "Glitter", "Tip", "Zigzag"};
constexpr std::array<rt::Color, 6> kDecorColours = {rt::rgb(0xffffff), rt::rgb(0x212121), rt::rgb(0x00bcd4),
                                                    rt::rgb(0xffd54f), rt::rgb(0xfafafa), rt::rgb(0x7e57c2)};
// Rings and bands: metal, then stone or pattern colour.
constexpr std::array<Named, 6> kRings = {{{"Gold", rt::rgb(0xffb300)},
                                          {"Silver", rt::rgb(0xb0bec5)},
                                          {"Ruby", rt::rgb(0xc62828)},
                                          {"Emerald", rt::rgb(0x2e7d32)},
                                          {"Sapphire", rt::rgb(0x1565c0)},
                                          {"Pearl", rt::rgb(0xfdf3e1)}}};
// A stone's rim: dark enough that the pale pearl stands out on a white tile or a pale nail.
constexpr rt::Color kStoneRim = rt::rgb(0x6d4c41);
constexpr std::array<Named, 6> kBands = {{{"Pink", rt::rgb(0xf48fb1)},
                                          {"Mint", rt::rgb(0x80cbc4)},
                                          {"Gold", rt::rgb(0xffca28)},
                                          {"Lilac", rt::rgb(0xce93d8)},
                                          {"Sky", rt::rgb(0x81d4fa)},
                                          {"Coral", rt::rgb(0xff8a65)}}};

// Charms: a faceted stone in five colours, then a pearl.
constexpr std::array<Named, 6> kCharms = {{{"Crystal", rt::rgb(0xb3e5fc)},
                                         {"Ruby", rt::rgb(0xe53935)},
                                         {"Rose", rt::rgb(0xf06292)},
                                         {"Emerald", rt::rgb(0x43a047)},
                                         {"Amethyst", rt::rgb(0x9575cd)},
                                         {"Pearl", rt::rgb(0xfff8e1)}}};

// Walks ten corners 36 degrees apart, starting straight up at -90 degrees because y grows
// downwards. Even corners lie at r and odd ones at 0.45 r, so r = 10 gives points at 10 and
// notches at 4.5.
rt::Shape star(double cx, double cy, double r, rt::Color fill) {
    std::vector<rt::Point> points;
    for (int i = 0; i < 10; ++i) {
        double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        double radius = i % 2 ? r * 0.45 : r;
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return rt::polygon(points, fill);
}

// The colour is looked up before the switch, so kind has to be 1 to 6 already; default is the
// drawing of kind 6, not a catch for other values. Outlines aside, each drawing stays within r of
// the centre on both axes.
std::vector<rt::Shape> sticker(int kind, double cx, double cy, double r) {
    rt::Color c = kStickerColours[size_t(kind - 1)];
    switch (kind) {
        case 1: return {rt::withOutline(star(cx, cy, r, c), kWhite, 1)};
        case 2:
            // The triangle's upper corners, 0.92 r out and 0.1 r up, fall just inside the circles,
            // whose edge at that height is about 0.93 r out, so the lobes run into the point
            // without a step.
            return {rt::ellipse(cx - r * 0.45, cy - r * 0.25, r * 0.5, r * 0.5, c),
                    rt::ellipse(cx + r * 0.45, cy - r * 0.25, r * 0.5, r * 0.5, c),
                    rt::polygon({{cx - r * 0.92, cy - r * 0.1}, {cx + r * 0.92, cy - r * 0.1}, {cx, cy + r}}, c)};
        case 3: {
            std::vector<rt::Shape> petals;
            // Five petals 72 degrees apart. Neighbouring centres are about 0.65 r apart and each
            // petal is 0.84 r across, so they overlap into a closed ring.
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * std::numbers::pi / 5;
                petals.push_back(rt::ellipse(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.42,
                                             r * 0.42, c));
            }
            // Added last, so that it covers the inner ends of the petals.
            petals.push_back(rt::ellipse(cx, cy, r * 0.3, r * 0.3, rt::rgb(0xffeb3b)));
            return petals;
        }
        case 4:
            // The two triangles touch in a single point at the centre; the knot follows them to
            // cover that join.
            return {rt::polygon({{cx, cy}, {cx - r, cy - r * 0.6}, {cx - r, cy + r * 0.6}}, c),
                    rt::polygon({{cx, cy}, {cx + r, cy - r * 0.6}, {cx + r, cy + r * 0.6}}, c),
                    rt::ellipse(cx, cy, r * 0.25, r * 0.25, kInk)};
        case 5:
            return {rt::withOutline(rt::polygon({{cx, cy - r}, {cx + r * 0.7, cy}, {cx, cy + r}, {cx - r * 0.7, cy}}, c),
                                    kWhite, 1)};
        default: return {rt::withOutline(rt::ellipse(cx, cy, r * 0.7, r * 0.7, c), kWhite, 1)};
    }
}

// As in sticker(), kind must be 1 to 6 and default draws kind 6. A pattern brings no background of
// its own: itemIcon puts a bare nail under it first.
std::vector<rt::Shape> decor(int kind, double cx, double cy, double r) {
    rt::Color c = kDecorColours[size_t(kind - 1)];
    switch (kind) {
        case 1:
            return {rt::ellipse(cx, cy - r * 0.5, r * 0.18, r * 0.18, c), rt::ellipse(cx - r * 0.35, cy + r * 0.2, r * 0.18, r * 0.18, c),
                    rt::ellipse(cx + r * 0.35, cy + r * 0.2, r * 0.18, r * 0.18, c)};
        case 2:
            // Both stripes climb 0.4 r from left to right and are 0.25 r thick; the second is the
            // first moved down by 0.55 r.
            return {rt::polygon({{cx - r * 0.7, cy - r * 0.2}, {cx + r * 0.7, cy - r * 0.6}, {cx + r * 0.7, cy - r * 0.35}, {cx - r * 0.7, cy + r * 0.05}}, c),
                    rt::polygon({{cx - r * 0.7, cy + r * 0.35}, {cx + r * 0.7, cy - r * 0.05}, {cx + r * 0.7, cy + r * 0.2}, {cx - r * 0.7, cy + r * 0.6}}, c)};
        case 3: {
            // Near the nail's tip, so that a sticker in the middle leaves it in sight.
            std::vector<rt::Point> hexagon;
            for (int i = 0; i < 6; ++i) {
                double a = i * std::numbers::pi / 3;
                hexagon.push_back({cx + r * 0.38 * std::cos(a), cy - r * 0.45 + r * 0.38 * std::sin(a)});
            }
            return {rt::withOutline(rt::polygon(hexagon, c), kWhite, 1)};
        }
        case 4: {
            std::vector<rt::Shape> sparks;
            for (int i = 0; i < 7; ++i) {
                // A turn of 2.4 radians, about 137.5 degrees, sends each spark well away from the
                // one before. The distance cycles through 0.15, 0.3, 0.45 and 0.6 r, and as
                // nothing is random the pattern is the same on the button, the cursor and the
                // nail.
                double a = i * 2.4;
                double d = r * 0.15 * (i % 4 + 1);
                sparks.push_back(rt::ellipse(cx + d * std::cos(a), cy + d * std::sin(a), r * 0.1, r * 0.1, c));
            }
            return sparks;
        }
        case 5: return {rt::roundRect(cx - r * 0.6, cy - r * 0.8, r * 1.2, r * 0.45, r * 0.2, c)};
        default:
            // One closed outline of ten corners: five along the upper edge from left to right,
            // then the same five back from right to left, each 0.25 r lower.
            return {rt::polygon({{cx - r * 0.7, cy}, {cx - r * 0.35, cy - r * 0.35}, {cx, cy}, {cx + r * 0.35, cy - r * 0.35},
                                 {cx + r * 0.7, cy}, {cx + r * 0.7, cy + r * 0.25}, {cx + r * 0.35, cy - r * 0.1}, {cx, cy + r * 0.25},
                                 {cx - r * 0.35, cy - r * 0.1}, {cx - r * 0.7, cy + r * 0.25}},
                                c)};
    }
}

// Cap, body and light. The cap ends at cy - 12 s and the body starts at cy - 13 s, so the body
// overlaps it and no gap shows. The whole is 51 s tall.
std::vector<rt::Shape> bottle(rt::Color colour, double cx, double cy, double s) {
    return {rt::roundRect(cx - 6 * s, cy - 26 * s, 12 * s, 14 * s, 3 * s, kInk),
            rt::withOutline(rt::roundRect(cx - 14 * s, cy - 13 * s, 28 * s, 38 * s, 8 * s, colour), kWhite, 2),
            rt::roundRect(cx - 9 * s, cy - 6 * s, 5 * s, 22 * s, 2 * s, rt::rgb(0xffffff, 110))};
}

// Kinds 3 to 6 are named for their stone, and their metal is gold. The fixed indices need Gold and
// Silver to stay the first two entries of kRings.
rt::Color ringMetal(int kind) { return kind == 2 ? kRings[1].colour : kRings[0].colour; }

// The stone of rings 3 to 6 (rings 1 and 2 are plain metal).
std::vector<rt::Shape> ringStone(int kind, double cx, double cy, double r) {
    // The empty list lets ring() and wornRing() loop over the result without asking whether there
    // is a stone.
    if (kind <= 2) return {};
    return {rt::withOutline(rt::ellipse(cx, cy, r, r, kRings[size_t(kind - 1)].colour), kStoneRim, 1.5),
            rt::ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.3, rt::rgb(0xffffff, 200))};
}

// The ring as it lies in a tray or on the DragCursor: a hoop with its stone on top.
std::vector<rt::Shape> ring(int kind, double cx, double cy, double s) {
    // The hoop's top edge is at cy - 10 s and the stone, centred at cy - 12 s with radius 7 s,
    // reaches down to cy - 5 s, so the stone sits on the metal instead of floating above it.
    std::vector<rt::Shape> art = {rt::withOutline(rt::ellipse(cx, cy + 4 * s, 16 * s, 14 * s, rt::rgb(0, 0)), ringMetal(kind), 5 * s)};
    // Leaves the hoop as an outline alone, so that what lies behind shows through the ring.
    art.back().filled = false;
    for (rt::Shape& shape : ringStone(kind, cx, cy - 12 * s, 7 * s)) art.push_back(shape);
    return art;
}

// The ring worn: its metal wraps the finger or toe across the box, the stone on top.
std::vector<rt::Shape> wornRing(int kind, const rt::Rect& box) {
    rt::Point c = box.centre();
    std::vector<rt::Shape> art = {rt::withOutline(
        rt::roundRect(box.left, box.top, box.width(), box.height(), box.height() / 2, ringMetal(kind)), kStoneRim, 1)};
    // The stone is half as tall again as the metal: for a box 12 high its radius is 9, so it
    // stands out 3 above and 3 below.
    for (rt::Shape& shape : ringStone(kind, c.x, c.y, box.height() * 0.75)) art.push_back(shape);
    return art;
}

// One bead of a band, in the band's colour with a light on it.
std::vector<rt::Shape> bead(rt::Color colour, double cx, double cy, double rx, double ry) {
    return {rt::withOutline(rt::ellipse(cx, cy, rx, ry, colour), shell::shadowOf(colour), 1),
            rt::ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.3, ry * 0.3, rt::rgb(0xffffff, 190))};
}

// The band as it lies in a tray or on the DragCursor: a loop of beads.
std::vector<rt::Shape> band(int kind, double cx, double cy, double s) {
    rt::Color c = kBands[size_t(kind - 1)].colour;
    std::vector<rt::Shape> art;
    constexpr int kBeads = 12;
    // Beads sit every 30 degrees on an oval of 17 s by 14 s. Their centres are less than 9 s apart
    // and each bead is 10 s across, so the loop closes without gaps.
    for (int i = 0; i < kBeads; ++i) {
        double a = i * 2 * std::numbers::pi / kBeads;
        for (rt::Shape& shape : bead(c, cx + 17 * s * std::cos(a), cy + 14 * s * std::sin(a), 5 * s, 5 * s))
            art.push_back(shape);
    }
    return art;
}

// The band worn: a row of beads across the finger or toe, filling the box.
std::vector<rt::Shape> wornBand(int kind, const rt::Rect& box) {
    rt::Color c = kBands[size_t(kind - 1)].colour;
    // As many beads as keep them nearly round, but at least three. A box of 60 by 12 gets 5 beads
    // with rx 6, centred 6, 18, 30, 42 and 54 from the left; one of 20 by 10 would get 2, so it
    // gets 3 narrower ones. The box must have a height above zero.
    int beads = std::max(3, int(std::lround(box.width() / box.height())));
    double rx = box.width() / (2 * beads);
    std::vector<rt::Shape> art;
    for (int i = 0; i < beads; ++i)
        for (rt::Shape& shape : bead(c, box.left + rx * (2 * i + 1), box.centre().y, rx, box.height() / 2))
            art.push_back(shape);
    return art;
}

std::vector<rt::Shape> charm(int kind, double cx, double cy, double r) {
    rt::Color c = kCharms[size_t(kind - 1)].colour;
    // The pearl is round and has its own drawing, so it must stay the sixth entry of kCharms;
    // kinds 1 to 5 share the cut stone below and differ in colour.
    if (kind == 6)
        return {rt::withOutline(rt::ellipse(cx, cy, r * 0.7, r * 0.7, c), rt::rgb(0xbcaaa4), 1),
                rt::ellipse(cx - r * 0.25, cy - r * 0.25, r * 0.2, r * 0.2, kWhite)};
    return {rt::withOutline(rt::polygon({{cx - r, cy - r * 0.3}, {cx - r * 0.5, cy - r * 0.8}, {cx + r * 0.5, cy - r * 0.8},
                                         {cx + r, cy - r * 0.3}, {cx, cy + r}},
                                        c),
                            kWhite, 1),
            rt::polygon({{cx - r * 0.4, cy - r * 0.55}, {cx, cy - r * 0.55}, {cx - r * 0.2, cy - r * 0.15}}, kWhite)};
}

}  // namespace

// The factors bring items of different proportions to a similar size: at scale 1 a bottle is about
// 41 high, a sticker up to 36 across and a sample nail 38 high.
std::vector<rt::Shape> itemIcon(Look look, int kind, double cx, double cy, double scale) {
    switch (look) {
        case Look::Polish: return bottle(kPolishes[size_t(kind - 1)].colour, cx, cy, scale * 0.8);
        case Look::Sticker: return sticker(kind, cx, cy, 18 * scale);
        case Look::NailDecor: {
            // The bare nail goes in first, since pale patterns such as the white dots would vanish
            // on the white tile.
            std::vector<rt::Shape> art = {rt::withOutline(rt::ellipse(cx, cy, 14 * scale, 19 * scale, kNail), kSkinShade, 1)};
            for (rt::Shape& shape : decor(kind, cx, cy, 18 * scale)) art.push_back(shape);
            return art;
        }
        case Look::Ring: return ring(kind, cx, cy, scale);
        case Look::Band: return band(kind, cx, cy, scale);
        case Look::Charm: return charm(kind, cx, cy, 16 * scale);
    }
    // Each named look returns inside the switch; this serves a value outside the enum.
    return {};
}

std::vector<rt::Shape> onNail(Look look, int kind, const rt::Rect& nail) {
    rt::Point c = nail.centre();
    // Half the shorter side, so that art sized by r fits across a long, narrow nail. For a nail of
    // 20 by 30, r is 10: a sticker gets radius 6.2, a pattern 11 and a charm 5. Polish, rings and
    // bands take the box's own width and height instead.
    double r = std::min(nail.width(), nail.height()) / 2;
    switch (look) {
        case Look::Polish:
            return {rt::decoration(rt::ellipse(c.x, c.y, nail.width() / 2, nail.height() / 2, kPolishes[size_t(kind - 1)].colour)),
                    rt::decoration(rt::ellipse(c.x - r * 0.35, c.y - r * 0.3, r * 0.18, r * 0.4, rt::rgb(0xffffff, 120)))};
        case Look::Sticker: {
            // Set a little below the middle, while a charm is set 0.45 r above it, so that a nail
            // wearing both shows both.
            std::vector<rt::Shape> art = sticker(kind, c.x, c.y + r * 0.2, r * 0.62);
            for (rt::Shape& shape : art) shape = rt::decoration(shape);
            return art;
        }
        case Look::NailDecor: {
            std::vector<rt::Shape> art = decor(kind, c.x, c.y, r * 1.1);
            for (rt::Shape& shape : art) shape = rt::decoration(shape);
            return art;
        }
        // Here the box is the stretch of finger or toe to be covered, not a nail, and the shapes
        // are not passed through rt::decoration as the nail art is.
        case Look::Ring: return wornRing(kind, nail);
        case Look::Band: return wornBand(kind, nail);
        case Look::Charm: {
            std::vector<rt::Shape> art = charm(kind, c.x, c.y - r * 0.45, r * 0.5);
            for (rt::Shape& shape : art) shape = rt::decoration(shape);
            return art;
        }
    }
    return {};
}

// The tile is centred on (0, 0), with a shadow card 2 right and 3 down that has to come first to
// lie behind it.
std::vector<rt::Shape> itemButton(Look look, int kind, double size) {
    std::vector<rt::Shape> art = {rt::roundRect(-size / 2 + 2, -size / 2 + 3, size, size, 12, rt::rgb(0xe8b7c8)),
                                  rt::withOutline(rt::roundRect(-size / 2, -size / 2, size, size, 12, kWhite), kTrayEdge, 2)};
    // The icon moves up 7 to leave room for the name. On a tile of 60 the scale is 1: a sticker
    // ends at y = 11 and the label starts at 12.
    for (rt::Shape& shape : itemIcon(look, kind, 0, -7, size / 60)) art.push_back(shape);
    art.push_back(rt::label(-size / 2 + 4, size / 2 - 18, size - 8, 16, itemName(look, kind), 10, kInk));
    return art;
}

// The index is not checked, so kind must be 1 to 6; the names come from the same entries as the
// colours, which keeps label and picture together.
std::string itemName(Look look, int kind) {
    size_t i = size_t(kind - 1);
    switch (look) {
        case Look::Polish: return kPolishes[i].name;
        case Look::Sticker: return kStickerNames[i];
        case Look::NailDecor: return kDecorNames[i];
        case Look::Ring: return kRings[i].name;
        case Look::Band: return kBands[i].name;
        case Look::Charm: return kCharms[i].name;
    }
    return {};
}

// The first definition of a name wins and a later one is dropped, even if its art differs.
void addOnce(rt::SymbolLibrary& symbols, rt::Symbol symbol) {
    if (!symbols.has(symbol.name)) symbols.add(std::move(symbol));
}

namespace {

constexpr int kSparkleFrames = 14;
// Kinds 1 to 6 take frames 12 to 17 of the held item, so kind 3 is the symbol for frame 14.
constexpr int kFirstPolishFrame = 12;

// Sparkles that ring the marked nail and pulse; frame 1 shows nothing.
rt::Symbol nailSparkle() {
    rt::Symbol s;
    s.name = "NailSparkle";
    s.frames = kSparkleFrames;
    for (int f = 2; f <= kSparkleFrames; ++f) {
        // A full sine wave over frames 2 to 14: the stars' radius is 8 at frame 2, 10 at frame 5,
        // 6 at frame 11 and 8 again at frame 14, so the pulse ends as it began.
        double grow = 1 + 0.25 * std::sin((f - 2) * std::numbers::pi / 6);
        std::vector<rt::Shape> shapes;
        for (int i = 0; i < 4; ++i) {
            // Four stars on the diagonals, 34 from the centre, which leaves the nail itself
            // uncovered.
            double a = std::numbers::pi / 4 + i * std::numbers::pi / 2;
            shapes.push_back(rt::decoration(star(34 * std::cos(a), 34 * std::sin(a), 8 * grow, rt::rgb(0xffd54f))));
        }
        s.art.push_back({f, f, shapes});
    }
    return s;
}

rt::Symbol trayArrow(const char* name, bool up) {
    rt::Symbol s;
    s.name = name;
    s.frames = 2;
    // The sign of tip flips the triangle: up puts its base at y = 8 and its point at -11.2, down
    // puts them at -8 and 11.2.
    double tip = up ? -16 : 16;
    auto arrow = [&](rt::Color fill) {
        return std::vector<rt::Shape>{rt::withOutline(rt::ellipse(0, 0, 22, 22, fill), kWhite, 3),
                                      rt::polygon({{-12, -tip * 0.5}, {12, -tip * 0.5}, {0, tip * 0.7}}, kWhite)};
    };
    // Frames 1 and 2 must agree with kArrowWorks and kArrowDisabled, which the trays use to switch
    // an arrow's look.
    s.art.push_back({1, 1, arrow(kTrayEdge)});
    s.art.push_back({2, 2, arrow(rt::rgb(0xbdbdbd))});
    return s;
}

}  // namespace

// Everything goes through addOnce, so a second call builds the art again but leaves the library
// unchanged.
void defineSharedDesignSymbols(rt::SymbolLibrary& symbols) {
    for (int kind = 1; kind <= 6; ++kind)
        addOnce(symbols, shell::stillSymbol(shell::heldItemSymbol(kFirstPolishFrame + kind - 1),
                                            itemIcon(Look::Polish, kind, 0, 0, 1.5)));
    addOnce(symbols, nailSparkle());
    addOnce(symbols, shell::stillSymbol("DesignNextButton", shell::buttonArt(110, 50, "Next", kTrayEdge, 22)));
    addOnce(symbols, shell::stillSymbol("DesignMenuButton", shell::buttonArt(90, 44, "Menu", rt::rgb(0xce93d8), 20)));
    addOnce(symbols, trayArrow("TrayArrowUp", true));
    addOnce(symbols, trayArrow("TrayArrowDown", false));
}

}  // namespace design::art
