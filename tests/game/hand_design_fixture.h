#pragma once

#include <string>

#include "design/hand/hand_families.h"
#include "tests/game/studio_fixture.h"

// The hand design screen, played as the studios' tests play it, with its families named by
// their table rows.
class HandDesignTest : public StudioPlay {
public:
    using StudioPlay::dropOn;
    using StudioPlay::itemButton;
    using StudioPlay::pick;

    static constexpr const char* kHand = "bg2.handsmc";

    HandDesignTest() : StudioPlay(kHandStudio) {}

    static std::string inHand(const std::string& name) { return std::string(kHand) + "." + name; }
    static int categoryOf(const design::ItemFamily& family) {
        return int(&family - design::hand::kHandFamilies.data()) + 1;
    }
    std::string itemButton(const design::ItemFamily& family, int kind) const {
        return itemButton(categoryOf(family), kind);
    }
    static std::string layer(const design::ItemFamily& family, int kind, int nail) {
        return inHand(family.kindClip(kind)) + "." + family.layer(kind, nail);
    }
    int field(const std::string& name) { return main().designRecord.get(name); }

    // Opens the category of tray frame k from the CategoryTray, wherever it stands, scrolling
    // the strip first to show it, and waits for the ItemTray to arrive.
    void openCategory(int k) {
        if ((k > 3 && stripY() == twin().stripDown) || (k <= 3 && stripY() == twin().stripUp)) {
            tap(k > 3 ? twin().arrowUp : twin().arrowDown);
            game.advanceMs(kTraySlideMs + 100);
        }
        tap(category(k));
        game.advanceMs(2 * kTraySlideMs + 100);
    }
    void pick(const design::ItemFamily& family, int kind) { pick(categoryOf(family), kind); }
    // The held item carried to the target and released there.
    void dropOn(const std::string& target) {
        rt::Point p = centre(target);
        game.move(p);
        game.release(p);
    }
    void apply(const design::ItemFamily& family, int kind, const std::string& target) {
        pick(family, kind);
        dropOn(target);
    }
};
