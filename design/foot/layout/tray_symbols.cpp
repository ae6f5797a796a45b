#include <string>

#include "design/foot/foot_families.h"
#include "design/foot/layout/foot_geometry.h"
#include "design/foot/layout/foot_layout.h"
#include "design/layout/design_art.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/shell_layout.h"

namespace design::foot {

namespace {

namespace g = geometry;
using shell::palette::kBlush;

// Sizes kTitles too: a new family without a caption still compiles, but leaves a null pointer at
// the end of that array.
constexpr int kTrayPages = int(kFootFamilies.size());
// The captions of the families' CategoryButtons, in tray order.
constexpr const char* kTitles[kTrayPages] = {"Polish", "Stickers", "Nail art", "Rings", "Bands", "Charms"};

using shell::place;

std::string pageSymbol(int page) { return "FootItemPage" + std::to_string(page); }
std::string categorySymbol(int page) { return "FootCategoryButton" + std::to_string(page); }
std::string itemSymbol(const ItemFamily& family, int kind) { return "Foot_" + family.button(kind); }

// The CategoryStrip: p1 to p3 show in the tray with the strip at its start, p4 to p6 with it at
// its other end; the others then stand off the stage.
rt::Symbol categoryStrip() {
    rt::Symbol s;
    s.name = "FootCategoryStrip";
    for (int page = 1; page <= kTrayPages; ++page) {
        int row = (page - 1) % 3;
        double end = page <= 3 ? g::kStripStartY : g::kStripEndY;
        // Subtracting the strip's own position leaves the place in the tray. p5 is in row 1 and
        // gets 18 + 70 - 62 = 26, so with the strip at 62 it stands at 88, just where p2 (-443)
        // stands with the strip at 531. With the strip at 531, p5 is at 557 in the tray, below the
        // stage.
        double y = g::kFirstCategoryButtonInTray + row * g::kCategoryButtonGap - end;
        s.children.push_back(place(std::string("p").append(std::to_string(page)), categorySymbol(page), 0, y));
    }
    return s;
}

// The strip slides under covers in the room's colour above and below the tray's window, out
// to the stage's edges: a button that leaves the window is neither seen nor pressed there. The
// tray's outline lies over them.
rt::Symbol trayCovers() {
    double above = -g::kCategoryTrayIn.y, below = 480 - g::kCategoryTrayIn.y;
    return shell::stillSymbol("FootCategoryCovers",
                              {rt::rect(-g::kTrayHalfWidth, above, 2 * g::kTrayHalfWidth, g::kTrayWindowTop - above, kBlush),
                               rt::rect(-g::kTrayHalfWidth, g::kTrayWindowBottom, 2 * g::kTrayHalfWidth,
                                        below - g::kTrayWindowBottom, kBlush)});
}

rt::Shape trayWindow() {
    return rt::roundRect(-g::kTrayHalfWidth, g::kTrayWindowTop, 2 * g::kTrayHalfWidth,
                         g::kTrayWindowBottom - g::kTrayWindowTop, 24, art::kTray);
}

rt::Symbol trayOutline() {
    rt::Shape outline = rt::withOutline(trayWindow(), art::kTrayEdge, 4);
    outline.filled = false;
    return shell::stillSymbol("FootCategoryOutline", {rt::decoration(outline)});
}

rt::Symbol categoryTray() {
    rt::Symbol s = shell::stillSymbol("FootCategoryTray", {trayWindow()});
    s.children = {place("Mdd1", "FootCategoryStrip", 0, g::kStripStartY), place("covers", "FootCategoryCovers"),
                  place("outline", "FootCategoryOutline"), place("arrss2", "TrayArrowUp", 0, g::kUpArrowInTray),
                  place("arrss1", "TrayArrowDown", 0, g::kDownArrowInTray)};
    return s;
}

rt::Symbol itemPage(const ItemFamily& family, int page) {
    rt::Symbol s;
    s.name = pageSymbol(page);
    // Kinds fill the page row by row in two columns: kind 4 has k = 3, so column 1 and row 1, at
    // -5, -54.
    for (int k = 0; k < kKinds; ++k)
        s.children.push_back(place(family.button(k + 1), itemSymbol(family, k + 1), g::kItemColumnsInTray[size_t(k % 2)],
                                   g::kItemRowsInTray[size_t(k / 2)]));
    return s;
}

// Frame k shows family k's page, its buttons made afresh whenever the tray comes to that frame.
rt::Symbol itemTray() {
    rt::Symbol s;
    s.name = "FootItemTray";
    s.frames = kTrayPages;
    s.art.push_back({1, kTrayPages,
                     {rt::withOutline(rt::roundRect(-192, -262, 264, 354, 24, art::kTray), art::kTrayEdge, 4)}});
    // Each page is called Mdd1 and stands on a single frame, so "Mdd1." leads to the page now
    // showing. That is why releaseOverItem checks for frame 1 before it looks for the polish
    // buttons.
    for (int f = 1; f <= kTrayPages; ++f) {
        rt::ChildPlacement page = place("Mdd1", pageSymbol(f));
        page.first = page.last = f;
        s.children.push_back(page);
    }
    rt::ChildPlacement refresh = place("refreshbtn", "FootRefreshButton", g::kRefreshInTray.x, g::kRefreshInTray.y);
    rt::ChildPlacement close = place("closebtn", "FootCloseButton", g::kCloseInTray.x, g::kCloseInTray.y);
    // These two run on to the last frame while the pages change under them, as enter() attaches
    // the refresh handler only once.
    refresh.last = close.last = kTrayPages;
    s.children.push_back(refresh);
    s.children.push_back(close);
    return s;
}

}  // namespace

void defineTraySymbols(rt::SymbolLibrary& symbols) {
    for (int f = 0; f < kTrayPages; ++f) {
        const ItemFamily& family = kFootFamilies[size_t(f)];
        symbols.add(shell::stillSymbol(categorySymbol(f + 1), shell::buttonArt(170, g::kCategoryButtonH, kTitles[f], art::kTrayEdge, 22)));
        for (int kind = 1; kind <= kKinds; ++kind) {
            symbols.add(shell::stillSymbol(itemSymbol(family, kind), art::itemButton(kFootLooks[size_t(f)], kind, g::kItemButtonSize)));
            // The polish bottles on the DragCursor are both studios'; the other items are the foot's.
            if (family.releasesItem)
                symbols.add(shell::stillSymbol(shell::heldItemSymbol(family.cursorFrame(kind)),
                                               art::itemIcon(kFootLooks[size_t(f)], kind, 0, 0, 1.4)));
        }
        symbols.add(itemPage(family, f + 1));
    }
    symbols.add(categoryStrip());
    symbols.add(trayCovers());
    symbols.add(trayOutline());
    symbols.add(categoryTray());
    symbols.add(itemTray());
    symbols.add(shell::stillSymbol("FootRefreshButton", shell::buttonArt(84, 40, "Refresh", rt::rgb(0x43a047), 16)));
    symbols.add(shell::stillSymbol("FootCloseButton", shell::buttonArt(84, 40, "Close", art::kTrayEdge, 16)));
}

}  // namespace design::foot
