#include <string>

#include "runtime/clip.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/promo_layout.h"
#include "shell/main_class.h"
#include "shell/mobile.h"

namespace shell {

namespace {

using namespace palette;

// Slot middles lie 220 apart across and 144 down, so this size leaves gaps of 30 and 19 between
// neighbours. A row of three reaches 315 from its page's middle, inside the 340 of the page's
// background.
constexpr double kSlotW = 190, kSlotH = 125;
// Where each page's middle lies on the strip: the panel's middle while the strip stands on
// that page.
constexpr double kPageMiddle[2] = {-Mobile::kFirstPage, -Mobile::kSecondPage};
constexpr int kSlotsOnFirstPage = 6;

// The title stands `titleDown` below the panel's top edge.
std::vector<rt::Shape> panelBackdrop(double w, double h, const std::string& title, double titleDown = 8) {
    return {rt::roundRect(-w / 2 + 4, -h / 2 + 6, w, h, 28, rt::rgb(0x000000, 70)),
            rt::withOutline(rt::roundRect(-w / 2, -h / 2, w, h, 28, kBlush), kDeepPink, 4),
            rt::label(-w / 2, -h / 2 + titleDown, w, 44, title, 28, kDeepPink)};
}

// Slot i of the strip: the first page holds two rows of three, the second three and two.
rt::Point slotPosition(int i) {
    int page = i < kSlotsOnFirstPage ? 0 : 1;
    int k = i - page * kSlotsOnFirstPage;
    // The second page's lower row is centred for two, which fits eleven slots. Slot 10 gives page
    // 1, k 4 and row 1, so x is the page's middle plus (1 - 0.5) * 220 = 110, and y is 72. A
    // twelfth slot would land at 330 and stick out of the page.
    int row = k / 3, inRow = page == 1 && row == 1 ? 2 : 3;
    double spacing = 220;
    double x = kPageMiddle[page] + (k % 3 - (inRow - 1) / 2.0) * spacing;
    return {x, row == 0 ? -72.0 : 72.0};
}

// The strip `buttons_mc`: its background `bg` and the eleven slots `inside_0` to `inside_10`.
void addStrip(rt::SymbolLibrary& symbols) {
    std::vector<rt::Shape> pages;
    for (double middle : kPageMiddle)
        pages.push_back(rt::roundRect(middle - 340, -150, 680, 300, 20, rt::rgb(0xffffff, 150)));
    symbols.add(stillSymbol("MoreGamesStripBg", pages));

    rt::Symbol slot =
        stillSymbol("MoreGamesSlot",
                    {rt::withOutline(rt::roundRect(-kSlotW / 2, -kSlotH / 2, kSlotW, kSlotH, 12, kWhite), kLilac, 3),
                     rt::label(-kSlotW / 2, -12, kSlotW, 24, "game", 16, kGrey)});
    symbols.add(slot);

    rt::Symbol strip;
    strip.name = "MoreGamesStrip";
    strip.children.push_back(place("bg", "MoreGamesStripBg", 0, 0));
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) {
        rt::Point at = slotPosition(i);
        strip.children.push_back(place("inside_" + std::to_string(i), "MoreGamesSlot", at.x, at.y));
    }
    symbols.add(strip);
}

// The arrow that slides the strip left, to the second page, stands at the right edge and
// points that way; the other one brings the first page back.
void addArrows(rt::SymbolLibrary& symbols) {
    // With direction 1 the triangle's base is at x -8 and its tip at 10, so it points right; -1
    // mirrors both.
    auto arrow = [](const char* name, double direction) {
        return stillSymbol(name,
                           {rt::withOutline(rt::ellipse(0, 0, 24, 24, kDeepPink), kWhite, 3),
                            rt::polygon({{-8 * direction, -12}, {10 * direction, 0}, {-8 * direction, 12}}, kWhite)});
    };
    symbols.add(arrow("StripArrowNext", 1));
    symbols.add(arrow("StripArrowBack", -1));
}

// Frame 1: the first page is shown; frame 2: the second.
rt::Symbol pageDots() {
    rt::Symbol s;
    s.name = "PageDots";
    s.frames = 2;
    // Each art entry spans a single frame, so moving the clip to frame 2 swaps the whole pair and
    // lights the right-hand dot.
    for (int f = 1; f <= 2; ++f)
        s.art.push_back({f,
                         f,
                         {rt::decoration(rt::ellipse(-14, 0, 7, 7, f == 1 ? kDeepPink : kGrey)),
                          rt::decoration(rt::ellipse(14, 0, 7, 7, f == 2 ? kDeepPink : kGrey))}});
    return s;
}

rt::Symbol moreGamesPanel() {
    // Nearly the whole stage, so that the sound toggles in the top corner lie wholly under it;
    // its title below the banner advert, which the player draws over everything.
    rt::Symbol s = stillSymbol("MoreGamesPanel", panelBackdrop(796, 476, "More games", 50));
    s.children = {
        place("buttons_mc", "MoreGamesStrip", Mobile::kFirstPage, 20),
        place("left_arrow", "StripArrowNext", 345, 20),
        place("right_arrow", "StripArrowBack", -345, 20),
        place("dots", "PageDots", 0, 200),
        place("close", "PanelClose", 335, -190),
    };
    return s;
}

rt::Symbol singleGamePanel() {
    rt::Symbol s = stillSymbol("SingleGamePanel", panelBackdrop(460, 330, "Try this game"));
    s.children = {place("inside", "SingleGameSlot", 0, 20), place("close", "PanelClose", 200, -135)};
    return s;
}

rt::Symbol ratePrompt() {
    std::vector<rt::Shape> art = panelBackdrop(420, 250, "Enjoying the salon?");
    art.push_back(rt::label(-210, -50, 420, 40, "Rate us in the store", 22, kInk));
    rt::Symbol s = stillSymbol("RatePrompt", art);
    // Mobile::showRate looks these two up as `later` and `rate` to attach their clicks, so the
    // names must match there.
    s.children = {place("later", "RateLaterButton", -95, 60), place("rate", "RateNowButton", 95, 60)};
    return s;
}

}  // namespace

void definePromoSymbols(rt::SymbolLibrary& symbols) {
    rt::Symbol picture;
    picture.name = kPromoPictureSymbol;
    symbols.add(picture);
    addStrip(symbols);
    addArrows(symbols);
    symbols.add(pageDots());
    symbols.add(stillSymbol("PanelClose", {rt::withOutline(rt::ellipse(0, 0, 20, 20, kDeepPink), kWhite, 3),
                                           rt::label(-20, -20, 40, 40, "X", 20, kWhite)}));
    symbols.add(moreGamesPanel());
    symbols.add(
        stillSymbol("SingleGameSlot", {rt::withOutline(rt::roundRect(-180, -100, 360, 200, 14, kWhite), kLilac, 3)}));
    symbols.add(singleGamePanel());
    symbols.add(stillSymbol("RateLaterButton", buttonArt(150, 56, "Later", kLilac, 22)));
    symbols.add(stillSymbol("RateNowButton", buttonArt(150, 56, "Rate", kDeepPink, 22)));
    symbols.add(ratePrompt());
    rt::Symbol rateButton = stillSymbol(kRateButtonSymbol, buttonArt(130, 50, "Rate us", kGold, 20, kInk));
    rateButton.script = kRateButtonSymbol;
    symbols.add(rateButton);
}

// The RateButton, when its frame 1 shows, makes sure the Mobile exists and raises the
// RatePrompt on each click.
void bindPromoScripts(MainClass& main, rt::ScriptRegistry& scripts) {
    scripts.add(kRateButtonSymbol, [&main](rt::Clip& button) {
        rt::Clip* self = &button;
        button.setFrameAction(1, [self, &main] {
            // Called for its side effect: the first call builds the Mobile, whose init hides the
            // panels and the prompt.
            Mobile::getInstance(main);
            self->pressable = true;
            self->on(rt::EventType::Click, "mgameClick3",
                     [&main](rt::Event&) { Mobile::getInstance(main).showRate(); });
        });
    });
}

}  // namespace shell
