#include "care_stages/polish_mixing/mixing_names.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace care_stages {

using namespace mixing;

namespace {

constexpr int kNoHint = 1;
constexpr int kNothingCarried = 1;
constexpr int kSlotFilled = 1;
constexpr int kJarFilled = 2;
constexpr double kParkedX = 1000;

}  // namespace

// Each test wants its item on the MixingCursor and the HotSpot over its target. A target that
// is not on the display (a HintArea whose HintArrow frame is not shown) is a miss. An acting
// test leaves the cursor on frame 1, which no later test accepts.
void PolishMixingStage::upFun1(rt::Event&) {
    for (const DropTest& test : dropTests_) {
        if (clip(kCursor).currentFrame() != test.cursorFrame) continue;
        rt::Clip* target = main_.root().find(test.target);
        if (!target || !rt::overlaps(clip(kHotSpot), *target)) continue;
        parkCursor();
        test.effect();
    }
}

void PolishMixingStage::parkCursor() {
    rt::Stage& stage = main_.runtime.stage();
    rt::Clip& cursor = clip(kCursor);
    stage.stopDrag();
    cursor.x = kParkedX;
    cursor.gotoAndStop(kNothingCarried);
    stage.showSystemPointer();
}

void PolishMixingStage::defineDropTests() {
    // Bottles 6 down to 1, each only on its own ShelfSlot.
    for (auto cycle = kBottleLoop.rbegin(); cycle != kBottleLoop.rend(); ++cycle) {
        std::string slot = std::string(kShelf) + "." + cycle->shelfSlot;
        dropTests_.push_back({cycle->cursorFrame, slot, [this, slot, next = std::string(cycle->nextStep)] {
                                  clip(slot).gotoAndStop(kSlotFilled);
                                  stepTimer(500, next);
                              }});
    }
    // The jar and the two cup ingredients go into the machine's cup.
    const std::string cupArea = std::string(kArrow) + ".hit6";
    for (auto [item, label] : {std::pair{7, "a3"}, std::pair{6, "a2"}, std::pair{5, "a1"}}) {
        dropTests_.push_back({item, cupArea, [this, label = std::string(label)] {
                                  clip(kArrow).gotoAndStop(kNoHint);
                                  clip(kCup).gotoAndPlay(label);
                              }});
    }
    // The three jar ingredients: the first fills the jar, the others play the jar's mixing.
    const std::string jarArea = std::string(kArrow) + ".hit1";
    dropTests_.push_back({2, jarArea, [this] {
                              clip(kArrow).gotoAndStop(kNoHint);
                              clip(kJar).gotoAndStop(kJarFilled);
                              stepTimer(500, "funMm5");
                          }});
    for (auto [item, label] : {std::pair{3, "a1"}, std::pair{4, "a2"}}) {
        dropTests_.push_back({item, jarArea, [this, label = std::string(label)] {
                                  clip(kArrow).gotoAndStop(kNoHint);
                                  clip(kJar).gotoAndStop(kJarFilled);
                                  clip(kJarAnimation).gotoAndPlay(label);
                              }});
    }
}

}  // namespace care_stages
