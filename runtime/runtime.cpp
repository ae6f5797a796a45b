/*
 * Builds clips from their symbols, runs their scripts and drives each frame from the scheduler's
 * tick. Scripts, clip playback, tween completions and timer callbacks run under a guard that turns
 * an exception into a trace line, so one failure does not end the frame. The `bind` given to
 * createRoot and the render callback run without that guard.
 */
#include "runtime/runtime.h"

#include <exception>

#include "runtime/clip_error.h"

namespace rt {

// Ownership is taken only after the delegated constructor has run, as that one initialises
// ownScheduler_ to null. The member is declared before the stage, tweens and application, so the
// scheduler is destroyed after them.
Runtime::Runtime(Services services, Trace& trace) : Runtime(services, trace, *new Scheduler) {
    ownScheduler_.reset(&scheduler_);
}

Runtime::Runtime(Services services, Trace& trace, Scheduler& scheduler)
    : services_(services), trace_(trace), scheduler_(scheduler), stage_(*this), app_(scheduler_, services.sound) {
    tweens_.setStageSize(Stage::kWidth, Stage::kHeight);
    tweens_.setClock([this] { return scheduler_.now(); });
    scheduler_.onTick([this] { tick(); });
}

void Runtime::guard(const std::string& where, const std::function<void()>& work) {
    guardAt([&] { return where; }, work);
}

void Runtime::traceFailure(const std::exception& e, const std::string& where) {
    const char* kind = dynamic_cast<const ClipError*>(&e) ? "ClipError" : "Error";
    trace_.line(std::string(kind) + " in " + where + ": " + e.what());
}

void Runtime::initialise(Clip& clip) {
    const Symbol& symbol = clip.symbol();
    // Read before the children are made, because a child's frame 1 can already move this clip.
    const uint64_t moves = clip.moves_;
    clip.constructChildren(1);
    // Playing is set before the binder and the action, so that a play or stop in either holds.
    clip.playing_ = symbol.autoplay;
    if (!symbol.script.empty()) {
        if (const ScriptRegistry::Binder* bind = scripts_.find(symbol.script))
            guardAt([&] { return "script " + symbol.script + " of " + clip.path(); }, [&] { (*bind)(clip); });
        else
            trace_.line("no script '" + symbol.script + "' for symbol '" + symbol.name + "'");
    }
    // Moved on already (by the binder or a child's frame 1): that move ran its frame's action.
    if (clip.moves_ == moves) clip.runFrameAction(1);
}

Clip& Runtime::createRoot(const std::string& symbol, const std::function<void(Clip&)>& bind) {
    auto root = std::make_shared<Clip>(*this, symbols_.get(symbol), "root");
    root->isRoot_ = true;
    stage_.setRoot(root);
    root->constructChildren(1);
    root->playing_ = root->symbol().autoplay;
    bind(*root);
    // The root is new here, so a count of 0 stands in for the saved count that initialise compares
    // with.
    if (root->moves_ == 0) root->runFrameAction(1);
    return *root;
}

void Runtime::after(int milliseconds, std::string what, std::function<void()> callback) {
    scheduler_.after(milliseconds, [this, what = std::move(what), callback = std::move(callback)] {
        guard(what, callback);
    });
}

namespace {
// Lists a parent before its children. Weak references keep the snapshot from prolonging the life
// of clips removed during the tick.
void collectPlaying(Clip& clip, std::vector<std::weak_ptr<Clip>>& out) {
    if (clip.isPlaying()) out.push_back(clip.weak_from_this());
    for (const ClipPtr& c : clip.children()) collectPlaying(*c, out);
}
}  // namespace

void Runtime::tick() {
    if (stage_.hasRoot()) {
        playing_.clear();
        collectPlaying(stage_.root(), playing_);
        for (auto& weak : playing_) {
            // The lock keeps the clip alive while it advances, even if its own action removes it.
            ClipPtr clip = weak.lock();
            // Taken off the display or stopped earlier in this tick: it does not advance.
            if (!clip || !clip->onDisplay() || !clip->isPlaying()) continue;
            guardAt([&] { return "playback of " + clip->path(); }, [&] { clip->advance(); });
        }
        playing_.clear();
    }
    int64_t now = scheduler_.now();
    // Each completion is guarded separately, so its exception does not unwind through update.
    tweens_.update(now, [this](const std::function<void()>& done) { guard("tween completion", done); });
    if (render_) render_();
}

}  // namespace rt
