/*
 * Draws the backdrop of the stage: the room, the veil, the text card for the intro and the finish,
 * and the three plain buttons. Local functions each build one symbol, and defineRoomSymbols adds
 * the results to the library. The text card holds its two buttons as children, found by symbol
 * name.
 */
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;

// The floor starts at y 372 and its 108 units end at the stage's lower edge, 480. The darker
// 8-unit strip is listed after the floor so that it lies over the floor's upper edge.
rt::Symbol room() {
    rt::Symbol s;
    s.name = "MixingRoom";
    s.art.push_back({1,
                     1,
                     {rt::decoration(rt::rect(0, 0, 800, 480, kBlush)),
                      rt::decoration(rt::rect(0, 372, 800, 108, rt::rgb(0xd7a98c))),
                      rt::decoration(rt::rect(0, 372, 800, 8, rt::rgb(0xb9876b))),
                      rt::decoration(rt::ellipse(730, 400, 70, 40, rt::rgb(0xf8bbd0))),
                      rt::label(110, 8, 120, 30, "Polish Lab", 20, kDeepPink)}});
    return s;
}

// The default size suits the two card buttons; the menu button passes its own 100 by 44.
rt::Symbol button(const char* name, const char* text, rt::Color fill, double w = 150, double h = 54) {
    rt::Symbol s;
    s.name = name;
    s.art.push_back({1, 1, shell::buttonArt(w, h, text, fill, 24)});
    return s;
}

// Frame 1 the intro with `nextBut`, frame 2 the finish with `nextBut1`.
rt::Symbol textPanel() {
    rt::Symbol s;
    s.name = "MixingTextPanel";
    s.frames = 2;
    // The dark shape comes first and is shifted by 6 both ways, so the white card covers all but
    // its right and lower edge, which reads as a shadow.
    auto card = [](const char* title, std::vector<const char*> lines) {
        std::vector<rt::Shape> shapes = {
            rt::roundRect(-214, -134, 440, 280, 30, rt::rgb(0x000000, 60)),
            rt::withOutline(rt::roundRect(-220, -140, 440, 280, 30, kWhite), kDeepPink, 5),
            rt::label(-220, -128, 440, 50, title, 34, kDeepPink),
        };
        // Lines step down by 30 from -70. Four lines stand at -70, -40, -10 and 20, and the last
        // one ends at 48, above the button's origin at y 92; a longer text would run towards the
        // button.
        double y = -70;
        for (const char* line : lines) {
            shapes.push_back(rt::label(-210, y, 420, 28, line, 19, kInk));
            y += 30;
        }
        return shapes;
    };
    s.art.push_back(
        {1, 1,
         card("Mix your own polish", {"Follow the arrow: switch the mixer on,", "drop three ingredients into the jar,",
                                      "pour the jar into the machine", "and fill six bottles for the shelf."})});
    s.art.push_back(
        {2, 2, card("Well done!", {"Six new colours are bottled:", "after the manicure, paint", "the nails with them."})});
    // Each button spans a single frame, so changing the card's frame swaps the text and the button
    // together.
    rt::ChildPlacement intro;
    intro.name = "nextBut", intro.symbol = "MixingStartButton", intro.first = intro.last = 1, intro.y = 92;
    rt::ChildPlacement finish;
    finish.name = "nextBut1", finish.symbol = "MixingDoneButton", finish.first = finish.last = 2, finish.y = 92;
    s.children = {intro, finish};
    return s;
}

// Frame 1 off, frame 2 a veil behind the panels; it never takes the pointer.
rt::Symbol backdrop() {
    rt::Symbol s;
    s.name = "DimBackdrop";
    s.frames = 2;
    s.art.push_back({2, 2, {rt::decoration(rt::rect(0, 0, 800, 480, rt::rgb(0x2a1030, 140)))}});
    return s;
}

}  // namespace

void defineRoomSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(room());
    symbols.add(button("MixingStartButton", "Let's mix", kDeepPink));
    symbols.add(button("MixingDoneButton", "Next", kGreen));
    symbols.add(button("MixingMenuButton", "Menu", kLilac, 100, 44));
    symbols.add(textPanel());
    symbols.add(backdrop());
}

}  // namespace care_stages::mixing
