/*
 * Animates clip properties over time, in whole microseconds. Slides and transitions are both
 * queued as tweens, each a list of channels running from one value to another, and update moves
 * them on against the time it is given. A slide reads its starting values only when its delay is
 * over, while a transition fixes both ends when it is queued. Ending a tween just marks it dead;
 * update skips dead ones and erases them after its walk.
 */
#include "runtime/tweens.h"

#include <algorithm>
#include <cmath>

namespace rt {

double ease(Ease e, double p) {
    p = std::clamp(p, 0.0, 1.0);
    // Fast at first, then settling: halfway through, 1 - 0.5^5 is already about 0.97.
    if (e == Ease::StrongOut) return 1 - std::pow(1 - p, 5);
    return p;
}

double& propertyOf(Clip& clip, Property p) {
    switch (p) {
        case Property::X: return clip.x;
        case Property::Y: return clip.y;
        case Property::ScaleX: return clip.scaleX;
        case Property::ScaleY: return clip.scaleY;
        case Property::Alpha: return clip.alpha;
        case Property::Brightness: return clip.brightness;
    }
    return clip.x;
}

// The 0 stored as each channel's start is a placeholder that update replaces at the first step
// past the delay, so a delayed slide sets out from wherever the clip is by then.
void TweenManager::slide(Clip& clip, std::vector<Target> targets, double seconds, Ease e, double delaySeconds,
                         std::function<void()> done) {
    auto t = std::make_shared<Tween>();
    t->clip = clip.shared_from_this();
    for (const Target& target : targets) t->channels.push_back({target.property, 0, target.value});
    t->start = clock() + int64_t(std::llround(delaySeconds * 1e6));
    t->duration = int64_t(std::llround(seconds * 1e6));
    t->ease = e;
    t->done = std::move(done);
    // The new slide takes its properties from any running slide of this clip; a slide left
    // with nothing to move is dropped with its completion.
    for (auto& other : tweens_) {
        if (other->dead || other->isTransition || other->clip.get() != &clip) continue;
        auto& ch = other->channels;
        // This happens at queueing, even when the new slide has a delay: the old one stops at once
        // on the shared properties, but still moves its others and runs its completion.
        ch.erase(std::remove_if(ch.begin(), ch.end(),
                                [&](const Channel& c) {
                                    return std::any_of(targets.begin(), targets.end(),
                                                       [&](const Target& n) { return n.property == c.property; });
                                }),
                 ch.end());
        if (ch.empty()) other->dead = true;
    }
    tweens_.push_back(t);
}

// The resting value is the end of an in effect's channels, but the start of an out effect's
// restore list. Visibility is left as it is.
void TweenManager::finishTransitionEarly(Tween& t) {
    // A replaced effect leaves its clip at rest, so the new one starts from the resting values.
    if (auto clip = t.clip) {
        for (const Channel& c : t.direction == Direction::In ? t.channels : t.restore)
            propertyOf(*clip, c.property) = t.direction == Direction::In ? c.to : c.from;
    }
    t.dead = true;
}

void TweenManager::transition(Clip& clip, TransitionKind kind, Direction direction, double seconds, Ease e,
                              int startPoint) {
    // Must come before the switch below, which reads the clip's present values as its resting
    // ones: a fade cut off at alpha 0.4 would otherwise make 0.4 the new rest. Effects of other
    // kinds run on alongside.
    for (auto& other : tweens_)
        if (!other->dead && other->isTransition && other->kind == kind && other->clip.get() == &clip)
            finishTransitionEarly(*other);

    auto t = std::make_shared<Tween>();
    t->clip = clip.shared_from_this();
    t->isTransition = true;
    t->kind = kind;
    t->direction = direction;
    t->start = clock();
    t->duration = int64_t(std::llround(seconds * 1e6));
    t->ease = e;
    t->fromCaptured = true;

    // `away` is the effect's far end: where an in effect starts and an out effect ends.
    std::vector<Channel> rest;
    std::vector<double> away;
    switch (kind) {
        case TransitionKind::Zoom:
            rest = {{Property::ScaleX, clip.scaleX, clip.scaleX}, {Property::ScaleY, clip.scaleY, clip.scaleY}};
            away = {0, 0};
            break;
        case TransitionKind::Fade:
            rest = {{Property::Alpha, clip.alpha, clip.alpha}};
            away = {0};
            break;
        case TransitionKind::Burst:
            rest = {{Property::Brightness, clip.brightness, clip.brightness}};
            away = {1};
            break;
        case TransitionKind::Fly: {
            Rect b = clip.bounds();
            // Start points count along the rows of a 3 by 3 grid: 6 gives column 2, row 1, so the
            // clip starts or ends just past the right edge at its own height.
            int column = (std::clamp(startPoint, 1, 9) - 1) % 3, row = (std::clamp(startPoint, 1, 9) - 1) / 3;
            double dx = 0, dy = 0;
            if (!b.empty) {
                if (column == 0) dx = -b.right;
                if (column == 2) dx = stageW_ - b.left;
                if (row == 0) dy = -b.bottom;
                if (row == 2) dy = stageH_ - b.top;
                if (startPoint == 5) dx = stageW_ / 2 - b.centre().x, dy = stageH_ / 2 - b.centre().y;
            }
            // The shift is measured on the stage but x and y are in the parent's scale: 300 under
            // a parent scaled by 2 becomes 150. A zero scale gives no shift.
            double sx = clip.parent() ? clip.parent()->toStage().sx : 1, sy = clip.parent() ? clip.parent()->toStage().sy : 1;
            rest = {{Property::X, clip.x, clip.x}, {Property::Y, clip.y, clip.y}};
            away = {clip.x + (sx ? dx / sx : 0), clip.y + (sy ? dy / sy : 0)};
            break;
        }
    }
    for (size_t i = 0; i < rest.size(); ++i) {
        double restValue = rest[i].from;
        if (direction == Direction::In)
            t->channels.push_back({rest[i].property, away[i], restValue});
        else
            t->channels.push_back({rest[i].property, restValue, away[i]});
    }
    t->restore = rest;
    if (direction == Direction::In) clip.visible = true;
    // Applied now, so that an in effect's clip does not appear at rest before the next update.
    for (const Channel& c : t->channels) propertyOf(clip, c.property) = c.from;
    tweens_.push_back(t);
}

void TweenManager::update(int64_t now, const std::function<void(const std::function<void()>&)>& guard) {
    // A completion may queue tweens, which would invalidate iterators into the live list.
    std::vector<std::shared_ptr<Tween>> walk = tweens_;  // started during this walk: next update
    for (auto& t : walk) {
        if (t->dead) continue;
        ClipPtr clip = t->clip;
        if (now < t->start) continue;
        if (!t->fromCaptured) {
            for (Channel& c : t->channels) c.from = propertyOf(*clip, c.property);
            t->fromCaptured = true;
        }
        // A duration of zero finishes at the first update that reaches the start.
        double p = t->duration > 0 ? double(now - t->start) / double(t->duration) : 1;
        bool finished = p >= 1;
        for (const Channel& c : t->channels)
            propertyOf(*clip, c.property) = finished ? c.to : c.from + (c.to - c.from) * ease(t->ease, p);
        if (!finished) continue;
        // Set before the completion runs, so running() no longer counts this tween there.
        t->dead = true;
        if (t->isTransition && t->direction == Direction::Out) {
            clip->visible = false;
            // The clip is hidden by now, so it gets its resting values back unseen, ready to be
            // shown again.
            for (const Channel& c : t->restore) propertyOf(*clip, c.property) = c.from;
        }
        if (t->done) guard(t->done);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead; }),
                  tweens_.end());
}

// Properties stay where the last update left them, and completions do not run.
void TweenManager::stopSlides(const Clip& clip) {
    for (auto& t : tweens_)
        if (!t->isTransition && t->clip.get() == &clip) t->dead = true;
}

// Also true for a slide still waiting out its delay.
bool TweenManager::running(const Clip& clip, Property p) const {
    for (const auto& t : tweens_) {
        if (t->dead || t->clip.get() != &clip) continue;
        for (const Channel& c : t->channels)
            if (c.property == p) return true;
    }
    return false;
}

}  // namespace rt
