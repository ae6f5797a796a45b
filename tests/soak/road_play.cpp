// The road of the game as a player plays it: the lines of the whole-game scenario that move the
// player on, played in order by clip names, with each wait drawn out by up to half again and
// split, and stray events woven in between the lines: pointer moves anywhere, a flick of the
// foreground, a device key pressed by mistake and waved away, a few frames more.

#include <algorithm>
#include <functional>
#include <iterator>

#include "soak/random_play.h"

namespace soak {

namespace {

// How long the road waits for a clip it is to point at, or for the screen it expects, before
// it counts the game as stuck; and the steps it waits in.
constexpr int kPatienceMs = 10000;
constexpr int kPatienceStepMs = 100;
constexpr int kDragSteps = 10;
// One line in this many is followed by a stray event.
constexpr int kStrayEvery = 4;

// The commands the road plays, with the words each takes (a target is one path or two numbers).
struct RoadCommand {
    const char* name;
    size_t leastWords, mostWords;
    bool pointsAtTarget;
};
constexpr RoadCommand kCommands[] = {
    {"move", 2, 3, true},  {"press", 2, 3, true},  {"release", 1, 3, true}, {"click", 2, 3, true},
    {"drag", 3, 5, true},  {"rub", 3, 4, true},    {"wait", 2, 2, false},   {"frames", 2, 2, false},
    {"key", 2, 2, false},  {"activate", 1, 1, false}, {"deactivate", 1, 1, false},
};

const RoadCommand* commandOf(const app::ScriptLine& line) {
    for (const RoadCommand& command : kCommands)
        if (line.words[0] == command.name) return &command;
    return nullptr;
}

using app::KeyName;
using app::kNamedKeys;
// A key that is none of the device's: it hides the exit panel that a device key raised.
constexpr int kOtherKey = 65;

bool isNumber(const std::string& word) { return app::readNumber(word).has_value(); }

}  // namespace

std::vector<app::ScriptLine> roadOf(const std::string& scenario) {
    std::vector<app::ScriptLine> road;
    for (app::ScriptLine& line : app::splitScript(scenario)) {
        const std::string& command = line.words[0];
        bool labelCheck = command == "expect" && line.words.size() == 3 && line.words[1] == "label";
        if (command == "screenshot" || (command == "expect" && !labelCheck)) continue;
        const RoadCommand* known = commandOf(line);
        if (!labelCheck && !known) throw app::ScriptError(line.number, "the road cannot play '" + command + "'");
        if (known && (line.words.size() < known->leastWords || line.words.size() > known->mostWords))
            throw app::ScriptError(line.number, "malformed '" + command + "' on the road");
        road.push_back(std::move(line));
    }
    return road;
}

std::string RandomPlay::place() {
    shell::MainClass& main = game_->main();
    const std::string& label = main.label();
    if (label.empty()) return "(intro)";
    if (label == "level4" && main.root().find("Loading") && main.at("Loading").shown()) return "advert break";
    if (label == "level5" && main.root().find("rate") && main.at("rate").visible) return "closing screen";
    return label;
}

// Waits in short steps until `ready`, within the road's patience; the wait is one action, so
// that a report of a stuck road still shows what came before it.
bool RandomPlay::waitUntil(const std::string& what, const std::function<bool()>& ready) {
    int waited = 0;
    while (!ready() && waited < kPatienceMs) {
        game_->advanceMs(kPatienceStepMs);
        waited += kPatienceStepMs;
    }
    if (waited > 0) note("wait " + std::to_string(waited) + " for " + what);
    return ready();
}

// A point of the line is a 40 x 40 square around it, as the scenario runner rubs it; a clip
// path is its bounds once the clip is on show.
std::optional<rt::Rect> RandomPlay::roadArea(const app::ScriptLine& line, size_t& at) {
    const std::vector<std::string>& words = line.words;
    if (at + 1 < words.size() && isNumber(words[at]) && isNumber(words[at + 1])) {
        at += 2;
        return rt::Rect::of(*app::readNumber(words[at - 2]) - 20, *app::readNumber(words[at - 1]) - 20, 40, 40);
    }
    if (at >= words.size()) return std::nullopt;
    const std::string& path = words[at++];
    rt::Rect area;
    bool found = waitUntil(path, [&] {
        rt::Clip* clip = game_->main().root().find(path);
        if (!clip || !clip->shown()) return false;
        area = clip->bounds();
        return !area.empty;
    });
    if (!found) return std::nullopt;
    return area;
}

void RandomPlay::stray() {
    switch (below(4)) {
        case 0:
            return pointer(Pointer::Move, {between(0, rt::Stage::kWidth), between(0, rt::Stage::kHeight)});
        case 1:
            foreground(false);
            return foreground(true);
        case 2: {
            const KeyName& k = kNamedKeys[below(int(std::size(kNamedKeys)))];
            game_->runtime.stage().keyDown(k.code, k.key);
            note(std::string("key ") + k.word);
            game_->runtime.stage().keyDown(kOtherKey, rt::Key::None);
            return note("key " + std::to_string(kOtherKey));
        }
        default:
            return frames(1 + below(5));
    }
}

std::optional<std::string> RandomPlay::roadStep() {
    const app::ScriptLine& line = road_[roadAt_++];
    const std::string& command = line.words[0];
    auto stuck = [&](const std::string& why) {
        return "road stuck at whole-game line " + std::to_string(line.number) + " on " + place() + ": " + why;
    };
    size_t at = 1;
    std::optional<rt::Rect> area;
    std::optional<rt::Point> p;
    const RoadCommand* known = commandOf(line);
    if (known && known->pointsAtTarget && line.words.size() > 1) {
        area = roadArea(line, at);
        if (!area) return stuck("no clip '" + line.words[1] + "' on show to point at");
        p = area->centre();
    }
    if (command == "move") {
        pointer(Pointer::Move, *p);
    } else if (command == "press") {
        pointer(Pointer::Press, *p);
    } else if (command == "click") {
        pointer(Pointer::Press, *p);
        pointer(Pointer::Release, *p);
    } else if (command == "release") {
        pointer(Pointer::Release, p ? *p : game_->runtime.stage().pointer());
    } else if (command == "drag") {
        std::optional<rt::Rect> toArea = roadArea(line, at);
        if (!toArea) return stuck("no clip '" + line.words.back() + "' on show to drag to");
        drag(*p, toArea->centre(), kDragSteps);
    } else if (command == "rub") {
        rub(*area, app::wholeNumber(line, line.words.size() - 1, app::kMostRubs, "rub"));
    } else if (command == "wait") {
        int ms = int(app::wholeNumber(line, 1, app::kMostWaitMs, "wait"));
        int drawnOut = ms + below(ms / 2 + 1);
        int first = below(drawnOut + 1);
        wait(first);
        if (below(kStrayEvery) == 0) stray();
        wait(drawnOut - first);
    } else if (command == "frames") {
        frames(app::wholeNumber(line, 1, app::kMostFrames, "frames") + below(3));
    } else if (command == "key") {
        auto named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                  [&](const KeyName& k) { return line.words[1] == k.word; });
        if (named != std::end(kNamedKeys))
            game_->runtime.stage().keyDown(named->code, named->key);
        else
            game_->runtime.stage().keyDown(int(app::wholeNumber(line, 1, app::kMostKeyCode, "key")), rt::Key::None);
        note("key " + line.words[1]);
    } else if (command == "activate" || command == "deactivate") {
        foreground(command == "activate");
    } else {  // expect label NAME
        const std::string& label = line.words[2];
        std::string expected = label == "none" ? "" : label;
        if (!waitUntil("label " + label, [&] { return game_->main().label() == expected; }))
            return stuck("the root stays on '" + game_->main().label() + "', not '" + label + "'");
    }
    // A stray event now and then, but never before a release where the pointer rests.
    bool bareReleaseNext = roadAt_ < road_.size() && road_[roadAt_].words.size() == 1 && road_[roadAt_].words[0] == "release";
    if (!bareReleaseNext && below(kStrayEvery) == 0) stray();
    if (roadAt_ == road_.size()) {
        onRoad_ = false;
        ++roadsFinished_;
        note("road played to its end");
    }
    return std::nullopt;
}

}  // namespace soak
