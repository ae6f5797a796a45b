#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/clip.h"
#include "runtime/scheduler.h"
#include "runtime/scripts.h"
#include "runtime/services/links.h"
#include "runtime/services/sound.h"
#include "runtime/services/web.h"
#include "runtime/stage.h"
#include "runtime/symbol.h"
#include "runtime/trace.h"
#include "runtime/tweens.h"

namespace rt {

class AdService;  // runtime/services/ads.h

// The platform services a game runs on: the player's real ones or the headless fakes.
struct Services {
    SoundService& sound;
    WebService& web;
    LinkService& links;
    AdService& ads;
};

// Everything one game instance runs on, handed to the game; nothing of it is global, so two
// games can live in one process.
class Runtime {
public:
    Runtime(Services services, Trace& trace);
    // With a clock owned by the caller, for services that must schedule on it before the
    // runtime exists (the headless fakes).
    Runtime(Services services, Trace& trace, Scheduler& scheduler);

    SymbolLibrary& symbols() { return symbols_; }
    ScriptRegistry& scripts() { return scripts_; }
    Scheduler& scheduler() { return scheduler_; }
    Stage& stage() { return stage_; }
    TweenManager& tweens() { return tweens_; }
    Trace& trace() { return trace_; }
    Application& app() { return app_; }
    SoundService& sound() { return services_.sound; }
    WebService& web() { return services_.web; }
    LinkService& links() { return services_.links; }
    AdService& ads() { return services_.ads; }

    // Makes the root from its symbol: frame-1 children first, then `bind` (the game's root
    // frame actions), then the frame-1 action.
    Clip& createRoot(const std::string& symbol, const std::function<void(Clip&)>& bind);

    // Runs `work`; any exception it throws ends it with one trace line naming `where`.
    void guard(const std::string& where, const std::function<void()>& work);
    // The same, for the per-frame paths: `where` makes the text only when a failure needs it.
    template <class Where>
    void guardAt(const Where& where, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            traceFailure(e, where());
        }
    }

    // One frame tick: playing clips advance (a pre-order snapshot taken now), then tweens and
    // effects are sampled and complete, then the frame is rendered.
    void tick();
    void onRender(std::function<void()> render) { render_ = std::move(render); }

    // A one-shot timer whose callback runs guarded.
    void after(int milliseconds, std::string what, std::function<void()> callback);

private:
    friend class Clip;
    // Binds the script of a new instance (its children already made), then runs its frame 1.
    void initialise(Clip& clip);
    void traceFailure(const std::exception& e, const std::string& where);

    Services services_;
    Trace& trace_;
    SymbolLibrary symbols_;
    ScriptRegistry scripts_;
    std::unique_ptr<Scheduler> ownScheduler_;
    Scheduler& scheduler_;
    Stage stage_;
    TweenManager tweens_;
    Application app_;
    std::function<void()> render_;
    std::vector<std::weak_ptr<Clip>> playing_;  // the tick's snapshot, kept to reuse its storage
};

}  // namespace rt
