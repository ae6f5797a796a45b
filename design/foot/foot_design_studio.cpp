#include "design/foot/foot_design_studio.h"

#include "design/clip_scripts.h"
#include "design/foot/foot_families.h"
#include "design/foot/foot_studio.h"
#include "design/foot/layout/foot_geometry.h"
#include "design/foot/layout/foot_layout.h"

namespace design::foot {

namespace {

namespace g = geometry;

constexpr double kEffectSeconds = 1;
constexpr int kArrowDisabled = 2;
constexpr int kNotInUse = 1;
constexpr int kClosingDelayMs = 1000;

}  // namespace

FootDesignStudio::FootDesignStudio(shell::MainClass& main) : main_(main), studio_(main, footStudio()) {}

void FootDesignStudio::defineSymbols(rt::SymbolLibrary& symbols) { defineFootSymbols(symbols); }

void FootDesignStudio::bindScripts(rt::ScriptRegistry& scripts) { bindDesignScripts(scripts); }

std::vector<rt::ChildPlacement> FootDesignStudio::rootChildren() const { return footPlacements(); }

// The own part of the ScreenEntry of "level5". Everything else on the screen is as the layout
// places it on every arrival.
void FootDesignStudio::enter() {
    clip("nextBtn1").x = g::kNextButtonX;
    rt::Clip& arrowUp = clip("panel.arrss1");
    rt::Clip& arrowDown = clip("panel.arrss2");
    arrowUp.pressable = arrowDown.pressable = true;
    main_.runtime.tweens().transition(clip(kFoot), rt::TransitionKind::Fade, rt::Direction::In, kEffectSeconds);
    arrowDown.gotoAndStop(kArrowDisabled);
    studio_.slideCategoryTrayIn(true);

    rt::Clip& refresh = clip("panel1.refreshbtn");
    refresh.pressable = true;
    main_.listen(refresh, rt::EventType::Press, "reffun1", [this](rt::Event& e) { reffun1(e); });
    studio_.listenClose();
    main_.listen(clip("nextBtn1"), rt::EventType::Press, "nesw", [this](rt::Event& e) { nesw(e); });
    main_.listen(clip("menubtn5"), rt::EventType::Press, "menus6", [this](rt::Event& e) { menus6(e); });
    studio_.listenStagePress();
    studio_.listenCursorGuard();
}

void FootDesignStudio::reffun1(rt::Event&) {
    main_.sounds.rollsound();
    main_.trace("ref");
    for (const ItemFamily& family : kFootFamilies)
        for (int kind = 1; kind <= kKinds; ++kind) {
            rt::Clip& kindClip = clip(studio_.inFigure(family.kindClip(kind)));
            if (kindClip.currentFrame() == kInUse) kindClip.gotoAndStop(kNotInUse);
        }
    studio_.unmarkNail();
}

void FootDesignStudio::nesw(rt::Event&) {
    main_.sounds.finishsound();
    main_.sounds.appearsound();
    for (const char* leaving : {"panel", "panel1", "nextBtn1"})
        main_.runtime.tweens().slide(clip(leaving), {{rt::Property::X, g::kTrayOutX}}, kEffectSeconds);
    main_.stepTimer(kClosingDelayMs, "ends", [this] { main_.closing.ends(); });
    removePlayHandlers();
    studio_.closeTrays();
    studio_.putDown();
}

void FootDesignStudio::menus6(rt::Event&) {
    clip("menubtn5").off(rt::EventType::Press, "menus6");
    removePlayHandlers();
    studio_.closeTrays();
    studio_.putDown();
    main_.gotoScreen("selectPage");
}

void FootDesignStudio::removePlayHandlers() {
    studio_.removeDropTable();
    clip("nextBtn1").off(rt::EventType::Press, "nesw");
    studio_.removeStagePress();
}

}  // namespace design::foot
