#include <string>

#include "care_stages/nail_care/care_variant.h"
#include "care_stages/nail_care/layout/care_art.h"
#include "care_stages/nail_care/layout/care_layout.h"
#include "runtime/clip.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/shell_layout.h"

namespace care_stages::nail_care {

namespace {

using namespace shell::palette;
using art::kToolLooks;

constexpr const char* kToolIconSymbol = "Symbol7_535";
constexpr const char* kCutMarkerScript = "Group4_1218";
constexpr int kMeterFrames = 8;
// Longer than any tool's rubbing: each meter scales the bar to its own tool's moves.
constexpr int kBarFrames = 400;
constexpr double kBarWidth = 300;
constexpr int kCaptionFrames = 6;
constexpr int kCreamTool = 8, kFootCreamCursorFrame = 36;
constexpr int kCutterTool = toolActing(ToolAction::Cut);
// The tool that each meter frame (2 to 8) measures.
constexpr int kMeterTools[kMeterFrames + 1] = {0, 0, 1, 3, 4, 5, 8, 9, 10};

// The picture of tool n, about 60 across, centred a little above the card's middle.
std::vector<rt::Shape> toolPicture(int n) {
    const rt::Color colour = kToolLooks[size_t(n - 1)].colour;
    switch (n) {
        case 1:
        case 4:
        case 9: return {rt::polygon({{0, -34}, {16, -4}, {10, 10}, {-10, 10}, {-16, -4}}, colour)};
        case 2: return {rt::roundRect(-26, -26, 52, 24, 10, colour)};
        case 3: return {rt::withOutline(rt::roundRect(-24, -28, 48, 34, 12, colour), kWhite, 2)};
        case 6:
            return {rt::polygon({{-18, 8}, {-8, 8}, {6, -34}, {0, -34}}, colour),
                    rt::polygon({{8, 8}, {18, 8}, {0, -34}, {-6, -34}}, colour)};
        case 7: return {rt::roundRect(-8, -36, 16, 48, 6, colour)};
        case 8: return {rt::withOutline(rt::roundRect(-22, -28, 44, 36, 8, colour), kDeepPink, 2)};
        default: return {rt::roundRect(-28, -30, 56, 36, 6, colour)};
    }
}

// A picture of tool n on a card.
std::vector<rt::Shape> toolCard(int n) {
    const art::ToolLook& look = kToolLooks[size_t(n - 1)];
    std::vector<rt::Shape> card = {
        rt::roundRect(-45, -43, 96, 96, 18, shell::shadowOf(kWhite)),
        rt::withOutline(rt::roundRect(-48, -48, 96, 96, 18, kWhite), look.colour, 4),
        rt::label(-48, 18, 96, 24, look.name, 14, kInk),
    };
    for (const rt::Shape& shape : toolPicture(n)) card.push_back(shape);
    return card;
}

std::vector<rt::Shape> scaled(std::vector<rt::Shape> shapes, double k) {
    for (rt::Shape& shape : shapes) {
        shape.x *= k, shape.y *= k, shape.w *= k, shape.h *= k, shape.radius *= k, shape.fontSize *= k;
        shape.strokeWidth *= k;
        for (rt::Point& p : shape.points) p = {p.x * k, p.y * k};
    }
    return shapes;
}

// What the DragCursor shows while it holds tool n: the tool's card, smaller. The cutter shows
// only its grip below the HotSpot, so that the nail it cuts and the blades closing over it stay
// in sight.
rt::Symbol heldTool(int cursorFrame, int tool) {
    if (tool == kCutterTool) {
        const rt::Color steel = kToolLooks[size_t(tool - 1)].colour;
        return shell::stillSymbol(
            shell::heldItemSymbol(cursorFrame),
            {rt::withOutline(rt::polygon({{-6, 30}, {-1, 34}, {-12, 66}, {-22, 62}}, steel), kInk, 1.5),
             rt::withOutline(rt::polygon({{6, 30}, {1, 34}, {12, 66}, {22, 62}}, steel), kInk, 1.5),
             rt::withOutline(rt::ellipse(0, 32, 5, 5, steel), kInk, 1.5)});
    }
    return shell::stillSymbol(shell::heldItemSymbol(cursorFrame), scaled(toolCard(tool), 0.65));
}

// The ToolIcon holder: frame n shows tool n, drawn on its one inner button, which its script
// keeps on frame n, so that the card grows when the button does.
rt::Symbol toolIcon() {
    rt::Symbol s;
    s.name = kToolIconSymbol;
    s.frames = kToolCount;
    s.script = kToolIconSymbol;
    s.children.push_back(art::place("IconMc", "ToolIconButton"));
    return s;
}

// The ToolIcon's button: frame n the card of tool n over the press area.
rt::Symbol toolIconButton() {
    rt::Symbol s;
    s.name = "ToolIconButton";
    s.frames = kToolCount;
    for (int n = 1; n <= kToolCount; ++n) {
        std::vector<rt::Shape> card = {rt::rect(-48, -48, 96, 96, rt::rgb(0xffffff, 0))};
        for (const rt::Shape& shape : toolCard(n)) card.push_back(rt::decoration(shape));
        s.art.push_back({n, n, card});
    }
    return s;
}

// Frame f is f - 1 moves of kBarFrames - 1 long.
rt::Symbol progressBar() {
    rt::Symbol s;
    s.name = "ProgressBar";
    s.frames = kBarFrames;
    for (int f = 2; f <= kBarFrames; ++f)
        s.art.push_back(
            {f, f, {rt::decoration(rt::rect(0, 0, kBarWidth * (f - 1) / (kBarFrames - 1), 20, kGreen))}});
    return s;
}

// The PraiseCaption: frame 1 empty, frames 2 to 6 one praise each, a word in gold edged in deep
// pink with no ground behind it, so that the burst that brings and takes it whitens the word
// and its edge as one.
rt::Symbol praiseCaption() {
    const char* praise[kCaptionFrames + 1] = {"", "", "Great!", "Well done!", "Super!", "Lovely!", "Perfect!"};
    constexpr double kEdge = 3;
    rt::Symbol s;
    s.name = "PraiseCaption";
    s.frames = kCaptionFrames;
    for (int f = 2; f <= kCaptionFrames; ++f) {
        std::vector<rt::Shape> word;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    word.push_back(rt::decoration(
                        rt::label(-150 + dx * kEdge, -40 + dy * kEdge, 300, 80, praise[f], 48, kDeepPink)));
        word.push_back(rt::decoration(rt::label(-150, -40, 300, 80, praise[f], 48, kGold)));
        s.art.push_back({f, f, word});
    }
    return s;
}

// The WellDonePanel: nothing on frame 1, where its button stands hidden; frame 2 the panel, its
// button in its lower right corner, clear of the hand and the foot that the cursor guard keeps
// the buttons away from.
rt::Symbol wellDonePanel() {
    rt::Symbol s;
    s.name = "WellDonePanel";
    s.frames = 2;
    s.script = "WellDonePanel";
    s.art.push_back({2, 2,
                     {rt::decoration(rt::withOutline(rt::roundRect(-280, -125, 560, 250, 30, kWhite), kDeepPink, 5)),
                      rt::label(-280, -110, 560, 60, "Well done!", 44, kDeepPink),
                      rt::label(-280, -35, 560, 40, "All ten tools used: time to design.", 20, kInk),
                      rt::label(-280, 45, 400, 40, "Press Next to go on.", 20, kInk)}});
    rt::ChildPlacement next = art::place("nextBtn1", "WellDoneButton", {200, 65});
    next.last = 2;
    s.children.push_back(next);
    return s;
}

}  // namespace

// The ProgressMeter: off on frame 1; frames 2 to 8 the meters of the seven rubbing tools, each
// filled by the one bar `ldM1`. The bar starts empty on its frame 1 and grows by one frame a
// move; on meter frame f its script scales it to be full after the tool's moves, kept in the
// symbol for it.
rt::Symbol progressMeter(const std::string& name, const MeterMoves& moves) {
    rt::Symbol s;
    s.name = name;
    s.frames = kMeterFrames;
    s.script = "ProgressMeter";
    for (int f = 2; f <= kMeterFrames; ++f) {
        s.params[std::to_string(f)] = std::to_string(moves[size_t(f - 2)]);
        const art::ToolLook& look = kToolLooks[size_t(kMeterTools[f] - 1)];
        s.art.push_back({f, f,
                         {rt::decoration(rt::roundRect(-170, -22, 340, 44, 12, kWhite)),
                          // On the floor, not the white box: a darker tint of the tool's colour reads there.
                          rt::label(-170, -46, 340, 22, look.name, 16, shell::shadowOf(look.colour)),
                          rt::decoration(rt::outlineRect(-kBarWidth / 2, -10, kBarWidth, 20, look.colour, 2))}});
    }
    s.children.push_back(art::place("ldM1", "ProgressBar", {-kBarWidth / 2, -10}));
    return s;
}

void defineCareSymbols(rt::SymbolLibrary& symbols) {
    if (symbols.has(kToolIconSymbol)) return;
    symbols.add(toolIconButton());
    symbols.add(toolIcon());
    symbols.add(progressBar());
    symbols.add(praiseCaption());
    symbols.add(shell::stillSymbol("WellDoneButton", shell::buttonArt(140, 56, "Next", kGreen, 26)));
    symbols.add(wellDonePanel());
    symbols.add(shell::stillSymbol("CareMenuButton", shell::buttonArt(100, 44, "Menu", kLilac, 24)));
    // CursorFrames 2 to 11 hold tools 1 to 10; 36 the pedicure's cream.
    for (int tool = 1; tool <= kToolCount; ++tool) symbols.add(heldTool(tool + 1, tool));
    symbols.add(heldTool(kFootCreamCursorFrame, kCreamTool));
}

void bindCareScripts(rt::ScriptRegistry& scripts) {
    // The holder stays on the tool it shows, its button showing the same; every later tool makes
    // it take the pointer.
    scripts.add(kToolIconSymbol, [](rt::Clip& icon) {
        rt::Clip* self = &icon;
        icon.setFrameAction(1, [self] {
            self->stop();
            self->child("IconMc").gotoAndStop(1);
        });
        for (int f = 2; f <= kToolCount; ++f)
            icon.setFrameAction(f, [self, f] {
                self->pointerEnabled = true;
                self->child("IconMc").gotoAndStop(f);
            });
    });
    // The CutMarkers wait hidden until the cutter is picked up.
    scripts.add(kCutMarkerScript, [](rt::Clip& markers) {
        rt::Clip* self = &markers;
        markers.setFrameAction(1, [self] {
            for (int nail = 1; nail <= kNailCount; ++nail) self->child("cirS" + std::to_string(nail)).visible = false;
        });
    });
    // The bar shows only on a meter, as long as that meter's tool.
    scripts.add("ProgressMeter", [](rt::Clip& meter) {
        rt::Clip* self = &meter;
        meter.setFrameAction(1, [self] { self->child("ldM1").visible = false; });
        for (int f = 2; f <= kMeterFrames; ++f) {
            double scale = double(kBarFrames - 1) / std::stoi(meter.symbol().params.at(std::to_string(f)));
            meter.setFrameAction(f, [self, scale] {
                rt::Clip& bar = self->child("ldM1");
                bar.visible = true;
                bar.scaleX = scale;
            });
        }
    });
    // The panel's button is out of reach until the panel shows.
    scripts.add("WellDonePanel", [](rt::Clip& panel) {
        rt::Clip* self = &panel;
        panel.setFrameAction(1, [self] { self->child("nextBtn1").visible = false; });
        panel.setFrameAction(2, [self] { self->child("nextBtn1").visible = true; });
    });
}

}  // namespace care_stages::nail_care
