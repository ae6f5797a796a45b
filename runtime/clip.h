#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "runtime/picture.h"
#include "runtime/symbol.h"

namespace rt {

class Runtime;
class Clip;
using ClipPtr = std::shared_ptr<Clip>;

// An instance of a Symbol on the display. Parents own their children; a clip taken off the
// display stays valid for whoever still holds it.
class Clip : public EventTarget, public std::enable_shared_from_this<Clip> {
public:
    Clip(Runtime& runtime, const Symbol& symbol, std::string name);
    // Children that others still hold are left without a parent.
    ~Clip() override;

    Runtime& runtime() const { return runtime_; }
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return name_; }
    Clip* parent() const { return parent_; }
    std::string path() const;  // dotted from the root
    bool onDisplay() const;
    bool shown() const;  // on the display and it and every ancestor visible

    // Timeline.
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_->frames; }
    std::string currentLabel() const;  // the label of the current frame, "" for none
    bool isPlaying() const { return playing_; }
    int frameOfLabel(std::string_view label) const;  // throws ClipError
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();  // stops, then steps one frame; on the last frame nothing more
    void prevFrame();
    // One frame forward as playback does it, wrapping from the last frame to frame 1.
    void advance();
    // The action run whenever the clip arrives at the frame (replaces an earlier one).
    void setFrameAction(int frame, std::function<void()> action);

    // Children, in depth order (last on top).
    const std::vector<ClipPtr>& children() const { return children_; }
    Clip* findChild(std::string_view name) const;
    Clip& child(std::string_view name) const;  // throws ClipError
    Clip* find(std::string_view dottedPath) const;
    Clip& at(std::string_view dottedPath) const;  // throws ClipError
    // A child made by code rather than by the timeline; it stays across frame moves.
    Clip& addChild(const std::string& symbol, const std::string& name);
    void removeChild(Clip& child);

    // Properties, as the game reads and writes them.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    double brightness = 0;  // 0 normal, 1 white: the burst effect's flash
    bool visible = true;
    bool pressable = false;
    bool pointerEnabled = true;
    bool childrenPointerEnabled = true;
    bool pointerTransparent = false;
    std::string text;     // shown by the symbol's dynamic text shapes
    PicturePtr picture;   // drawn at the clip's origin, at its own pixel size

    // Geometry in stage coordinates.
    Transform toStage() const;
    Rect ownArtBounds() const;  // in the clip's own coordinates, current frame
    Rect bounds() const;        // own art and every descendant, hidden ones included
    std::vector<const Shape*> currentArt() const;  // the symbol's shapes for the current frame

    // Per-instance state that a script binder keeps on its clip.
    template <class T>
    T& state() {
        if (!state_.has_value()) state_ = T{};
        return std::any_cast<T&>(state_);
    }

private:
    friend class Runtime;
    void moveTo(int frame);
    void runFrameAction(int frame);
    void constructChildren(int frame);

    Runtime& runtime_;
    const Symbol* symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    bool isRoot_ = false;
    int frame_ = 1;
    bool playing_ = false;
    uint64_t moves_ = 0;  // counts frame moves, so a move can tell that a nested one overtook it
    std::vector<ClipPtr> children_;
    std::vector<int> placementOf_;  // parallel to children_: placement index, -1 for code-made
    std::map<int, std::function<void()>> frameActions_;
    std::any state_;
};

bool overlaps(const Clip& a, const Clip& b);

}  // namespace rt
