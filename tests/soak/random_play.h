#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "soak/hostile_feeds.h"

namespace soak {

// Plays the whole game with seeded random input, the way a careless player and a hostile
// server would: pointer moves, presses, releases, drags and rubs aimed mostly at the clips on
// show (and now and then far off the stage), device keys, losing and regaining the
// foreground, waits on the virtual clock, and changes from the TitleScreen to every screen the
// game has. Each game gets one set of hostile feeds and a random advert service; a game that
// quits, or has run long enough, is replaced by a new one. The same seed plays the same run.
class RandomPlay {
public:
    explicit RandomPlay(uint64_t seed);

    // Plays until `events` events have been played; stops at the first trace line of a failure
    // that the game's own failure model never writes, and gives that line.
    std::optional<std::string> run(uint64_t events);

    // Events played so far; read by the watchdog from another thread.
    uint64_t played() const;
    // The last actions, oldest first, for a report.
    std::vector<std::string> recentActions() const;
    int games() const { return games_; }
    // Actions played on each screen, by its label ("(intro)" for frame 1).
    const std::map<std::string, uint64_t>& actionsPerScreen() const { return actionsPerScreen_; }
    // From now on keeps every action and every trace line of the games in the order they came,
    // so that two runs of one seed can be compared line by line.
    void keepJournal() { journaling_ = true; }
    const std::vector<std::string>& journal() const { return journal_; }

private:
    void newGame();
    void act();
    rt::Point aim();
    std::optional<rt::Rect> aimedArea();
    rt::Point wild();
    enum class Pointer { Move, Press, Release };
    void pointer(Pointer what, rt::Point p);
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
