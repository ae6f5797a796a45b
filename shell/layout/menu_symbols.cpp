/*
 * Defines the symbols of the intro, title and stage-select screens and places them on root frames
 * 1, 2 and 3. The placements refer to symbols by name, so a name changed in a builder must change
 * in the placement list too.
 */
#include <algorithm>
#include <string>

#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/shell_layout.h"

namespace shell {

namespace {

using namespace palette;

constexpr int kIntroFrames = 96;

// The logo grows in and a loading bar fills across the intro's frames.
rt::Symbol introLogo() {
    rt::Symbol s;
    s.name = "IntroLogo";
    s.frames = kIntroFrames;
    s.autoplay = true;
    s.script = "IntroLogo";
    // One backdrop spans the whole intro and goes in first, behind the art added for each single
    // frame below.
    s.art.push_back({1, kIntroFrames, {rt::rect(0, 0, 800, 480, kBlush)}});
    for (int f = 1; f <= kIntroFrames; ++f) {
        // Full size is reached at frame 24. At frame 12 the factor is 0.5, so the logo is 150 by
        // 55 and, since half its size is subtracted, still centred on (400, 170).
        double grow = std::min(1.0, f / 24.0);
        double w = 300 * grow, h = 110 * grow;
        // The bar is full at frame 88, before the intro's last frame: frame 44 gives 200 of 400.
        // From frame 89 on the value passes 400, and the clamp below keeps the bar inside its
        // outline.
        double filled = 400.0 * f / 88;
        s.art.push_back({f, f,
                         {rt::withOutline(rt::roundRect(400 - w / 2, 170 - h / 2, w, h, 24 * grow, kDeepPink), kWhite, 4),
                          rt::label(400 - w / 2, 170 - h / 2, w, h, "Nail Salon", 44 * grow, kWhite),
                          rt::outlineRect(200, 330, 400, 18, kDeepPink, 2),
                          rt::rect(200, 330, std::min(400.0, filled), 18, kPink)}});
    }
    return s;
}

rt::Symbol titleBackground() {
    return stillSymbol("TitleBackground",
                       {rt::rect(0, 0, 800, 480, kBlush), rt::ellipse(150, 420, 220, 120, kPink),
                        rt::ellipse(680, 430, 240, 110, kLilac), rt::label(0, 120, 800, 90, "Nail Salon", 64, kDeepPink),
                        rt::label(0, 200, 800, 40, "mix polish, care for nails, design them", 22, kInk)});
}

rt::Symbol playButton() { return stillSymbol("PlayButton", buttonArt(200, 80, "Play", kDeepPink, 34)); }

rt::Symbol selectBackground() {
    return stillSymbol("SelectBackground", {rt::rect(0, 0, 800, 480, kBlush), rt::rect(0, 380, 800, 100, kPink),
                                            rt::label(0, 70, 800, 60, "Choose a stage", 40, kDeepPink)});
}

// A LevelIcon: frame 1 open, frame 2 locked, frame 3 done.
rt::Symbol levelIcon(int number, const std::string& title, rt::Color colour) {
    rt::Symbol s;
    // The number makes the symbol name, which the placements repeat as `LevelIcon1` to
    // `LevelIcon3`; it is also the large figure on the card.
    s.name = "LevelIcon" + std::to_string(number);
    s.frames = 3;
    // Builds a fresh list on each call, so what one state adds does not show up in the others. The
    // face is centred on the origin, and the shadow lies 3 to the right and 3 below.
    auto card = [&](rt::Color fill) {
        return std::vector<rt::Shape>{
            rt::roundRect(-77, -92, 160, 190, 22, shadowOf(fill)),
            rt::withOutline(rt::roundRect(-80, -95, 160, 190, 22, fill), kWhite, 4),
            rt::label(-80, -80, 160, 40, std::to_string(number), 34, kWhite),
            rt::label(-80, -35, 160, 60, title, 20, kWhite),
        };
    };
    auto open = card(colour);
    open.push_back(rt::label(-80, 45, 160, 40, "open", 18, kWhite));
    // Grey replaces the stage's own colour while it is locked, so the three locked cards differ
    // only in number and title.
    auto locked = card(kGrey);
    locked.push_back(rt::roundRect(-22, 35, 44, 36, 6, kDarkGrey));
    // Filled with the card's grey, so only the dark outline stands out and the ellipse reads as
    // the padlock's ring.
    locked.push_back(rt::withOutline(rt::ellipse(0, 35, 14, 16, kGrey), kDarkGrey, 5));
    locked.push_back(rt::label(-80, 72, 160, 20, "locked", 14, kWhite));
    auto done = card(colour);
    done.push_back(rt::polygon({{-30, 55}, {-18, 43}, {-6, 58}, {26, 26}, {36, 38}, {-6, 80}}, kGreen));
    s.art.push_back({1, 1, open});
    s.art.push_back({2, 2, locked});
    s.art.push_back({3, 3, done});
    return s;
}

}  // namespace

void defineMenuSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(introLogo());
    symbols.add(titleBackground());
    symbols.add(playButton());
    symbols.add(selectBackground());
    symbols.add(levelIcon(1, "Polish mixing", kLilac));
    symbols.add(levelIcon(2, "Manicure", kDeepPink));
    symbols.add(levelIcon(3, "Pedicure", kMint));
}

std::vector<rt::ChildPlacement> menuScreenPlacements() {
    // First and last frame are the same, so a child stands on that one root frame only.
    auto on = [](int frame, const char* name, const char* symbol, double x, double y) {
        rt::ChildPlacement p = place(name, symbol, x, y);
        p.first = p.last = frame;
        return p;
    };
    return {
        on(1, "introLogo", "IntroLogo", 0, 0),
        on(2, "titleBg", "TitleBackground", 0, 0),
        on(2, "play_btn", "PlayButton", 400, 320),
        on(3, "selectBg", "SelectBackground", 0, 0),
        on(3, "iconMc1", "LevelIcon1", 200, 255),
        on(3, "iconMc2", "LevelIcon2", 400, 255),
        on(3, "iconMc3", "LevelIcon3", 600, 255),
    };
}

}  // namespace shell
