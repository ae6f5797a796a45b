#include <string>

#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;

constexpr int kTrayFrames = 8;

// The tray is centred on its origin, from -70 to 70 and -90 to 90, which lets the stage place and
// slide it by its middle.
std::vector<rt::Shape> tray(const char* caption) {
    return {
        rt::roundRect(-64, -84, 140, 180, 22, rt::rgb(0x000000, 50)),
        rt::withOutline(rt::roundRect(-70, -90, 140, 180, 22, rt::rgb(0xfce4ec)), kDeepPink, 4),
        rt::label(-70, 58, 140, 26, caption, 15, kInk),
    };
}

// An ingredient on the tray, with the arrow above that asks for it.
std::vector<rt::Shape> offering(const art::Named& item) {
    std::vector<rt::Shape> shapes = tray(item.name);
    art::append(shapes, art::ingredient(item, 0, -8, 1.3));
    shapes.push_back(art::arrow(0, -96, 0, 1));
    std::string ask = std::string("Take the ") + item.name;
    shapes.push_back(rt::decoration(rt::label(-90, -176, 180, 26, ask, 17, kDeepPink)));
    return shapes;
}

// Frames 2, 4 and 5 offer jar ingredients 1 to 3, frames 6 and 7 cup ingredients 1 and 2;
// frames 1, 3 and 8 are the tray without an ingredient.
rt::Symbol ingredientTray() {
    rt::Symbol s;
    s.name = "IngredientTray";
    s.frames = kTrayFrames;
    for (int empty : {1, 3, 8}) s.art.push_back({empty, empty, tray("")});
    // Frames do not follow the array index evenly: entry 0 is on frame 2, but entry 1 is on frame
    // 4, as frame 3 is a bare tray.
    s.art.push_back({2, 2, offering(art::kJarIngredients[0])});
    s.art.push_back({4, 4, offering(art::kJarIngredients[1])});
    s.art.push_back({5, 5, offering(art::kJarIngredients[2])});
    s.art.push_back({6, 6, offering(art::kCupIngredients[0])});
    s.art.push_back({7, 7, offering(art::kCupIngredients[1])});
    return s;
}

}  // namespace

void defineTraySymbols(rt::SymbolLibrary& symbols) { symbols.add(ingredientTray()); }

}  // namespace care_stages::mixing
