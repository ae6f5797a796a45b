#pragma once

#include <algorithm>
#include <string>

#include "design/foot/foot_families.h"
#include "tests/game/studio_fixture.h"

// The foot design screen, played as the studios' tests play it. Families and kinds are
// numbered from 1, in tray order.
class FootTest : public StudioPlay {
protected:
    using StudioPlay::shows;

    FootTest() : StudioPlay(kFootStudio) {}

    std::string kindClip(int f, int k) { return inFigure(family(f).kindClip(k)); }
    // Kind k of family f shows on toe nail n.
    bool shows(int f, int k, int n) {
        rt::Clip& kind = clip(kindClip(f, k));
        return kind.currentFrame() == design::kInUse && kind.child(family(f).layer(k, n)).visible;
    }
    // The one kind of family f that toe nail n shows; 0 for none, -1 for more than one.
    int shownOn(int f, int n) {
        int shown = 0;
        for (int k = 1; k <= design::kKinds; ++k)
            if (shows(f, k, n)) shown = shown ? -1 : k;
        return shown;
    }

    void releaseAt(rt::Point p) { game.release(p); }
    // On the toe, clear of every toe nail and button.
    rt::Point belowNail(int n) { return {centre(nail(n)).x, centre(nail(n)).y + 60}; }
    // A point where the HotSpot covers both toe nails a and b.
    rt::Point between(int a, int b) {
        rt::Rect l = clip(nail(a)).bounds(), r = clip(nail(b)).bounds();
        return {(l.right + r.left) / 2, (std::max(l.top, r.top) + std::min(l.bottom, r.bottom)) / 2};
    }
    int marker() { return clip("stt").currentFrame(); }
};
