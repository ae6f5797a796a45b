#pragma once

#include <memory>

#include "runtime/clip.h"

namespace shell {

class MainClass;

// HoverGrow: a registered button grows by 0.05 while rolled over, until the next pointer-out
// anywhere on the stage. One slot: the last clip grown.
class Hover {
public:
    explicit Hover(MainClass& main) : main_(main) {}

    // Registers `itemOverFun` as the clip's roll-over handler.
    void arm(rt::Clip& clip);
    void disarm(rt::Clip& clip);
    void clearSlot() { overMc_.reset(); }
    rt::Clip* overMc() const { return overMc_.lock().get(); }

    // The advert strip's pointer-over and pointer-out: the cursors vanish over it.
    void hideCursorsOverAdvert();
    void showCursorsOffAdvert();

private:
    void grow(rt::Clip& clip);
    void shrinkOnPointerOut();

    MainClass& main_;
    std::weak_ptr<rt::Clip> overMc_;
};

}  // namespace shell
