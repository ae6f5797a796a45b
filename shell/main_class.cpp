/*
 * Builds the root clip from the shell's layout and the level screens handed in, then runs an entry
 * for the frame the root shows. The constructor makes the screens first, because the layout asks
 * them for symbols, scripts and placements, and creates the root last, once its symbol is in the
 * library. Work wrapped during one visit does nothing in a later one.
 */
#include "shell/main_class.h"

#include "runtime/clip_error.h"
#include "shell/layout/promo_layout.h"
#include "shell/layout/shell_layout.h"
#include "shell/mobile.h"

namespace shell {

namespace {

constexpr int kRootFrames = 8;
constexpr int kFirstLevelFrame = 4;  // frames 2 and 3 are the shell's own screens
// Root frames 2 to 8, by label.
const char* const kScreenLabels[kRootFrames + 1] = {
    "", "", "startpage", "selectPage", "level1", "level2", "level3", "level4", "level5",
};

}  // namespace

MainClass::MainClass(rt::Runtime& rt, Data settings, const LevelScreenFactory& levelScreens)
    : runtime(rt), data(std::move(settings)) {
    if (levelScreens) screens_ = levelScreens(*this);
    defineLayout();
    fields.add("selectNo1", selectNo1);
    fields.add("selectNo2", selectNo2);
    designRecord.publish(fields);
    for (auto& [label, screen] : screens_) screen->publishFields(fields);
    sounds.loadAll();
    runtime.createRoot("MainClass", [this](rt::Clip& root) { bindRootFrames(root); });
}

// Defined here because the header only forward-declares Mobile, and destroying the unique_ptr to
// it needs the full type.
MainClass::~MainClass() = default;

bool MainClass::hasScreen(std::string_view label) const {
    for (int frame = 2; frame < kFirstLevelFrame; ++frame)
        if (label == kScreenLabels[frame]) return true;
    return screens_.count(std::string(label)) != 0;
}

void MainClass::defineLayout() {
    rt::SymbolLibrary& symbols = runtime.symbols();
    defineShellSymbols(symbols);
    keys.bindExitSubPanel(runtime.scripts());
    bindShellScripts(*this, runtime.scripts());

    rt::Symbol root;
    root.name = "MainClass";
    root.frames = kRootFrames;
    for (int frame = 2; frame <= kRootFrames; ++frame) root.labels[kScreenLabels[frame]] = frame;
    root.children = menuScreenPlacements();
    for (int frame = kFirstLevelFrame; frame <= kRootFrames; ++frame) {
        auto it = screens_.find(kScreenLabels[frame]);
        if (it == screens_.end()) continue;
        it->second->defineSymbols(symbols);
        it->second->bindScripts(runtime.scripts());
        for (rt::ChildPlacement p : it->second->rootChildren()) {
            p.first = p.last = frame;
            root.children.push_back(std::move(p));
        }
    }
    defineStandInMixingCursor(symbols);
    defineStandInHeldItems(symbols);
    defineStandInResultHand(symbols);
    for (rt::ChildPlacement p : closingScreenPlacements()) root.children.push_back(std::move(p));
    for (rt::ChildPlacement p : sharedPlacements()) root.children.push_back(std::move(p));
    // Must follow the shared placements: it inserts below `moregames3` and `mcExitAnim`, and would
    // put its clips on top if those names were not found.
    defineAdvertLayout(*this, symbols, runtime.scripts(), root.children);
    symbols.add(std::move(root));
}

void MainClass::bindRootFrames(rt::Clip& root) {
    for (int frame = 1; frame <= kRootFrames; ++frame) root.setFrameAction(frame, [this, frame] { screenEntry(frame); });
}

std::function<void()> MainClass::thisVisitOnly(std::function<void()> work) {
    // The counter is copied now and compared at run time: work wrapped in visit 5 is skipped once
    // visit_ is 6, and returning to the same screen makes it 7, not 5.
    return [this, visit = visit_, work = std::move(work)] {
        if (visit == visit_) work();
    };
}

void MainClass::stepTimer(int ms, const std::string& operation, std::function<void()> step) {
    runtime.after(ms, operation, thisVisitOnly(std::move(step)));
}

// For frames 2 to 8, where both cursors are placed, as `at` throws for a missing clip.
void MainClass::putDownHeld() {
    constexpr int kNothingHeld = 1;
    rt::Stage& stage = runtime.stage();
    stage.stopDrag();
    for (const char* cursor : {"dragMc", "dragMc1"}) at(cursor).gotoAndStop(kNothingHeld);
    stage.showSystemPointer();
}

void MainClass::screenEntry(int frame) {
    // Counted before the entry runs, or work the entry wraps would belong to the old visit and be
    // skipped.
    ++visit_;
    switch (frame) {
        case 1: introEntry(); break;
        case 2: startPageEntry(); break;
        case 3: selectPageEntry(); break;
        // Frame 4 gives "level1" and frame 8 "level5"; levelEntry runs its shared steps even when
        // no such screen was handed in.
        default: levelEntry(kScreenLabels[frame]); break;
    }
}

void MainClass::introEntry() {
    runtime.app().setQuality("low");
    root().stop();
}

// With false, the button's press flags stay as they are; levelEntry sets them itself for level5.
void MainClass::armMoreGames(rt::Clip& button, bool pressableWithoutChildren) {
    hover.arm(button);
    listen(button, rt::EventType::Click, "gamesUrl", [this](rt::Event& e) { openMoreGames(e); });
    if (pressableWithoutChildren) {
        button.pressable = true;
        button.childrenPointerEnabled = false;
    }
}

}  // namespace shell
