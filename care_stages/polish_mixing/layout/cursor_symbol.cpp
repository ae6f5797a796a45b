#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"

namespace care_stages::mixing {

namespace {
constexpr int kCursorFrames = 13;
constexpr int kFirstBottleFrame = 8;
}  // namespace

// The MixingCursor: frame 1 carries nothing; 2 to 4 the jar ingredients, 5 the filled jar,
// 6 and 7 the cup ingredients, 8 to 13 the filled bottles. Its HotSpot makes every drop test.
void defineCursorSymbol(rt::SymbolLibrary& symbols) {
    rt::Symbol s;
    s.name = "MixingCursor";
    s.frames = kCursorFrames;
    s.script = "Cursor";
    for (int i = 0; i < 3; ++i)
        s.art.push_back({2 + i, 2 + i, art::ingredient(art::kJarIngredients[size_t(i)], 0, 0, 1.1)});
    s.art.push_back({5, 5, art::jar(0, 0, 0.6, 0.8, art::kMixedPolish)});
    for (int i = 0; i < 2; ++i)
        s.art.push_back({6 + i, 6 + i, art::ingredient(art::kCupIngredients[size_t(i)], 0, 0, 1.1)});
    for (int k = 0; k < 6; ++k)
        s.art.push_back({kFirstBottleFrame + k, kFirstBottleFrame + k,
                         art::polishBottle(art::kPolishes[size_t(k)].colour, true, 0, 0, 1.3)});
    rt::ChildPlacement hotSpot;
    hotSpot.name = "hitMc";
    hotSpot.symbol = "HotSpot";
    s.children.push_back(hotSpot);
    symbols.add(s);
}

}  // namespace care_stages::mixing
