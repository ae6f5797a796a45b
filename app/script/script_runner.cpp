/*
 * Plays a scenario script against a headless game on its virtual clock. The constructor fills a
 * table from command word to handler; run() splits the text into lines, looks up every command
 * word, and only then passes the lines in order to execute(), which launches the game when a line
 * needs it and calls the handler. Handlers turn words into targets, and targets into stage points,
 * as they run, so a path is looked up among the clips of that moment. A ScriptError ends the run
 * with status 2, while a failed check is counted and the script plays on.
 */
#include "app/script/script_runner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "runtime/clip_error.h"
#include "runtime/sdl/screenshot.h"

namespace app {

namespace {

bool isNumber(const std::string& word) { return readNumber(word).has_value(); }

// The count includes the command word: 'wait' passes 2, and its message says that it takes 1
// argument.
void expectWords(const ScriptLine& line, size_t count) {
    if (line.words.size() != count)
        throw ScriptError(line.number, "'" + line.words[0] + "' takes " + std::to_string(count - 1) + " argument(s)");
}

constexpr int kDragSteps = 10;

}  // namespace

ScriptRunner::ScriptRunner(std::string file, std::ostream& out, shell::Data data, rt::RendererOptions drawing)
    : file_(std::move(file)), out_(out), game_(std::move(data)), drawing_(std::move(drawing)) {
    // Files that a script names are found from the script's own folder: "plays/a.txt" gives
    // "plays", and a bare "a.txt" gives ".".
    size_t slash = file_.find_last_of('/');
    folder_ = slash == std::string::npos ? "." : file_.substr(0, slash);
    defineCommands();
}

// A number opens a point and takes the next word as its Y; any other word is a path. With `from` 1
// and `count` 2, "drag 10 20 panel.x" takes i from 1 to 3 to 4 and gives a point, then a path.
std::vector<ScriptRunner::Target> ScriptRunner::parseTargets(const ScriptLine& line, size_t from, size_t count,
                                                             bool optional) {
    std::vector<Target> targets;
    size_t i = from;
    while (targets.size() < count && i < line.words.size()) {
        Target t;
        if (isNumber(line.words[i])) {
            if (i + 1 >= line.words.size() || !isNumber(line.words[i + 1]))
                throw ScriptError(line.number, "a point is two numbers, X and Y");
            t.isPoint = true;
            t.point = {*readNumber(line.words[i]), *readNumber(line.words[i + 1])};
            i += 2;
        } else {
            t.path = line.words[i++];
        }
        targets.push_back(t);
    }
    // Words left over are an error just as missing targets are. `optional` allows no target at
    // all, not some of several.
    if ((targets.size() < count && !(optional && targets.empty())) || i != line.words.size())
        throw ScriptError(line.number, "malformed target in '" + line.words[0] + "'");
    return targets;
}

rt::Clip& ScriptRunner::clipAt(const std::string& path, int line) {
    rt::Clip* clip = game_.runtime.stage().root().find(path);
    if (!clip) throw ScriptError(line, "no clip '" + path + "'");
    return *clip;
}

rt::Point ScriptRunner::resolve(const Target& target, int line) {
    if (target.isPoint) return target.point;
    rt::Rect b = clipAt(target.path, line).bounds();
    if (b.empty) throw ScriptError(line, "clip '" + target.path + "' has no area to point at");
    return b.centre();
}

std::string ScriptRunner::readFile(const std::string& relative, int line) const {
    std::ifstream in(folder_ + "/" + relative, std::ios::binary);
    if (!in) throw ScriptError(line, "cannot read '" + relative + "'");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void ScriptRunner::launch() { game_.launch(); }

void ScriptRunner::defineCommands() {
    // The handlers keep `this`, so they hold good only while the runner stays where it was built;
    // `act` is copied because they outlive this call.
    auto pointerCommand = [this](void (HeadlessGame::*act)(rt::Point)) {
        return [this, act](const ScriptLine& line) {
            (game_.*act)(resolve(parseTargets(line, 1, 1, false)[0], line.number));
        };
    };
    commands_["wait"] = [this](const ScriptLine& line) {
        expectWords(line, 2);
        waited_ = true;
        game_.advanceMs(wholeNumber(line, 1, kMostWaitMs, "wait"));
    };
    commands_["frames"] = [this](const ScriptLine& line) {
        expectWords(line, 2);
        waited_ = true;
        // The count is read once, and 0 does nothing. Each step checks anew that a tick is to
        // come, since the frame rate can change while the game plays.
        for (int64_t i = 0, n = wholeNumber(line, 1, kMostFrames, "frames"); i < n; ++i)
            if (!game_.scheduler.advanceToNextTick())
                throw ScriptError(line.number, "no frame ticks come at 0 frames per second");
    };
    commands_["move"] = pointerCommand(&HeadlessGame::move);
    commands_["press"] = pointerCommand(&HeadlessGame::press);
    commands_["click"] = pointerCommand(&HeadlessGame::click);
    commands_["release"] = [this](const ScriptLine& line) {
        auto targets = parseTargets(line, 1, 1, true);
        // Without a target the button comes up where the pointer already is, so "press" and a bare
        // "release" make a click with time or moves between them.
        rt::Point p = targets.empty() ? game_.runtime.stage().pointer() : resolve(targets[0], line.number);
        game_.release(p);
    };
    commands_["drag"] = [this](const ScriptLine& line) {
        auto targets = parseTargets(line, 1, 2, false);
        // Both ends are resolved before the press: a bad second target throws with the pointer
        // still up, and a clip that the press shifts does not bend the path.
        rt::Point from = resolve(targets[0], line.number), to = resolve(targets[1], line.number);
        game_.press(from);
        // Starts at 1 because the press is already at `from`. From x 100 to x 200 the moves go to
        // 110, 120 and so on up to 200.
        for (int step = 1; step <= kDragSteps; ++step) {
            double f = double(step) / kDragSteps;
            game_.move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        game_.release(to);
    };
    commands_["rub"] = [this](const ScriptLine& line) {
        if (line.words.size() < 3 || !isNumber(line.words.back()))
            throw ScriptError(line.number, "'rub' takes a target and a count");
        // The target is one word or two, so the count is taken off the end first: "rub 100 200 30"
        // leaves the point 100, 200 and a count of 30.
        ScriptLine targetPart{line.number, {line.words.begin(), line.words.end() - 1}};
        Target target = parseTargets(targetPart, 1, 1, false)[0];
        int64_t count = wholeNumber(line, line.words.size() - 1, kMostRubs, "rub");
        // A point gets a box of 40 by 40 around it, so the moves below fall 10 to its left and 10
        // to its right.
        rt::Rect area = target.isPoint ? rt::Rect::of(target.point.x - 20, target.point.y - 20, 40, 40)
                                       : clipAt(target.path, line.number).bounds();
        if (area.empty) throw ScriptError(line.number, "clip '" + target.path + "' has no area to rub");
        double y = area.centre().y;
        // The two places differ, so that each turn after the first really moves the pointer. The
        // button is left as it was.
        for (int64_t i = 0; i < count; ++i)
            game_.move({area.left + area.width() * (i % 2 == 0 ? 0.25 : 0.75), y});
    };
    commands_["key"] = [this](const ScriptLine& line) {
        expectWords(line, 2);
        // Names come first: "key back" sends code 4 as Key::Back, while "key 4" sends the same
        // code as Key::None.
        for (const KeyName& k : kNamedKeys)
            if (line.words[1] == k.word) return game_.runtime.stage().keyDown(k.code, k.key);
        game_.runtime.stage().keyDown(int(wholeNumber(line, 1, kMostKeyCode, "key")), rt::Key::None);
    };
    commands_["deactivate"] = [this](const ScriptLine& line) {
        expectWords(line, 1);
        game_.runtime.stage().deactivate();
    };
    commands_["activate"] = [this](const ScriptLine& line) {
        expectWords(line, 1);
        game_.runtime.stage().activate();
    };
    commands_["serve"] = [this](const ScriptLine& line) {
        expectWords(line, 3);
        game_.web.serve(line.words[1], readFile(line.words[2], line.number));
    };
    commands_["fail"] = [this](const ScriptLine& line) {
        expectWords(line, 2);
        game_.web.fail(line.words[1]);
    };
    commands_["ads"] = [this](const ScriptLine& line) {
        expectWords(line, 2);
        // 'wait' and 'frames' set this flag, as they advance the clock.
        if (waited_) throw ScriptError(line.number, "'ads' comes before the first wait");
        auto mode = rt::scriptedAdsMode(line.words[1]);
        if (!mode) throw ScriptError(line.number, "unknown advert mode '" + line.words[1] + "'");
        game_.ads.setMode(*mode);
    };
    commands_["screenshot"] = [this](const ScriptLine& line) {
        expectWords(line, 2);
        if (!rt::screenshot(game_.runtime.stage(), line.words[1], game_.trace, nullptr, drawing_))
            throw ScriptError(line.number, "cannot write the screenshot '" + line.words[1] + "'");
    };
    commands_["expect"] = [this](const ScriptLine& line) { expect(line); };
}

void ScriptRunner::execute(const ScriptLine& line) {
    auto it = commands_.find(line.words[0]);
    if (it == commands_.end()) throw ScriptError(line.number, "unknown command '" + line.words[0] + "'");
    const std::string& name = line.words[0];
    // These three set up what the game meets when it starts, so they must not start it. Any other
    // command does, and once the game exists launch() returns at once.
    if (name != "ads" && name != "serve" && name != "fail") launch();
    it->second(line);
}

void ScriptRunner::report(const ScriptLine& line, bool passed, const std::string& got) {
    if (passed) {
        ++passed_;
        return;
    }
    ++failed_;
    std::string check;
    for (const std::string& w : line.words) check += (check.empty() ? "" : " ") + w;
    out_ << file_ << ":" << line.number << ": " << check << ": got " << got << "\n";
}

int ScriptRunner::run() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        out_ << file_ << ": cannot read the script\n0 passed, 0 failed\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        std::vector<ScriptLine> lines = splitScript(text.str());
        // Unknown commands are found before anything runs.
        for (const ScriptLine& line : lines)
            if (!commands_.count(line.words[0]))
                throw ScriptError(line.number, "unknown command '" + line.words[0] + "'");
        for (const ScriptLine& line : lines) execute(line);
    } catch (const ScriptError& e) {
        out_ << file_ << ":" << e.line << ": " << e.what() << "\n";
        out_ << passed_ << " passed, " << failed_ << " failed\n";
        return 2;
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ ? 1 : 0;
}

}  // namespace app
