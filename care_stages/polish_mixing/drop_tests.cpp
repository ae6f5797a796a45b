#include "care_stages/polish_mixing/mixing_names.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace care_stages {

using namespace mixing;

namespace {

constexpr int kNoHint = 1;
constexpr int kSlotFilled = 1;
constexpr int kJarFilled = 2;

}  // namespace

// Each test wants its item on the MixingCursor and the HotSpot over its target; a HintArea whose
// HintArrow frame is not shown is not on the display, so it is a miss.
void PolishMixingStage::released(rt::Event&) { runDropTests(main_, kMixingCursor, dropTests_); }

void PolishMixingStage::addDrop(int cursorFrame, const std::string& target, std::function<void()> effect) {
    dropTests_.push_back({cursorFrame, target, [this, effect = std::move(effect)] {
                              park(main_, kMixingCursor);
                              effect();
                          }});
}

void PolishMixingStage::defineDropTests() {
    // Bottles 6 down to 1, each only on its own ShelfSlot.
    for (auto cycle = kBottleLoop.rbegin(); cycle != kBottleLoop.rend(); ++cycle) {
        std::string slot = std::string(kShelf) + "." + cycle->shelfSlot;
        addDrop(cycle->cursorFrame, slot, [this, slot, next = std::string(cycle->nextStep)] {
            clip(slot).gotoAndStop(kSlotFilled);
            stepTimer(500, next);
        });
    }
    // The jar and the two cup ingredients go into the machine's cup.
    const std::string cupArea = std::string(kArrow) + ".hit6";
    for (auto [item, label] : {std::pair{7, "a3"}, std::pair{6, "a2"}, std::pair{5, "a1"}}) {
        addDrop(item, cupArea, [this, label = std::string(label)] {
            clip(kArrow).gotoAndStop(kNoHint);
            clip(kCup).gotoAndPlay(label);
        });
    }
    // The three jar ingredients: the first fills the jar, the others play the jar's mixing.
    const std::string jarArea = std::string(kArrow) + ".hit1";
    addDrop(2, jarArea, [this] {
        clip(kArrow).gotoAndStop(kNoHint);
        clip(kJar).gotoAndStop(kJarFilled);
        stepTimer(500, "funMm5");
    });
    for (auto [item, label] : {std::pair{3, "a1"}, std::pair{4, "a2"}}) {
        addDrop(item, jarArea, [this, label = std::string(label)] {
            clip(kArrow).gotoAndStop(kNoHint);
            clip(kJar).gotoAndStop(kJarFilled);
            clip(kJarAnimation).gotoAndPlay(label);
        });
    }
}

}  // namespace care_stages
