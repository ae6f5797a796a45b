/*
 * Draws the two trays from which the hand is decorated: a strip of five category buttons sliding
 * behind covers, and an item tray with one frame per family. Button names come from kHandFamilies,
 * so the clips defined here answer to the names the family table gives. Each family's loop also
 * defines the symbols shown while an item is held, and the trays are put together from these parts
 * by symbol name.
 */
#include <string>

#include "design/hand/hand_families.h"
#include "design/hand/layout/hand_layout.h"
#include "design/layout/design_art.h"
#include "shell/layout/button_art.h"
#include "shell/layout/shell_layout.h"

namespace design::hand {

namespace {

using art::Look;

// This table and the next run parallel to kHandFamilies and are indexed by family, so a new order
// or a sixth family there needs the same change in both; rings have index 3 in all three.
constexpr Look kLooks[] = {Look::Polish, Look::Sticker, Look::NailDecor, Look::Ring, Look::Band};
constexpr const char* kCategoryNames[] = {"Polish", "Stickers", "Nail decor", "Rings", "Bands"};

// The CategoryStrip stands at y 531 in the tray with its first three buttons in the tray's
// window; 316 higher, at y 215, the last two.
constexpr double kStripDown = 531;
// Measured from the strip's origin, this is -491, which puts `p1` at y 40 of the tray when the
// strip is down. `p2` and `p3` follow at 145 and 250; with the strip at 215, `p4` and `p5` come to
// 39 and 144.
constexpr double kFirstCategoryY = 40 - kStripDown;
constexpr double kCategorySpacing = 105;
constexpr double kTrayHalfWidth = 85;
constexpr double kWindowTop = -22, kWindowBottom = 318;

// The ItemTray's grid of six ItemButtons and, well apart from it, its refresh and close buttons.
constexpr double kTileSize = 76;
// Kinds fill the grid row by row, two to a row: kind 4 has column index 1 and row index 1, so it
// stands at (20, -60).
constexpr double kTileX[2] = {-75, 20};
constexpr double kTileY[3] = {-140, -60, 20};
constexpr double kTrayButtonsY = 115;

using shell::place;

rt::Symbol categoryButton(int k) {
    // The button art gets an empty caption because the icon takes the left side; the name is a
    // label of its own, starting at x -15.
    std::vector<rt::Shape> shapes = shell::buttonArt(150, 80, "", art::kTrayEdge);
    for (rt::Shape& shape : art::itemIcon(kLooks[k - 1], 1, -45, 0, 0.9)) shapes.push_back(shape);
    shapes.push_back(rt::label(-15, -40, 85, 80, kCategoryNames[k - 1], 17, art::kWhite));
    return shell::stillSymbol("HandCategory" + std::to_string(k), shapes);
}

rt::Symbol categoryStrip() {
    rt::Symbol s;
    s.name = "HandCategoryStrip";
    for (int k = 1; k <= 5; ++k)
        s.children.push_back(place("p" + std::to_string(k), "HandCategory" + std::to_string(k), 0,
                                   kFirstCategoryY + (k - 1) * kCategorySpacing));
    return s;
}

// The strip slides under these covers, which show only the tray's window.
rt::Symbol trayCovers() {
    // The top cover runs from y -150 to the window's top edge, 128 high, and the bottom one goes
    // 200 below the window, hiding the buttons that wait there.
    return shell::stillSymbol(
        "HandCategoryCovers",
        {rt::withOutline(rt::roundRect(-kTrayHalfWidth, -150, 2 * kTrayHalfWidth, 150 + kWindowTop, 16, art::kTray),
                         art::kTrayEdge, 3),
         rt::label(-kTrayHalfWidth, -140, 2 * kTrayHalfWidth, 40, "Categories", 20, art::kTrayEdge),
         rt::withOutline(rt::rect(-kTrayHalfWidth, kWindowBottom, 2 * kTrayHalfWidth, 200, art::kTray), art::kTrayEdge, 3)});
}

rt::Symbol categoryTray() {
    rt::Symbol s;
    s.name = "HandCategoryTray";
    s.art.push_back({1, 1,
                     {rt::withOutline(rt::rect(-kTrayHalfWidth, kWindowTop, 2 * kTrayHalfWidth, kWindowBottom - kWindowTop,
                                               rt::rgb(0xfce4ec)),
                                      art::kTrayEdge, 3)}});
    // Child order is stacking order: the covers must come after the strip to hide its ends, and
    // the arrows after the covers, since y -60 lies on the top cover.
    s.children.push_back(place("Mdd1", "HandCategoryStrip", 0, kStripDown));
    s.children.push_back(place("covers", "HandCategoryCovers"));
    s.children.push_back(place("arrs1", "TrayArrowDown", 45, -60));
    s.children.push_back(place("arrs2", "TrayArrowUp", -45, -60));
    return s;
}

rt::Symbol itemGrid(int frame) {
    // `frame` counts from 1 as the tray's frames do, hence the step back to the table's index.
    const ItemFamily& family = kHandFamilies[size_t(frame - 1)];
    rt::Symbol s;
    s.name = "HandItems" + std::to_string(frame);
    for (int kind = 1; kind <= kKinds; ++kind)
        s.children.push_back(place(family.button(kind), "HandItem_" + family.button(kind), kTileX[(kind - 1) % 2],
                                   kTileY[(kind - 1) / 2]));
    return s;
}

rt::Symbol refreshButton() {
    rt::Symbol s = shell::stillSymbol("TrayRefreshButton", shell::buttonArt(84, 40, "Refresh", rt::rgb(0x43a047), 16));
    // The cursor guard's list reaches this transparent area as `paneld1.refreshbtn.hitg`, so the
    // child's name must stay in step with it.
    s.children.push_back(place("hitg", "TrayRefreshGuard"));
    return s;
}

rt::Symbol itemTray() {
    rt::Symbol s;
    s.name = "HandItemTray";
    s.frames = int(kHandFamilies.size());
    for (int frame = 1; frame <= s.frames; ++frame) {
        s.art.push_back({frame, frame,
                         {rt::withOutline(rt::roundRect(-125, -205, 195, 355, 18, art::kTray), art::kTrayEdge, 3),
                          rt::label(-125, -203, 195, 26, kCategoryNames[frame - 1], 18, art::kTrayEdge)}});
        // All five grids share the instance name `Mdd1`, but each is confined to its own frame, so
        // one path leads to the buttons of whichever family the tray shows.
        rt::ChildPlacement grid = place("Mdd1", "HandItems" + std::to_string(frame));
        grid.first = grid.last = frame;
        s.children.push_back(grid);
    }
    s.children.push_back(place("refreshbtn", "TrayRefreshButton", kTileX[0], kTrayButtonsY));
    s.children.push_back(place("closebtn", "TrayCloseButton", kTileX[1], kTrayButtonsY));
    return s;
}

}  // namespace

void defineTraySymbols(rt::SymbolLibrary& symbols) {
    for (int k = 1; k <= 5; ++k) symbols.add(categoryButton(k));
    symbols.add(categoryStrip());
    symbols.add(trayCovers());
    symbols.add(categoryTray());
    for (size_t f = 0; f < kHandFamilies.size(); ++f) {
        const ItemFamily& family = kHandFamilies[f];
        for (int kind = 1; kind <= kKinds; ++kind) {
            symbols.add(shell::stillSymbol("HandItem_" + family.button(kind), art::itemButton(kLooks[f], kind, kTileSize)));
            // Polish is held on frames 12 to 17 and is passed over here; the other four families
            // get held symbols for frames 49 to 72.
            if (family.cursorFrame(kind) > 17)
                symbols.add(shell::stillSymbol(shell::heldItemSymbol(family.cursorFrame(kind)),
                                               art::itemIcon(kLooks[f], kind, 0, 0, 1.4)));
        }
        symbols.add(itemGrid(int(f) + 1));
    }
    art::addOnce(symbols, shell::stillSymbol("TrayRefreshGuard", {rt::rect(-36, -16, 72, 32, rt::rgb(0xffffff, 0))}));
    art::addOnce(symbols, refreshButton());
    art::addOnce(symbols, shell::stillSymbol("TrayCloseButton", shell::buttonArt(84, 40, "Close", art::kTrayEdge, 16)));
    symbols.add(itemTray());
}

}  // namespace design::hand
