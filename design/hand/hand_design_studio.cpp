/*
 * Sets up a visit to the hand screen and hands the shared Studio what it needs to run it.
 * kHandStudio supplies the clip paths, tray positions and handler names, enter clears the record,
 * brings in the category tray and attaches the listeners, and a timer then prepares the polish
 * clips. The replay script bound here reads the same main_.designRecord that enter clears.
 */
#include "design/hand/hand_design_studio.h"

#include "design/clip_scripts.h"
#include "design/hand/hand_families.h"
#include "design/hand/hand_names.h"
#include "design/hand/layout/hand_layout.h"

namespace design::hand {

namespace {

constexpr int kArrowDisabled = 2;
constexpr int kPolishSetUpMs = 500;
constexpr double kFadeSeconds = 1;

// The hand's buttons, in the order the CursorButtonGuard tests them.
constexpr const char* kGuardAreas[] = {
    "snd_mc", "snd_mc1", "moregames3", kMenuButton, kNextButton, kCloseButton, "paneld1.refreshbtn.hitg",
};
// The positions must agree with the layout: handPlacements puts both trays at x 1000 with the y
// values used here, so in and out differ in x alone, and `stripDown` is the strip's own y in the
// category tray.
const StudioTables kHandStudio = {
    .screen = kScreen,
    .figure = kHand,
    .families = kHandFamilies,
    .trays = {.categoryTray = kCategoryTray,
              .itemTray = kItemTray,
              .categoryIn = {673.45, 148.15},
              .itemIn = {724.5, 324.6},
              .outX = 1000,
              .arrows = {"arrs1", "arrs2"},
              .stripDown = 531,
              .stripUp = 215,
              .operations = {.openCategory = "panels1", .close = "closefun", .stagePress = "downn"},
              .pressTrace = "y:",
              .tracesStripY = true},
    // ReleaseOverItem first; each (family, kind) paints or decorates one nail at most.
    .drops = {.handler = "upfunnn1",
              .releaseOverItemFirst = true,
              .nailLinks = {Link::Separate, Link::Else, Link::Else, Link::Else, Link::Else}},
    .cursorGuard = "mmove_Fun2",
    .guardAreas = kGuardAreas,
};

}  // namespace

HandDesignStudio::HandDesignStudio(shell::MainClass& main) : main_(main), studio_(main, kHandStudio) {}

void HandDesignStudio::defineSymbols(rt::SymbolLibrary& symbols) { defineHandSymbols(symbols); }

void HandDesignStudio::bindScripts(rt::ScriptRegistry& scripts) {
    bindDesignScripts(scripts);
    scripts.add(kDesignReplayScript, [this](rt::Clip& resultHand) {
        // The frame action runs after this callback has returned, so it keeps the clip's address;
        // clip and screen must both outlive the action.
        rt::Clip* self = &resultHand;
        resultHand.setFrameAction(1, [this, self] { designReplay(*self); });
    });
}

std::vector<rt::ChildPlacement> HandDesignStudio::rootChildren() const { return handPlacements(); }

// The own part of the ScreenEntry of "level3". The hand comes bare, and so does its record.
void HandDesignStudio::enter() {
    main_.designRecord.clear();
    rt::Clip& categoryTray = studio_.clip(kCategoryTray);
    categoryTray.child("arrs1").pressable = true;
    categoryTray.child("arrs2").pressable = true;
    rt::Clip& hand = studio_.clip(kHand);
    hand.child("rings_mc").alpha = 0;
    hand.child("bands_mc").alpha = 0;
    main_.sounds.appearsound();
    main_.hover.arm(studio_.clip(kMenuButton));
    main_.runtime.tweens().transition(hand, rt::TransitionKind::Fade, rt::Direction::In, kFadeSeconds);
    // A newly placed strip stands at y 531 with the first three categories in the window, and
    // `arrs2` starts on its disabled frame for that end.
    categoryTray.child("arrs2").gotoAndStop(kArrowDisabled);
    studio_.slideCategoryTrayIn(true);
    main_.stepTimer(kPolishSetUpMs, "falsefun", [this] { hideEveryPolishLayer(); });

    rt::Clip& refresh = studio_.clip(kRefreshButton);
    refresh.pressable = true;
    main_.listen(refresh, rt::EventType::PointerOver, "ovefun", [this](rt::Event&) { putDownOverRefresh(); });
    main_.listen(refresh, rt::EventType::Press, "refreshfun", [this](rt::Event&) { takeEverythingOff(); });
    studio_.listenClose();
    rt::Clip& next = studio_.clip(kNextButton);
    // finishExit and menuExit take listeners off by event type and name, so `nexfun`, `refreshfun`
    // and `menus3` must be spelled alike there and here.
    main_.listen(next, rt::EventType::Press, "nexfun", [this](rt::Event&) { finishExit(); });
    main_.listen(studio_.clip(kMenuButton), rt::EventType::Press, "menus3", [this](rt::Event&) { menuExit(); });
    studio_.listenStagePress();
    next.visible = true;
    studio_.listenCursorGuard();
}

// Run by a StepTimer of the visit, on the hand that visit shows.
void HandDesignStudio::hideEveryPolishLayer() {
    rt::Clip& polish = studio_.clip(studio_.inFigure(kPolish.familyClip));
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int nail = 1; nail <= kNails; ++nail) {
            // The colours are children of the family clip's frame 2 only, so it must be on that
            // frame before a colour's path is looked up.
            polish.gotoAndStop(kInUse);
            rt::Clip& colour = studio_.clip(studio_.inFigure(kPolish.kindClip(kind)));
            colour.gotoAndStop(kInUse);
            // Layers are hidden one by one, 6 colours by 5 nails; colour 2 on nail 3 is `gnailp3`
            // in `polish_mc.green_mc`.
            colour.child(kPolish.layer(kind, nail)).visible = false;
        }
    }
}

}  // namespace design::hand
