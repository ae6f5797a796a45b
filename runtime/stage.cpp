#include "runtime/stage.h"

#include <algorithm>
#include <functional>

#include "runtime/runtime.h"

namespace rt {

namespace {

// By each shape's own outline, so a press just outside a rounded corner misses.
bool hitsOwnArt(const Clip& clip, Point p) {
    Transform t = clip.toStage();
    if (t.sx == 0 || t.sy == 0) return false;  // art squashed flat covers nothing
    Point local = t.invert(p);
    for (const Shape* s : clip.currentArt())
        if (s->hittable && s->contains(local)) return true;
    return clip.picture && Rect::of(0, 0, clip.picture->width, clip.picture->height).contains(local);
}

// Visits the clips whose own art lies under the point, topmost first; stops when asked to.
bool visitHits(const Clip& clip, Point p, const std::function<bool(const Clip&)>& visit) {
    if (!clip.visible || clip.pointerTransparent) return false;
    const auto& children = clip.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (visitHits(**it, p, visit)) return true;
    return hitsOwnArt(clip, p) && visit(clip);
}

}  // namespace

ClipPtr Stage::hitTest(Point p) const {
    if (!root_) return nullptr;
    ClipPtr found;
    visitHits(*root_, p, [&](const Clip& hit) {
        // The outermost ancestor that keeps its children from the pointer takes the hit.
        const Clip* target = &hit;
        for (const Clip* c = hit.parent(); c; c = c->parent())
            if (!c->childrenPointerEnabled) target = c;
        if (!target->pointerEnabled) return false;  // the pointer passes through to what is below
        found = const_cast<Clip*>(target)->shared_from_this();
        return true;
    });
    return found;
}

std::vector<ClipPtr> Stage::chainOf(const ClipPtr& target) const {
    std::vector<ClipPtr> chain;
    for (Clip* c = target.get(); c; c = c->parent()) chain.push_back(c->shared_from_this());
    return chain;
}

void Stage::dispatchTo(EventTarget& object, Event& event) {
    object.deliver(event, [&](const std::string& key, const std::function<void()>& run) { runtime_.guard(key, run); });
}

void Stage::dispatch(EventType type, const ClipPtr& target) {
    Event event;
    event.type = type;
    event.target = target;
    event.stage = pointer_;
    // The path is fixed, and held alive, when dispatch starts. A clip already off the display
    // lost its handlers with it.
    std::vector<ClipPtr> path = chainOf(target);
    if (target && !target->onDisplay()) path.clear();
    for (const ClipPtr& c : path) {
        dispatchTo(*c, event);
        if (event.propagationStopped) return;
    }
    dispatchTo(*this, event);
}

void Stage::updateDrag() {
    ClipPtr clip = drag_.lock();
    if (!clip) return;
    Point local = clip->parent() ? clip->parent()->toStage().invert(pointer_) : pointer_;
    clip->x = local.x;
    clip->y = local.y;
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    updateDrag();
    ClipPtr target = hitTest(p);
    ClipPtr before = hovered_.lock();
    // A non-empty path with no hovered clip: the hovered clip has been destroyed since.
    if (target != before || (!before && !hoveredPath_.empty())) {
        std::vector<ClipPtr> oldChain, newChain = chainOf(target);
        for (const auto& weak : hoveredPath_)
            if (ClipPtr c = weak.lock()) oldChain.push_back(c);
        hovered_ = target;
        hoveredPath_.assign(newChain.begin(), newChain.end());
        if (before) dispatch(EventType::PointerOut, before);
        // Roll-over goes to each clip newly under the pointer, outermost first, without bubbling.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
            if (std::find(oldChain.begin(), oldChain.end(), *it) != oldChain.end()) continue;
            Event event;
            event.type = EventType::RollOver;
            event.target = *it;
            event.stage = pointer_;
            dispatchTo(**it, event);
        }
        if (target) dispatch(EventType::PointerOver, target);
    }
    dispatch(EventType::Move, target);
}

void Stage::pointerDown(Point p) {
    if (p.x != pointer_.x || p.y != pointer_.y) pointerMove(p);
    updateDrag();
    ClipPtr target = hitTest(p);
    pressed_ = target;
    pressedStage_ = !target;
    dispatch(EventType::Press, target);
}

void Stage::pointerUp(Point p) {
    if (p.x != pointer_.x || p.y != pointer_.y) pointerMove(p);
    updateDrag();
    ClipPtr target = hitTest(p);
    ClipPtr pressed = pressed_.lock();
    bool sameTarget = pressed ? pressed == target : (pressedStage_ && !target);
    pressed_.reset();
    pressedStage_ = false;
    dispatch(EventType::Release, target);
    if (sameTarget) dispatch(EventType::Click, target);
}

void Stage::keyDown(int code, Key key) {
    Event event;
    event.type = EventType::KeyDown;
    event.keyCode = code;
    event.key = key;
    dispatchTo(*this, event);
    if (key == Key::Back && !event.defaultPrevented) runtime_.app().quit();
}

void Stage::activate() {
    Event event;
    event.type = EventType::Activate;
    dispatchTo(*this, event);
}

void Stage::deactivate() {
    Event event;
    event.type = EventType::Deactivate;
    dispatchTo(*this, event);
}

void Stage::startDrag(Clip& clip) {
    drag_ = clip.weak_from_this();
    updateDrag();
}

void Stage::stopDrag() { drag_.reset(); }

}  // namespace rt
