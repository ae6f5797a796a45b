/*
 * Grows a clip on roll-over and undoes that at the stage's next pointer-out, with a weak slot
 * carrying the clip from one step to the other. It also fades the two cursors around the advert
 * strip.
 */
#include "shell/hover.h"

#include "shell/main_class.h"

namespace shell {

namespace {
constexpr double kGrowth = 0.05;
}

void Hover::arm(rt::Clip& clip) {
    std::weak_ptr<rt::Clip> weak = clip.weak_from_this();
    clip.on(rt::EventType::RollOver, "itemOverFun", [this, weak](rt::Event&) {
        if (auto c = weak.lock()) grow(*c);
    });
}

void Hover::disarm(rt::Clip& clip) { clip.off(rt::EventType::RollOver, "itemOverFun"); }

void Hover::grow(rt::Clip& clip) {
    overMc_ = clip.weak_from_this();
    clip.scaleX += kGrowth;
    clip.scaleY += kGrowth;
    main_.runtime.stage().on(rt::EventType::PointerOut, "outFun", [this](rt::Event&) { shrinkOnPointerOut(); });
}

void Hover::shrinkOnPointerOut() {
    if (auto clip = overMc_.lock()) {
        // Takes the step back instead of setting 1, so a clip laid out at 0.8 goes to 0.85 and
        // returns to 0.8.
        clip->scaleX -= kGrowth;
        clip->scaleY -= kGrowth;
    }
    main_.runtime.stage().off(rt::EventType::PointerOut, "outFun");
}

void Hover::hideCursorsOverAdvert() {
    // Alpha is used so that the cursors' `visible` flags stay untouched.
    main_.at("dragMc1").alpha = 0;
    main_.at("dragMc").alpha = 0;
}

void Hover::showCursorsOffAdvert() {
    main_.at("dragMc1").alpha = 1;
    main_.at("dragMc").alpha = 1;
}

}  // namespace shell
