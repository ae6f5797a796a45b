/*
 * Moves the two trays in and out and decides when their buttons take a press. The category tray
 * slides in and arms its buttons; a press there picks the item tray's frame, slides the category
 * tray out and the item tray in, and then arms the item buttons. Closing runs the way back. Each
 * step starts from the completion of the slide before it, and traysOpen_, set on entry and cleared
 * by leave(), decides whether a completion still acts.
 */
#include "design/studio.h"
#include "runtime/text_format.h"

namespace design {

namespace {
constexpr double kSlideSeconds = 1;
constexpr int kArrowWorks = 1, kArrowDisabled = 2;
}  // namespace

void Studio::slideX(const std::string& tray, double x, std::function<void()> then) {
    slideTray(tray, {{rt::Property::X, x}}, std::move(then));
}

void Studio::slideTo(const std::string& tray, rt::Point to, std::function<void()> then) {
    slideTray(tray, {{rt::Property::X, to.x}, {rt::Property::Y, to.y}}, std::move(then));
}

// A tray's completion belongs to the visit that slid it, and does nothing once the trays are closed.
void Studio::slideTray(const std::string& tray, std::vector<rt::TweenManager::Target> targets,
                       std::function<void()> then) {
    // An empty callback stays empty, since wrapping it would end in a call to an empty
    // std::function, which throws. The flag is read when the slide ends, so leave() also stops a
    // step whose slide is already under way.
    if (then) then = main_.thisVisitOnly([this, then = std::move(then)] {
        if (traysOpen_) then();
    });
    main_.runtime.tweens().slide(clip(tray), std::move(targets), kSlideSeconds, rt::Ease::Linear, 0, std::move(then));
}

void Studio::slideCategoryTrayIn(bool armWhenIn) {
    main_.sounds.appearsound();
    std::function<void()> then;
    // On the way back from the item tray this is false: the category buttons keep their handlers
    // from the entry, as openCategory does not disarm them.
    if (armWhenIn) {
        traysOpen_ = true;
        then = [this] { armCategories(); };
    }
    slideTo(tables_.trays.categoryTray, tables_.trays.categoryIn, std::move(then));
}

void Studio::armCategories() {
    for (int k = 1; k <= int(tables_.families.size()); ++k) {
        rt::Clip& button = clip(category(k));
        button.pressable = true;
        main_.listen(button, rt::EventType::Press, tables_.trays.operations.openCategory,
                     [this, k](rt::Event&) { openCategory(k); });
    }
}

void Studio::openCategory(int k) {
    // The frame number is the category number, and itemTrayIn and disarmItemButtons read it back
    // to find the family.
    clip(tables_.trays.itemTray).gotoAndStop(k);
    main_.sounds.appearsound();
    slideX(tables_.trays.categoryTray, tables_.trays.outX, [this] { categoryOut(); });
}

void Studio::categoryOut() {
    main_.sounds.appearsound();
    slideTo(tables_.trays.itemTray, tables_.trays.itemIn, [this] { itemTrayIn(); });
}

// Arms the six ItemButtons of the family the ItemTray shows now; an armed one stays as it is.
void Studio::itemTrayIn() {
    const ItemFamily* family = familyOfTrayFrame(clip(tables_.trays.itemTray).currentFrame());
    if (!family) return;
    for (int kind = 1; kind <= kKinds; ++kind) {
        rt::Clip& button = clip(inItemTray("Mdd1." + family->button(kind)));
        button.pressable = true;
        main_.listen(button, rt::EventType::Press, family->pickUp,
                     [this, family, kind](rt::Event&) { pickUp(*family, kind); });
    }
}

void Studio::close() {
    main_.sounds.rollsound();
    putDown();
    main_.sounds.appearsound();
    slideX(tables_.trays.itemTray, tables_.trays.outX, [this] { closed(); });
}

void Studio::closed() {
    // Put down a second time because the item buttons stay armed while the tray slides out, so
    // something may have been picked up since close().
    putDown();
    slideCategoryTrayIn(false);
}

void Studio::leave() {
    // Cleared before the buttons are disarmed, so that no later completion arms them again.
    traysOpen_ = false;
    disarmCategories();
    disarmItemButtons();
    putDown();
}

void Studio::disarmCategories() {
    for (int k = 1; k <= int(tables_.families.size()); ++k) {
        rt::Clip& button = clip(category(k));
        button.pressable = false;
        button.off(rt::EventType::Press, tables_.trays.operations.openCategory);
    }
}

void Studio::disarmItemButtons() {
    const ItemFamily* family = familyOfTrayFrame(clip(tables_.trays.itemTray).currentFrame());
    if (!family) return;
    for (int kind = 1; kind <= kKinds; ++kind) {
        rt::Clip& button = clip(inItemTray("Mdd1." + family->button(kind)));
        button.pressable = false;
        button.off(rt::EventType::Press, family->pickUp);
    }
}

// Every press clicks; a press on a working TrayArrow, with the strip at rest at its end, slides
// the strip to the other end and hands the working look over to the other arrow.
void Studio::stagePress(rt::Event& e) {
    main_.sounds.rollsound();
    const TrayLayout& trays = tables_.trays;
    const std::string strip = std::string(trays.categoryTray) + ".Mdd1";
    std::string line = trays.pressTrace;
    if (trays.tracesStripY) line += rt::formatNumber(clip(strip).y);
    main_.trace(line);
    if (e.targetName() == trays.arrows[0]) arrowPress(0, trays.stripDown, trays.stripUp);
    if (e.targetName() == trays.arrows[1]) arrowPress(1, trays.stripUp, trays.stripDown);
}

void Studio::arrowPress(int arrow, double from, double to) {
    const TrayLayout& trays = tables_.trays;
    auto arrowPath = [&](int a) { return std::string(trays.categoryTray) + "." + trays.arrows[size_t(a)]; };
    rt::Clip& pressed = clip(arrowPath(arrow));
    rt::Clip& strip = clip(std::string(trays.categoryTray) + ".Mdd1");
    // The strip's y equals from only at rest at that end, so presses during a slide do nothing.
    // That matters because the other arrow becomes pressable at once, a second before the strip
    // arrives. The exact comparison relies on each slide ending precisely on its target.
    if (!pressed.pressable || strip.y != from) return;
    rt::Clip& other = clip(arrowPath(1 - arrow));
    other.gotoAndStop(kArrowWorks);
    other.pressable = true;
    main_.hover.arm(other);
    pressed.pressable = false;
    main_.hover.disarm(pressed);
    pressed.gotoAndStop(kArrowDisabled);
    main_.runtime.tweens().slide(strip, {{rt::Property::Y, to}}, kSlideSeconds, rt::Ease::StrongOut);
}

}  // namespace design
