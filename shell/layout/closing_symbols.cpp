#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/promo_layout.h"
#include "shell/layout/shell_layout.h"

namespace shell {

namespace {

using namespace palette;

constexpr int kFootFrame = 8;
constexpr double kResultHandScale = 0.55;

rt::ChildPlacement onFootFrame(const char* name, const char* symbol, double x, double y) {
    rt::ChildPlacement p = place(name, symbol, x, y);
    p.first = p.last = kFootFrame;
    return p;
}

rt::Symbol replayButton() { return stillSymbol("ReplayButton", buttonArt(140, 56, "Play again", kDeepPink, 22)); }

}  // namespace

void defineClosingSymbols(rt::SymbolLibrary& symbols) { symbols.add(replayButton()); }

void defineStandInResultHand(rt::SymbolLibrary& symbols) {
    if (symbols.has(kResultHandSymbol)) return;
    rt::Symbol resultHand;
    resultHand.name = kResultHandSymbol;
    symbols.add(resultHand);
}

// They wait out of view until the ClosingScreen step brings them: the replay button and the
// ResultHand off the right edge, the RateButton hidden where it will show.
std::vector<rt::ChildPlacement> closingScreenPlacements() {
    rt::ChildPlacement rate = onFootFrame("rate", kRateButtonSymbol, 560, 426);
    rate.visible = false;
    // Drawn smaller than on its own screen, so that it stands beside the foot.
    rt::ChildPlacement resultHand = onFootFrame("pank_mc", kResultHandSymbol, 1200, 230.75);
    resultHand.scaleX = resultHand.scaleY = kResultHandScale;
    return {
        resultHand,
        onFootFrame("replayBut", "ReplayButton", 1000, 426.1),
        rate,
    };
}

}  // namespace shell
