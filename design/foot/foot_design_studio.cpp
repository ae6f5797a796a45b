/*
 * Runs the foot screen as a thin layer over the shared Studio, which takes the foot's tables from
 * footStudio() and handles the dropping of items. Symbols, scripts and placements are forwarded
 * from the layout and script functions. enter() brings the clips in and attaches the handlers;
 * both exits call removePlayHandlers() before studio_.leave().
 */
#include "design/foot/foot_design_studio.h"

#include "design/clip_scripts.h"
#include "design/foot/foot_families.h"
#include "design/foot/foot_names.h"
#include "design/foot/foot_studio.h"
#include "design/foot/layout/foot_geometry.h"
#include "design/foot/layout/foot_layout.h"

namespace design::foot {

namespace {

namespace g = geometry;

constexpr double kEffectSeconds = 1;
constexpr int kArrowDisabled = 2;
constexpr int kNotInUse = 1;
// Equals kEffectSeconds in milliseconds, so the closing timer runs out as the one-second slides
// end; change the two together.
constexpr int kClosingDelayMs = 1000;

}  // namespace

FootDesignStudio::FootDesignStudio(shell::MainClass& main) : main_(main), studio_(main, footStudio()) {}

void FootDesignStudio::defineSymbols(rt::SymbolLibrary& symbols) { defineFootSymbols(symbols); }

void FootDesignStudio::bindScripts(rt::ScriptRegistry& scripts) { bindDesignScripts(scripts); }

std::vector<rt::ChildPlacement> FootDesignStudio::rootChildren() const { return footPlacements(); }

// The own part of the ScreenEntry of "level5". Everything else on the screen is as the layout
// places it on every arrival.
void FootDesignStudio::enter() {
    clip(kNextButton).x = g::kNextButtonX;
    rt::Clip& arrowUp = clip(kArrowUp);
    rt::Clip& arrowDown = clip(kArrowDown);
    arrowUp.pressable = arrowDown.pressable = true;
    main_.runtime.tweens().transition(clip(kFoot), rt::TransitionKind::Fade, rt::Direction::In, kEffectSeconds);
    arrowDown.gotoAndStop(kArrowDisabled);
    studio_.slideCategoryTrayIn(true);

    rt::Clip& refresh = clip(kRefreshButton);
    refresh.pressable = true;
    main_.listen(refresh, rt::EventType::Press, "reffun1", [this](rt::Event& e) { takeEverythingOff(e); });
    studio_.listenClose();
    main_.listen(clip(kNextButton), rt::EventType::Press, "nesw", [this](rt::Event& e) { finishExit(e); });
    main_.listen(clip(kMenuButton), rt::EventType::Press, "menus6", [this](rt::Event& e) { menuExit(e); });
    studio_.listenStagePress();
    studio_.listenCursorGuard();
}

void FootDesignStudio::takeEverythingOff(rt::Event&) {
    main_.sounds.rollsound();
    main_.trace("ref");
    for (const ItemFamily& family : kFootFamilies)
        for (int kind = 1; kind <= kKinds; ++kind) {
            // Polish kind 1, for example, stands at bg3.leg1_mc.nailpolish_mc.reds_mc. The
            // DesignLayers need no reset here: the next drop brings the clip to frame 2 anew,
            // which hides all five before apply() shows one.
            rt::Clip& kindClip = clip(studio_.inFigure(family.kindClip(kind)));
            if (kindClip.currentFrame() == kInUse) kindClip.gotoAndStop(kNotInUse);
        }
    studio_.unmarkNail();
}

void FootDesignStudio::finishExit(rt::Event&) {
    main_.sounds.finishsound();
    main_.sounds.appearsound();
    for (const char* leaving : {kCategoryTray, kItemTray, kNextButton})
        main_.runtime.tweens().slide(clip(leaving), {{rt::Property::X, g::kTrayOutX}}, kEffectSeconds);
    main_.stepTimer(kClosingDelayMs, "ends", [this] { main_.closing.show(); });
    removePlayHandlers();
    studio_.leave();
}

void FootDesignStudio::menuExit(rt::Event&) {
    // Clips are looked up by path from the root, so the handlers come off before gotoScreen()
    // leaves this screen.
    clip(kMenuButton).off(rt::EventType::Press, "menus6");
    removePlayHandlers();
    studio_.leave();
    main_.gotoScreen("selectPage");
}

// A handler is removed by event type and name, so "nesw" has to stay the string that enter()
// listens with.
void FootDesignStudio::removePlayHandlers() {
    studio_.removeDropTable();
    clip(kNextButton).off(rt::EventType::Press, "nesw");
    studio_.removeStagePress();
}

}  // namespace design::foot
