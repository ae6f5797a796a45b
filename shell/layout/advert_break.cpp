#include <algorithm>

#include "shell/layout/palette.h"
#include "shell/layout/promo_layout.h"
#include "shell/main_class.h"

namespace shell {

namespace {

using namespace palette;

constexpr int kBreakFrames = 53;
constexpr int kAskForAdvert = 43;

}  // namespace

// The AdvertBreak: a curtain over the pedicure with a bar that fills from frame 2 to 53.
void defineAdvertBreakSymbol(rt::SymbolLibrary& symbols) {
    rt::Symbol s;
    s.name = "loading_109";
    s.frames = kBreakFrames;
    s.script = "loading_109";
    for (int f = 2; f <= kBreakFrames; ++f) {
        double filled = 360.0 * (f - 1) / (kBreakFrames - 1);
        s.art.push_back({f,
                         f,
                         {rt::rect(0, 0, 800, 480, kBlush), rt::ellipse(400, 200, 70, 70, kPink),
                          rt::label(330, 165, 140, 70, "Ad", 40, kWhite),
                          rt::label(0, 290, 800, 40, "A short break...", 26, kDeepPink),
                          rt::outlineRect(220, 350, 360, 18, kDeepPink, 2),
                          rt::rect(220, 350, std::min(360.0, filled), 18, kPink)}});
    }
    symbols.add(std::move(s));
}

// Frame 1: it stands hidden. Frame 43: the interstitial is asked for. Frame 53: the break ends
// and the foot design comes, whatever became of the advert.
void bindAdvertBreakScript(MainClass& main, rt::ScriptRegistry& scripts) {
    scripts.add("loading_109", [&main](rt::Clip& loading) {
        rt::Clip* self = &loading;
        loading.setFrameAction(1, [self] { self->stop(); });
        loading.setFrameAction(kAskForAdvert, [&main] { main.adverts.showInterstitialAd(); });
        loading.setFrameAction(kBreakFrames, [self, &main] {
            self->stop();
            self->visible = false;
            main.gotoScreen("level5");
        });
    });
}

}  // namespace shell
