#include "soak/random_play.h"

#include <functional>
#include <iterator>

#include "runtime/headless/scripted_ads.h"
#include "runtime/sdl/screenshot.h"
#include "runtime/text_format.h"

namespace soak {

namespace {

// A game is replaced after this many events, so that every set of feeds gets its turn.
constexpr uint64_t kEventsPerGame = 25000;
// One game in this many plays the road first.
constexpr int kRoadEvery = 3;
// The stage is drawn now and then, so that the renderer meets what the play has made.
constexpr uint64_t kEventsPerDrawing = 5000;
constexpr size_t kRecentActions = 24;
// How long a clip that has come into view draws the aim.
constexpr uint64_t kNewForEvents = 60;
constexpr double kStageWidth = rt::Stage::kWidth, kStageHeight = rt::Stage::kHeight;

// The trace lines of failures that the game's failure model never writes: a handler, timer or
// frame action ended by an exception (the runtime's ClipError and Error lines), a clip script
// that is not registered, a guided step that does not exist.
constexpr const char* kFaultPrefixes[] = {"ClipError in ", "Error in ", "no script '", "no guided step '"};

constexpr const char* kTitle = "startpage";

constexpr int kWaitsMs[] = {0, 1, 10, 42, 100, 250, 400, 500, 600, 1000, 1100, 1500, 3000};

struct NamedKey {
    int code;
    rt::Key key;
};
constexpr NamedKey kKeys[] = {{4, rt::Key::Back}, {82, rt::Key::Menu}, {3, rt::Key::Home}, {95, rt::Key::None}};

struct Candidate {
    rt::Clip* clip;
    int weight;
};

// Every visible clip under the root. Those a player can do something with weigh more, the
// pressable ones most, unless something is being carried: then any clip may be where it goes.
// What has just come into view weighs most of all, as a player's eye goes to it.
void collect(rt::Clip& clip, bool carrying, const std::function<bool(const rt::ClipPtr&)>& isNew,
             std::vector<Candidate>& out, int& total) {
    for (const rt::ClipPtr& child : clip.children()) {
        if (!child->visible) continue;
        using rt::EventType;
        bool handled = child->hasAny(EventType::Press) || child->hasAny(EventType::Click) ||
                       child->hasAny(EventType::Release) || child->hasAny(EventType::RollOver);
        int weight = carrying ? 1 : child->pressable ? 16 : handled ? 4 : 1;
        if (isNew(child)) weight *= 8;
        out.push_back({child.get(), weight});
        total += weight;
        collect(*child, carrying, isNew, out, total);
    }
}

std::string describe(rt::Point p) { return "(" + rt::formatNumber(p.x) + ", " + rt::formatNumber(p.y) + ")"; }

bool isFault(const std::string& line) {
    for (const char* prefix : kFaultPrefixes)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

RandomPlay::RandomPlay(uint64_t seed, std::vector<app::ScriptLine> road)
    : rng_(seed), feeds_(hostileFeeds()), road_(std::move(road)) {}

uint64_t RandomPlay::played() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return played_;
}

std::vector<std::string> RandomPlay::recentActions() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

void RandomPlay::note(std::string action) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++played_;
    if (journaling_) journal_.push_back(action);
    recent_.push_back(std::to_string(played_) + " " + std::move(action));
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

void RandomPlay::newGame() {
    game_.reset();
    shell::Data data;
    data.promoServer = "https://promo.test";
    game_ = std::make_unique<app::HeadlessGame>(data);
    const FeedSet& feeds = feeds_[size_t(games_) % feeds_.size()];
    for (const auto& [path, bytes] : feeds.served) game_->web.serve(path, bytes);
    for (const std::string& path : feeds.failed) game_->web.fail(path);

    using Ads = rt::ScriptedAds;
    Ads::Config& ads = game_->ads.config();
    const Ads::Mode modes[] = {Ads::Mode::Supported, Ads::Mode::Unsupported, Ads::Mode::Unavailable};
    const Ads::Load loads[] = {Ads::Load::Loads, Ads::Load::Fails, Ads::Load::Throws};
    ads.mode = modes[below(3)];
    ads.interstitialLoad = loads[below(3)];
    ads.rewardedLoad = loads[below(3)];
    ads.bannerLoad = loads[below(3)];
    ads.bannerRequestsFail = below(4) == 0;
    ads.interstitialShows = below(4) != 0;
    ads.consentRequired = below(2) == 0;
    ads.trackingSupported = below(2) == 0;
    ads.loadDelay = below(2) * 500;

    game_->launch();
    traceChecked_ = 0;
    gameStarted_ = played();
    onRoad_ = !road_.empty() && games_ % kRoadEvery == 0;
    roadAt_ = 0;
    if (onRoad_) ++roadsStarted_;
    ++games_;
    screens_.clear();
    for (const auto& [label, frame] : game_->main().root().symbol().labels)
        if (game_->main().hasScreen(label)) screens_.push_back(label);
    note("new game " + std::to_string(games_) + ": feeds '" + feeds.name + "'" + (onRoad_ ? ", on the road" : ""));
}

std::optional<std::string> RandomPlay::run(uint64_t events) {
    newGame();
    while (played() < events) {
        const uint64_t before = played();
        const std::string from = place();
        jumped_ = false;
        if (!onRoad_) {
            act();
        } else {
            try {
                if (std::optional<std::string> stuck = roadStep()) return stuck;
            } catch (const app::ScriptError& e) {
                return "the road's line " + std::to_string(e.line) + ": " + e.what();
            }
        }
        if (std::optional<std::string> fault = newFaultLine()) return fault;
        const std::string here = place();
        ++actionsPerScreen_[here];
        if (here != from && !jumped_) ++reachedByPlay_[here];
        uint64_t now = played();
        if (now / kEventsPerDrawing != before / kEventsPerDrawing) {
            rt::renderStage(game_->runtime.stage(), game_->trace);
            if (std::optional<std::string> fault = newFaultLine()) return fault;
        }
        bool playedLongEnough = !onRoad_ && now - gameStarted_ >= kEventsPerGame;
        if (game_->runtime.app().quitRequested() || playedLongEnough) newGame();
    }
    return std::nullopt;
}

std::optional<std::string> RandomPlay::newFaultLine() {
    const std::vector<std::string>& lines = game_->trace.lines();
    for (; traceChecked_ < lines.size(); ++traceChecked_) {
        if (journaling_) journal_.push_back("trace: " + lines[traceChecked_]);
        if (isFault(lines[traceChecked_])) return lines[traceChecked_];
    }
    return std::nullopt;
}

rt::Point RandomPlay::wild() {
    const double far[] = {1e300, -1e300, 1e6, -1e6, kStageWidth, -1, kStageHeight, 0};
    return {far[below(8)], far[below(8)]};
}

std::optional<rt::Rect> RandomPlay::aimedArea() {
    std::vector<Candidate> candidates;
    int total = 0;
    bool carrying = game_->runtime.stage().dragged() != nullptr && below(2) == 0;
    // A clip is new for a while after it was first found in view. The clips are known by weak
    // references, which keep a removed clip's place in memory from being taken for a new clip.
    const uint64_t now = played();
    SeenClips seen;
    auto isNew = [&](const rt::ClipPtr& clip) {
        auto known = firstSeen_.find(clip);
        uint64_t first = known == firstSeen_.end() ? now : known->second;
        seen.emplace(clip, first);
        return now - first < kNewForEvents;
    };
    collect(game_->main().root(), carrying, isNew, candidates, total);
    firstSeen_ = std::move(seen);
    if (total == 0) return std::nullopt;
    int pick = below(total);
    for (const Candidate& c : candidates) {
        if (pick < c.weight) {
            rt::Rect area = c.clip->bounds();
            if (area.empty) return std::nullopt;
            return area;
        }
        pick -= c.weight;
    }
    return std::nullopt;
}

rt::Point RandomPlay::aim() {
    int kind = below(100);
    if (kind < 3) return wild();
    std::optional<rt::Rect> area = kind < 80 ? aimedArea() : std::nullopt;
    if (!area) return {between(0, kStageWidth), between(0, kStageHeight)};
    if (below(2) == 0) return area->centre();
    return {between(area->left, area->right), between(area->top, area->bottom)};
}

void RandomPlay::pointer(Pointer what, rt::Point p) {
    rt::Stage& stage = game_->runtime.stage();
    switch (what) {
        case Pointer::Move:
            stage.pointerMove(p);
            return note("move " + describe(p));
        case Pointer::Press:
            stage.pointerDown(p);
            return note("press " + describe(p));
        case Pointer::Release:
            stage.pointerUp(p);
            return note("release " + describe(p));
    }
}

void RandomPlay::drag(rt::Point from, rt::Point to, int steps) {
    pointer(Pointer::Press, from);
    for (int step = 1; step <= steps; ++step) {
        double f = double(step) / steps;
        pointer(Pointer::Move, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    pointer(Pointer::Release, to);
}

void RandomPlay::foreground(bool active) {
    rt::Stage& stage = game_->runtime.stage();
    if (active)
        stage.activate();
    else
        stage.deactivate();
    note(active ? "activate" : "deactivate");
}

void RandomPlay::wait(int ms) {
    game_->advanceMs(ms);
    note("wait " + std::to_string(ms));
}

// Up to `n` frames: none come while the game is paused.
void RandomPlay::frames(int64_t n) {
    int64_t ticked = 0;
    while (ticked < n && game_->scheduler.advanceToNextTick()) ++ticked;
    note("frames " + std::to_string(ticked));
}

// Back and forth across the middle of the area, as a player rubs.
void RandomPlay::rub(const rt::Rect& area, int64_t moves) {
    for (int64_t i = 0; i < moves; ++i)
        pointer(Pointer::Move, {area.left + area.width() * (i % 2 == 0 ? 0.25 : 0.75), area.centre().y});
}

// Only from the TitleScreen, which registers nothing that another screen would have to remove:
// every screen leaves by its own exits, which take its handlers with them, so a change from
// any other screen would make a state the game never reaches.
void RandomPlay::screenChange() {
    if (screens_.empty() || game_->main().label() != kTitle) return;
    std::string label = screens_[size_t(below(int(screens_.size())))];
    game_->runtime.guard("soak screen change", [&] { game_->main().gotoScreen(label); });
    jumped_ = true;
    note("screen " + label);
}

void RandomPlay::act() {
    rt::Runtime& runtime = game_->runtime;
    int roll = below(1000);
    if (roll < 220) {
        pointer(Pointer::Move, aim());
    } else if (roll < 360) {
        rt::Point p = aim();
        pointer(Pointer::Move, p);
        pointer(Pointer::Press, p);
        pointer(Pointer::Release, p);
    } else if (roll < 410) {
        pointer(Pointer::Press, aim());
    } else if (roll < 460) {
        pointer(Pointer::Release, aim());
    } else if (roll < 560) {
        rt::Point from = aim(), to = aim();
        drag(from, to, 2 + below(10));
    } else if (roll < 630) {
        std::optional<rt::Rect> area = aimedArea();
        if (!area) area = rt::Rect::of(between(0, kStageWidth), between(0, kStageHeight), 40, 40);
        rub(*area, 4 + below(40));
    } else if (roll < 650) {
        NamedKey k = below(2) == 0 ? NamedKey{below(300), rt::Key::None} : kKeys[below(4)];
        runtime.stage().keyDown(k.code, k.key);
        note("key " + std::to_string(k.code));
    } else if (roll < 670) {
        bool paused = runtime.app().frameRate() == 0;
        foreground(below(10) < (paused ? 7 : 5));
    } else if (roll < 920) {
        wait(kWaitsMs[below(int(std::size(kWaitsMs)))]);
    } else if (roll < 980) {
        frames(1 + below(6));
    } else {
        screenChange();
    }
}

}  // namespace soak
