/*
 * Moves clips along their timelines and keeps the tree of clips in step with them. Stepping, go-to
 * calls and playback all end in moveTo, which drops children whose span is over, builds those
 * whose span begins and then runs the frame's action. That action, or a new child's, may move the
 * same clip again, so moves are counted and an overtaken one stops early. children_ and
 * placementOf_ are parallel and must change together at the same index. A child points back with a
 * plain pointer, which has to be cleared whenever the child leaves.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/clip_error.h"
#include "runtime/runtime.h"

namespace rt {

Clip::Clip(Runtime& runtime, const Symbol& symbol, std::string name)
    : runtime_(runtime), symbol_(&symbol), name_(std::move(name)) {}

// The root's own name is left out: b inside a under the root gives "a.b". In a detached tree the
// topmost clip's name comes first.
std::string Clip::path() const {
    if (!parent_) return isRoot_ ? "root" : name_;
    if (parent_->isRoot_) return name_;
    return parent_->path() + "." + name_;
}

Clip::~Clip() {
    // parent_ is a plain pointer, so a child held elsewhere would be left pointing at a destroyed
    // clip.
    for (const ClipPtr& child : children_) child->parent_ = nullptr;
}

bool Clip::onDisplay() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return c->isRoot_;
}

// The walk must end at the root: a detached tree is not shown, even with every clip in it visible.
bool Clip::shown() const {
    for (const Clip* c = this; c; c = c->parent_) {
        if (!c->visible) return false;
        if (!c->parent_) return c->isRoot_;
    }
    return false;
}

std::string Clip::currentLabel() const {
    // When several labels name the same frame, the first in the container's order wins.
    for (const auto& [label, frame] : symbol_->labels)
        if (frame == frame_) return label;
    return "";
}

int Clip::frameOfLabel(std::string_view label) const {
    auto it = symbol_->labels.find(std::string(label));
    if (it == symbol_->labels.end())
        throw ClipError("no label '" + std::string(label) + "' in '" + path() + "'");
    return it->second;
}

void Clip::gotoAndStop(int frame) {
    // Cleared before the move, so that a play() in the frame's own action holds. A frame out of
    // range still leaves the clip stopped.
    playing_ = false;
    moveTo(frame);
}

// The label is resolved first, so an unknown one throws before the clip is stopped or moved.
void Clip::gotoAndStop(std::string_view label) { gotoAndStop(frameOfLabel(label)); }

void Clip::gotoAndPlay(int frame) {
    // Playing is set first, so that a stop in the frame's own action holds.
    playing_ = true;
    moveTo(frame);
}

void Clip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOfLabel(label)); }

void Clip::nextFrame() {
    playing_ = false;
    if (frame_ < totalFrames()) moveTo(frame_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) moveTo(frame_ - 1);
}

// A clip with one frame wraps to the frame it is on, which moveTo takes as no move, so its action
// does not run again.
void Clip::advance() { moveTo(frame_ < totalFrames() ? frame_ + 1 : 1); }

void Clip::setFrameAction(int frame, std::function<void()> action) { frameActions_[frame] = std::move(action); }

void Clip::moveTo(int frame) {
    if (frame < 1 || frame > totalFrames())
        throw ClipError("frame " + std::to_string(frame) + " out of range in '" + path() + "'");
    // Going to the current frame keeps the children as they are and does not repeat the action.
    if (frame == frame_) return;
    // Keep this clip alive through the move: a frame action may take it off the display.
    ClipPtr self = shared_from_this();
    // Say this move is number 5. If an action run below moves the clip again, moves_ becomes 6 and
    // this move knows it is out of date.
    const uint64_t move = ++moves_;

    // 1. Children whose span excludes the new frame go, with their handlers.
    for (size_t i = 0; i < children_.size();) {
        int placement = placementOf_[i];
        if (placement >= 0) {
            const ChildPlacement& p = symbol_->children[placement];
            // Spans include both ends. A child whose span covers the old and the new frame stays
            // the same instance and keeps its state.
            if (frame < p.first || frame > p.last) {
                children_[i]->parent_ = nullptr;
                children_.erase(children_.begin() + long(i));
                placementOf_.erase(placementOf_.begin() + long(i));
                // The next child has slid into position i, so i must not advance.
                continue;
            }
        }
        ++i;
    }
    // Set before any child is built, so that code run by a new child already sees the new frame.
    frame_ = frame;
    // 2. Children whose span starts covering it are made fresh, each with its frame 1 run.
    constructChildren(frame);
    // A new child's frame 1 moved this clip on: that later move has done the rest.
    if (moves_ != move) return;
    // 3. The frame's own action.
    runFrameAction(frame);
}

void Clip::constructChildren(int frame) {
    const uint64_t move = moves_;
    // A nested move ends the loop, because the remaining placements would be judged against a
    // frame the clip has left.
    for (int index = 0; index < int(symbol_->children.size()) && moves_ == move; ++index) {
        const ChildPlacement& p = symbol_->children[index];
        if (frame < p.first || frame > p.last) continue;
        if (std::find(placementOf_.begin(), placementOf_.end(), index) != placementOf_.end()) continue;
        // Insert before the first child of a later placement (code-made children stay on top).
        size_t at = 0;
        while (at < children_.size() && placementOf_[at] >= 0 && placementOf_[at] < index) ++at;
        ClipPtr child = std::make_shared<Clip>(runtime_, runtime_.symbols().get(p.symbol), p.name);
        child->x = p.x, child->y = p.y, child->scaleX = p.scaleX, child->scaleY = p.scaleY;
        child->alpha = p.alpha, child->visible = p.visible;
        child->pointerEnabled = p.pointerEnabled;
        child->childrenPointerEnabled = p.childrenPointerEnabled;
        child->pointerTransparent = p.pointerTransparent;
        child->parent_ = this;
        // With placementOf_ {0, 3, -1}, placement 2 goes in at position 1, giving {0, 2, 3, -1}.
        children_.insert(children_.begin() + long(at), child);
        placementOf_.insert(placementOf_.begin() + long(at), index);
        // Comes last: it may run code that looks at the parent or moves it, so the child must
        // already be in both lists with its properties set.
        runtime_.initialise(*child);
    }
}

void Clip::runFrameAction(int frame) {
    auto it = frameActions_.find(frame);
    if (it == frameActions_.end()) return;
    std::function<void()> action = it->second;  // the action may replace itself
    runtime_.guardAt([&] { return "frame " + std::to_string(frame) + " of " + path(); }, action);
}

// Searches direct children from the bottom up, so of two with the same name the lower one is
// found.
Clip* Clip::findChild(std::string_view name) const {
    for (const ClipPtr& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip& Clip::child(std::string_view name) const {
    if (Clip* c = findChild(name)) return *c;
    throw ClipError("no clip '" + std::string(name) + "' in '" + path() + "'");
}

// "a.b" finds a here, then b inside it. A missing step gives null, and an empty path gives this
// clip itself.
Clip* Clip::find(std::string_view dottedPath) const {
    const Clip* c = this;
    while (c && !dottedPath.empty()) {
        size_t dot = dottedPath.find('.');
        c = c->findChild(dottedPath.substr(0, dot));
        dottedPath = dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
    }
    return const_cast<Clip*>(c);
}

Clip& Clip::at(std::string_view dottedPath) const {
    if (Clip* c = find(dottedPath)) return *c;
    throw ClipError("no clip '" + std::string(dottedPath) + "' in '" + path() + "'");
}

Clip& Clip::addChild(const std::string& symbol, const std::string& name) {
    ClipPtr child = std::make_shared<Clip>(runtime_, runtime_.symbols().get(symbol), name);
    child->parent_ = this;
    children_.push_back(child);
    placementOf_.push_back(-1);
    runtime_.initialise(*child);
    return *child;
}

// Does nothing for a clip that is not a direct child. The list may hold the last share, so the
// argument may be destroyed by this call.
void Clip::removeChild(Clip& child) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() != &child) continue;
        children_[i]->parent_ = nullptr;
        children_.erase(children_.begin() + long(i));
        placementOf_.erase(placementOf_.begin() + long(i));
        return;
    }
}

Transform Clip::toStage() const {
    Transform local{x, y, scaleX, scaleY};
    // A parent at x 100 with scale 2 puts a child with x 10 at stage x 120.
    return parent_ ? parent_->toStage().then(local) : local;
}

// The pointers lead into the symbol's art, shared by its instances, and are not owned by the
// caller.
std::vector<const Shape*> Clip::currentArt() const {
    std::vector<const Shape*> shapes;
    for (const ArtSpan& span : symbol_->art)
        if (frame_ >= span.first && frame_ <= span.last)
            for (const Shape& s : span.shapes) shapes.push_back(&s);
    return shapes;
}

Rect Clip::ownArtBounds() const {
    Rect r;
    for (const Shape* s : currentArt()) r.unite(s->box());
    if (picture) r.unite(Rect::of(0, 0, picture->width, picture->height));
    return r;
}

Rect Clip::bounds() const {
    Rect r = toStage().apply(ownArtBounds());
    // Each child's bounds are already in stage coordinates, so they are not transformed again.
    for (const ClipPtr& c : children_) r.unite(c->bounds());
    return r;
}

// Compares the bounding boxes, not the outlines of the shapes. A clip without art or picture in
// its whole subtree overlaps nothing.
bool overlaps(const Clip& a, const Clip& b) { return a.bounds().overlaps(b.bounds()); }

}  // namespace rt
