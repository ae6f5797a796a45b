#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "app/script/script_lines.h"
#include "soak/hostile_feeds.h"

namespace soak {

// The lines of a whole-game scenario that the road plays: the pointer, key, foreground, wait and
// frames commands, and its label checks, which the road waits for; the other checks and the
// screenshots are left out. A command the road cannot play is a ScriptError.
std::vector<app::ScriptLine> roadOf(const std::string& scenario);

// Plays the whole game with seeded random input, the way a careless player and a hostile
// server would: pointer moves, presses, releases, drags and rubs aimed mostly at the clips on
// show (and now and then far off the stage), device keys, losing and regaining the
// foreground, waits on the virtual clock, and changes from the TitleScreen to every screen the
// game has. Every few games play the game's road first: each stage played to its finish as a
// player does (the whole-game scenario's lines), with stray events woven in and its waits drawn
// out. Each game gets one set of hostile feeds and a random advert service; a game that quits,
// or has run long enough, is replaced by a new one. The same seed plays the same run.
class RandomPlay {
public:
    explicit RandomPlay(uint64_t seed, std::vector<app::ScriptLine> road = {});

    // Plays until `events` events have been played; stops at the first trace line of a failure
    // that the game's own failure model never writes, or where the road gets stuck, and says so.
    std::optional<std::string> run(uint64_t events);

    // Events played so far; read by the watchdog from another thread.
    uint64_t played() const;
    // The last actions, oldest first, for a report.
    std::vector<std::string> recentActions() const;
    int games() const { return games_; }
    // Actions played on each screen, by its label ("(intro)" for frame 1, "advert break" and
    // "closing screen" for the two that share the pedicure's and the foot design's frames).
    const std::map<std::string, uint64_t>& actionsPerScreen() const { return actionsPerScreen_; }
    // How often each screen was arrived at by play, not by a jump from the TitleScreen.
    const std::map<std::string, uint64_t>& reachedByPlay() const { return reachedByPlay_; }
    int roadsStarted() const { return roadsStarted_; }
    int roadsFinished() const { return roadsFinished_; }
    // From now on keeps every action and every trace line of the games in the order they came,
    // so that two runs of one seed can be compared line by line.
    void keepJournal() { journaling_ = true; }
    const std::vector<std::string>& journal() const { return journal_; }

private:
    void newGame();
    void act();
    std::string place();
    std::optional<std::string> roadStep();
    std::optional<rt::Rect> roadArea(const app::ScriptLine& line, size_t& at);
    bool waitUntil(const std::string& what, const std::function<bool()>& ready);
    // Gives the game the foreground, or takes it away.
    void foreground(bool active);
    void wait(int ms);
    void frames(int64_t n);
    void stray();
    rt::Point aim();
    std::optional<rt::Rect> aimedArea();
    rt::Point wild();
    enum class Pointer { Move, Press, Release };
    void pointer(Pointer what, rt::Point p);
    void drag(rt::Point from, rt::Point to, int steps);
    void rub(const rt::Rect& area, int64_t moves);
    void screenChange();
    void note(std::string action);
    std::optional<std::string> newFaultLine();
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    std::mt19937_64 rng_;
    std::vector<FeedSet> feeds_;
    std::unique_ptr<app::HeadlessGame> game_;
    // The root's labels whose frames hold a screen.
    std::vector<std::string> screens_;
    size_t traceChecked_ = 0;
    uint64_t gameStarted_ = 0;
    int games_ = 0;
    std::map<std::string, uint64_t> actionsPerScreen_;
    std::map<std::string, uint64_t> reachedByPlay_;
    bool jumped_ = false;
    // The road's lines, the next one to play while a game is on it, and the roads played.
    std::vector<app::ScriptLine> road_;
    size_t roadAt_ = 0;
    bool onRoad_ = false;
    int roadsStarted_ = 0;
    int roadsFinished_ = 0;
    // The clips in view at the last aim, with the event at which each was first found there.
    using SeenClips = std::map<std::weak_ptr<rt::Clip>, uint64_t, std::owner_less<>>;
    SeenClips firstSeen_;

    bool journaling_ = false;
    std::vector<std::string> journal_;

    mutable std::mutex mutex_;  // guards what the watchdog reads
    uint64_t played_ = 0;
    std::deque<std::string> recent_;
};

}  // namespace soak
