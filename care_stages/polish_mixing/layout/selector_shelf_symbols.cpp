/*
 * Draws the colour selector, the shelf and the parts they hold, one button and one slot per
 * bottle. The bottle number k, from 1 to 6, ties everything together: it picks the polish at index
 * k - 1 and forms the symbol and child names that the stage's clip paths rely on. The containers
 * refer to their parts by those names, so the numbering must agree throughout.
 */
#include <string>

#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/layout/stage_geometry.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;
namespace g = geometry;

// Used for the selector's frames, the shelf's slots and the symbols added below; art::kPolishes
// needs at least this many entries.
constexpr int kBottles = 6;

rt::Symbol colourButton(int k) {
    const art::Named& colour = art::kPolishes[size_t(k - 1)];
    rt::Symbol s;
    s.name = "ColourButton" + std::to_string(k);
    s.art.push_back({1, 1, {rt::withOutline(rt::ellipse(0, 0, 44, 44, colour.colour), kWhite, 4)}});
    return s;
}

// Frame 1 closed (nothing shown); frame k + 1 offers ColourButton `Mck`, the arrow over it and
// its name under it.
rt::Symbol colourSelector() {
    // The arrow and the colour's name are placed from this value: with 20 they stand at y -28 and
    // 70, so all three move together.
    constexpr double kButtonY = 20;
    rt::Symbol s;
    s.name = "ColourSelector";
    s.frames = kBottles + 1;
    // Frame 1 gets neither art nor a child, hence the shift by one. For k = 3, frame 4 shows the
    // child Mc3, made from ColourButton3 and captioned with kPolishes[2].
    for (int k = 1; k <= kBottles; ++k) {
        s.art.push_back({k + 1,
                         k + 1,
                         {rt::withOutline(rt::roundRect(-80, -120, 160, 230, 26, kWhite), kDeepPink, 4),
                          rt::label(-80, -114, 160, 26, "Press the colour", 15, kInk),
                          art::arrow(0, kButtonY - 48, 0, 1),
                          rt::label(-80, kButtonY + 50, 160, 26, art::kPolishes[size_t(k - 1)].name, 17, kInk)}});
        rt::ChildPlacement button;
        button.name = "Mc" + std::to_string(k);
        button.symbol = "ColourButton" + std::to_string(k);
        button.first = button.last = k + 1;
        button.y = kButtonY;
        s.children.push_back(button);
    }
    return s;
}

// Frame 1 filled with bottle k, frame 2 waiting for it, frame 3 empty.
rt::Symbol shelfSlot(int k) {
    const art::Named& colour = art::kPolishes[size_t(k - 1)];
    rt::Symbol s;
    s.name = "ShelfSlot" + std::to_string(k);
    s.frames = 3;
    std::vector<rt::Shape> filled = {rt::roundRect(-30, -36, 60, 72, 10, rt::rgb(0xffffff, 60))};
    art::append(filled, art::polishBottle(colour.colour, true, 0, -4, 1.1));
    filled.push_back(rt::label(-40, 24, 80, 14, colour.name, 11, kInk));
    std::vector<rt::Shape> waiting = {
        rt::withOutline(rt::roundRect(-30, -36, 60, 72, 10, rt::rgb(0xffca28, 90)), kGold, 4)};
    art::append(waiting, art::polishBottle(rt::rgb(0xffffff, 120), false, 0, -4, 1.1));
    waiting.push_back(rt::label(-40, 24, 80, 14, "here", 11, kInk));
    s.art.push_back({1, 1, filled});
    s.art.push_back({2, 2, waiting});
    s.art.push_back(
        {3,
         3,
         {rt::withOutline(rt::roundRect(-30, -36, 60, 72, 10, rt::rgb(0xffffff, 40)), rt::rgb(0xffffff, 140), 2)}});
    return s;
}

rt::Symbol bottleShelf() {
    rt::Symbol s;
    s.name = "BottleShelf";
    s.art.push_back({1,
                     1,
                     {rt::roundRect(-260, -80, 520, 80, 8, rt::rgb(0xfff3e0, 200)),
                      rt::roundRect(-270, -4, 540, 22, 6, rt::rgb(0x8d6e63))}});
    // Slots are 90 apart from x -225, so slot 1 is at -225, slot 2 at -135 and slot 6 at 225. At
    // 60 wide they span -255 to 255, just inside the back board's -260 to 260.
    for (int k = 1; k <= kBottles; ++k) {
        rt::ChildPlacement slot;
        slot.name = "polish" + std::to_string(k);
        slot.symbol = "ShelfSlot" + std::to_string(k);
        slot.x = g::kFirstSlotInShelfX + g::kSlotSpacing * (k - 1);
        slot.y = g::kSlotInShelfY;
        s.children.push_back(slot);
    }
    return s;
}

}  // namespace

void defineSelectorAndShelfSymbols(rt::SymbolLibrary& symbols) {
    for (int k = 1; k <= kBottles; ++k) {
        symbols.add(colourButton(k));
        symbols.add(shelfSlot(k));
    }
    symbols.add(colourSelector());
    symbols.add(bottleShelf());
}

}  // namespace care_stages::mixing
