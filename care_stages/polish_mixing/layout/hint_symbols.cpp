#include <string>
#include <vector>

#include "care_stages/polish_mixing/bottle_loop.h"
#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/layout/stage_geometry.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;
namespace g = geometry;

constexpr int kArrowFrames = 19;

// Where the arrow stands: above its area pointing down (its caption above the arrow, or beside it
// on the side of the tray's middle, between the rail and the tray, clear of START and the shelf),
// or beside the area pointing at it.
enum class Side { Above, AboveCaptionInward, Left, Right };

struct Hint {
    int frame;
    const char* area;
    g::Box box;
    Side side;
    const char* caption;
};

std::vector<Hint> hints() {
    std::vector<Hint> list = {
        {2, "hit1", g::kJarArea, Side::Above, "Drop it into the jar"},
        {3, "hit2", g::kSwitchArea, Side::Above, "Switch the mixer on"},
        {4, "hit1", g::kJarArea, Side::Above, "Drop it into the jar"},
        {5, "hit4", g::kSwitchArea, Side::Above, "Switch the mixer off"},
        {6, "hit5", g::kJarArea, Side::Above, "Take the jar"},
        {7, "hit6", g::kCupArea, Side::Left, "Pour it into the cup"},
    };
    for (const BottleCycle& cycle : kBottleLoop) {
        list.push_back({cycle.startArrowFrame, cycle.startArea, g::kStartArea, Side::Right, "Start the machine"});
        list.push_back({cycle.bottleArrowFrame, cycle.bottleArea, g::bottleArea(cycle.cycle), Side::AboveCaptionInward,
                        "Take the bottle"});
    }
    return list;
}

std::vector<rt::Shape> pointer(const Hint& hint) {
    const double cx = hint.box.centre.x, cy = hint.box.centre.y;
    const double left = cx - hint.box.w / 2, right = cx + hint.box.w / 2, top = cy - hint.box.h / 2;
    switch (hint.side) {
        case Side::Above:
            return {art::arrow(cx, top - 4, 0, 1), rt::label(cx - 110, top - 80, 220, 26, hint.caption, 17, kDeepPink)};
        case Side::AboveCaptionInward: {
            constexpr double kWidth = 120, kGap = 20;
            const double trayMiddle = g::kMachine.x + g::kTrayInMachine.centre.x;
            double captionLeft = cx < trayMiddle ? cx + kGap : cx - kGap - kWidth;
            return {art::arrow(cx, top - 4, 0, 1),
                    rt::label(captionLeft, top - 32, kWidth, 22, hint.caption, 15, kDeepPink)};
        }
        case Side::Left:
            return {art::arrow(left - 4, cy, 1, 0),
                    rt::label(left - 170, cy + 24, 170, 26, hint.caption, 17, kDeepPink)};
        case Side::Right:
            return {art::arrow(right + 4, cy, -1, 0), rt::label(right, cy + 24, 170, 26, hint.caption, 17, kDeepPink)};
    }
    return {};
}

// A HintArea: the highlighted box that takes the press or the drop the arrow asks for.
rt::Symbol hintArea(const Hint& hint) {
    rt::Symbol s;
    s.name = std::string("HintArea_") + hint.area;
    double w = hint.box.w, h = hint.box.h;
    s.art.push_back(
        {1, 1, {rt::withOutline(rt::roundRect(-w / 2, -h / 2, w, h, 12, rt::rgb(0xffca28, 55)), kGold, 3)}});
    return s;
}

// Frame 1 no hint; frames 2 to 19 an arrow with its caption and one HintArea.
rt::Symbol hintArrow(const std::vector<Hint>& list) {
    rt::Symbol s;
    s.name = "HintArrow";
    s.frames = kArrowFrames;
    for (const Hint& hint : list) {
        s.art.push_back({hint.frame, hint.frame, pointer(hint)});
        rt::ChildPlacement area;
        area.name = hint.area;
        area.symbol = std::string("HintArea_") + hint.area;
        area.first = area.last = hint.frame;
        area.x = hint.box.centre.x;
        area.y = hint.box.centre.y;
        s.children.push_back(area);
    }
    return s;
}

}  // namespace

void defineHintSymbols(rt::SymbolLibrary& symbols) {
    std::vector<Hint> list = hints();
    for (const Hint& hint : list)
        if (!symbols.has(std::string("HintArea_") + hint.area)) symbols.add(hintArea(hint));  // hit1 serves two frames
    symbols.add(hintArrow(list));
}

}  // namespace care_stages::mixing
