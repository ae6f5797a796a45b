#pragma once

#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/event.h"

namespace rt {

// The stage: holder of the root, target of last resort, and the dispatcher of pointer, key and
// application events.
class Stage : public EventTarget {
public:
    explicit Stage(Runtime& runtime) : runtime_(runtime) {}

    static constexpr double kWidth = 800;
    static constexpr double kHeight = 480;

    Clip& root() const { return *root_; }
    bool hasRoot() const { return root_ != nullptr; }
    void setRoot(ClipPtr root) { root_ = std::move(root); }

    // Pointer input, in stage coordinates. A move updates the drag, then dispatches
    // pointer-out, roll-over, pointer-over and move, in that order.
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }

    // Key-down to the stage's handlers; the default action of back (quit) runs unless cancelled.
    void keyDown(int code, Key key);
    void activate();
    void deactivate();

    // One drag at a time, its centre locked to the pointer.
    void startDrag(Clip& clip);
    void stopDrag();
    Clip* dragged() const { return drag_.lock().get(); }

    bool systemPointerShown() const { return pointerShown_; }
    void showSystemPointer() { pointerShown_ = true; }
    void hideSystemPointer() { pointerShown_ = false; }

    // The topmost clip under the point that may take the pointer, or null for the stage.
    ClipPtr hitTest(Point p) const;
    // The clip under the pointer now (the target of the last pointer event), or null.
    ClipPtr hovered() const { return hovered_.lock(); }

private:
    void updateDrag();
    void dispatch(EventType type, const ClipPtr& target);
    void dispatchTo(EventTarget& object, Event& event);
    std::vector<std::shared_ptr<Clip>> chainOf(const ClipPtr& target) const;

    Runtime& runtime_;
    ClipPtr root_;
    Point pointer_{-1, -1};
    std::weak_ptr<Clip> hovered_;
    // The hovered clip's path as it stood when the pointer came over it: the clips still
    // under the pointer if the hovered one has gone since.
    std::vector<std::weak_ptr<Clip>> hoveredPath_;
    std::weak_ptr<Clip> pressed_;
    bool pressedStage_ = false;  // the last press had the stage itself as its target
    std::weak_ptr<Clip> drag_;
    bool pointerShown_ = true;
};

}  // namespace rt
