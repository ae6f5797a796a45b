#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/clip.h"

namespace rt {

enum class Ease { Linear, StrongOut };
enum class Property { X, Y, ScaleX, ScaleY, Alpha, Brightness };
enum class TransitionKind { Zoom, Fade, Fly, Burst };
enum class Direction { In, Out };

double ease(Ease e, double progress);
double& propertyOf(Clip& clip, Property p);

// Slides and visual effects, timed by the clock and sampled at ticks, in start order.
// A slide of a property replaces the running slide of that property on that clip; an effect
// replaces a running effect of its kind on that clip.
class TweenManager {
public:
    struct Target {
        Property property;
        double value;
    };

    void slide(Clip& clip, std::vector<Target> targets, double seconds, Ease e = Ease::Linear,
               double delaySeconds = 0, std::function<void()> done = {});
    // Fly start points: 1 to 9, top-left to bottom-right row by row, off the stage edge.
    void transition(Clip& clip, TransitionKind kind, Direction direction, double seconds, Ease e = Ease::Linear,
                    int startPoint = 5);

    // Samples every running tween at `now`; finished ones land exactly on target and then run
    // their completions, through `guard`. Tweens started meanwhile wait for the next update.
    void update(int64_t now, const std::function<void(const std::function<void()>&)>& guard);
    void setClock(std::function<int64_t()> now) { now_ = std::move(now); }
    bool running(const Clip& clip, Property p) const;
    // Ends every slide of the clip where it stands; their completions do not run.
    void stopSlides(const Clip& clip);
    size_t size() const { return tweens_.size(); }

    void setStageSize(double w, double h) { stageW_ = w, stageH_ = h; }

private:
    struct Channel {
        Property property;
        double from, to;
    };
    struct Tween {
        ClipPtr clip;  // held: a clip taken off the display still finishes its tweens
        std::vector<Channel> channels;
        int64_t start = 0;  // microseconds; sampling begins here (after any delay)
        int64_t duration = 0;
        Ease ease = Ease::Linear;
        bool fromCaptured = false;
        bool isTransition = false;
        TransitionKind kind = TransitionKind::Fade;
        Direction direction = Direction::In;
        std::vector<Channel> restore;  // an out effect puts these back after hiding the clip
        std::function<void()> done;
        bool dead = false;
    };
    int64_t clock() const { return now_ ? now_() : 0; }
    void finishTransitionEarly(Tween& t);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::function<int64_t()> now_;
    double stageW_ = 800, stageH_ = 480;
};

}  // namespace rt
