// The random-play soak: `nailsalon_soak [--events N] [--seed S] [--twice]` plays N events
// (200,000 unless given) of seeded random play over every screen with hostile feeds served, and
// fails on the first trace line of a failure the game never means to write, or when the game
// stops making progress. A crash or a sanitizer report ends the process. The seed comes first in
// the output, so that any failure can be played again with `--seed`. With `--twice` it plays the
// seed twice in one process and fails where the two runs' actions and trace lines part: one
// seed must play one game, whatever the addresses and the timing of the process. Every few
// games play the game's road first, the whole-game scenario's lines, to the ClosingScreen and
// its replay; the output counts the screens reached by play.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "soak/random_play.h"

namespace {

// Real seconds without one event played before the soak counts the game as hung. Every action
// moves the virtual clock by at most a few seconds, so only a loop that never ends stalls it.
constexpr int kHangSeconds = 60;

void printRecent(const soak::RandomPlay& play) {
    std::fprintf(stderr, "soak: the last actions:\n");
    for (const std::string& action : play.recentActions()) std::fprintf(stderr, "  %s\n", action.c_str());
}

bool readNumber(const char* text, uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Plays `events` events while a watchdog thread aborts the process if no event is played for
// kHangSeconds. Gives the fault line that ended the play, if any.
std::optional<std::string> playWatched(soak::RandomPlay& play, uint64_t events, uint64_t seed) {
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        uint64_t last = play.played();
        auto lastProgress = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            uint64_t now = play.played();
            if (now != last) {
                last = now;
                lastProgress = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastProgress > std::chrono::seconds(kHangSeconds)) {
                std::fprintf(stderr, "soak: FAILED: no event played for %d s after event %llu (seed %llu)\n",
                             kHangSeconds, (unsigned long long)now, (unsigned long long)seed);
                printRecent(play);
                std::abort();
            }
        }
    });
    std::optional<std::string> fault = play.run(events);
    finished = true;
    watchdog.join();
    if (fault) {
        std::fprintf(stderr, "soak: FAILED at event %llu (seed %llu): %s\n", (unsigned long long)play.played(),
                     (unsigned long long)seed, fault->c_str());
        printRecent(play);
        std::fprintf(stderr, "soak: again with: nailsalon_soak --seed %llu --events %llu\n", (unsigned long long)seed,
                     (unsigned long long)events);
    }
    return fault;
}

// The road, from the whole-game scenario of the source tree this soak was built from.
std::optional<std::vector<app::ScriptLine>> readRoad() {
    std::ifstream in(NAILSALON_ROAD, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "soak: cannot read the road %s\n", NAILSALON_ROAD);
        return std::nullopt;
    }
    try {
        return soak::roadOf(text.str());
    } catch (const app::ScriptError& e) {
        std::fprintf(stderr, "soak: %s:%d: %s\n", NAILSALON_ROAD, e.line, e.what());
        return std::nullopt;
    }
}

std::string counts(const std::map<std::string, uint64_t>& perScreen) {
    std::string text;
    for (const auto& [screen, count] : perScreen) text += ", " + screen + " " + std::to_string(count);
    return text.empty() ? " none" : text.substr(1);
}

// Plays the seed twice and compares the two journals line by line.
int playTwice(uint64_t seed, uint64_t events, const std::vector<app::ScriptLine>& road) {
    soak::RandomPlay first(seed, road), second(seed, road);
    for (soak::RandomPlay* play : {&first, &second}) {
        play->keepJournal();
        if (playWatched(*play, events, seed)) return 1;
    }
    const std::vector<std::string>& a = first.journal();
    const std::vector<std::string>& b = second.journal();
    auto [at, atSecond] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (at == a.end() && atSecond == b.end()) {
        std::printf("soak: the seed played the same %zu actions and trace lines twice\n", a.size());
        return 0;
    }
    std::fprintf(stderr, "soak: FAILED: the two runs of seed %llu part at journal line %zu:\n  first:  %s\n  second: %s\n",
                 (unsigned long long)seed, size_t(at - a.begin()), at == a.end() ? "(its end)" : at->c_str(),
                 atSecond == b.end() ? "(its end)" : atSecond->c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t events = 200000;
    uint64_t seed = std::random_device{}();
    bool twice = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--twice") {
            twice = true;
            continue;
        }
        bool known = i + 1 < argc && ((arg == "--events" && readNumber(argv[i + 1], events)) ||
                                      (arg == "--seed" && readNumber(argv[i + 1], seed)));
        if (!known) {
            std::fprintf(stderr, "usage: nailsalon_soak [--events N] [--seed S] [--twice]\n");
            return 2;
        }
        ++i;
    }
    std::printf("soak: seed %llu, %llu events\n", (unsigned long long)seed, (unsigned long long)events);
    std::fflush(stdout);
    std::optional<std::vector<app::ScriptLine>> road = readRoad();
    if (!road) return 2;
    if (twice) return playTwice(seed, events, *road);

    soak::RandomPlay play(seed, *road);
    auto started = std::chrono::steady_clock::now();
    if (playWatched(play, events, seed)) return 1;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %llu events in %.1f s, %d games; the road played to its end in %d of %d\n",
                (unsigned long long)play.played(), seconds, play.games(), play.roadsFinished(), play.roadsStarted());
    std::printf("soak: actions per screen:%s\n", counts(play.actionsPerScreen()).c_str());
    std::printf("soak: screens reached by play:%s\n", counts(play.reachedByPlay()).c_str());
    return 0;
}
