/*
 * Decides the `expect` lines of a script by comparing the state of the headless game with the
 * words of the line. The word after `expect` picks a check of the whole game; when it is none of
 * the known ones, it is read as a clip path and the clip's property is compared. Each branch
 * yields a verdict and the value found, which go to report together. A line that cannot be
 * understood throws ScriptError instead, so it counts neither as passed nor as failed.
 */
#include <algorithm>
#include <cmath>

#include "app/script/script_runner.h"
#include "runtime/text_format.h"
#include "shell/sounds.h"

namespace app {

namespace {

// Absolute slack for real values: against an expected 12.5, a clip at 12.505 passes and one at
// 12.52 fails. Counts and frame numbers are compared exactly.
constexpr double kTolerance = 0.01;

bool parseBool(const ScriptLine& line, size_t index) {
    if (index < line.words.size()) {
        if (line.words[index] == "true") return true;
        if (line.words[index] == "false") return false;
    }
    throw ScriptError(line.number, "true or false is expected");
}

// Takes true as 1 and false as 0, so a field that holds a flag can be checked with either
// spelling. A word that is missing or not a finite number throws.
double parseNumber(const ScriptLine& line, size_t index) {
    if (index < line.words.size()) {
        const std::string& w = line.words[index];
        if (w == "true") return 1;
        if (w == "false") return 0;
        if (std::optional<double> v = readNumber(w)) return *v;
    }
    throw ScriptError(line.number, "a number is expected");
}

// The count includes `expect` itself, so `expect label level2` has three words.
void expectWords(const ScriptLine& line, size_t count) {
    if (line.words.size() != count) throw ScriptError(line.number, "malformed check");
}

// Checks the expected word against the values that can occur. A misspelt one then stops the script
// as an error, where a plain comparison would report a failed check.
std::string oneOf(const ScriptLine& line, size_t index, std::initializer_list<const char*> words) {
    if (index < line.words.size())
        for (const char* w : words)
            if (line.words[index] == w) return w;
    throw ScriptError(line.number, "malformed check");
}

// The sound class an effect operation plays, or the name itself for music pieces.
std::string soundClassOf(const std::string& name) {
    for (const shell::EffectSoundName& e : shell::effectSoundNames())
        if (name == e.operation) return e.soundClass;
    return name;
}

const char* bannerName(rt::AdService::BannerState state) {
    switch (state) {
        case rt::AdService::BannerState::Shown: return "shown";
        case rt::AdService::BannerState::Hidden: return "hidden";
        case rt::AdService::BannerState::None: break;
    }
    return "none";
}

}  // namespace

// The names below are tried before clip paths, so a clip whose whole path is one of them, such as
// `music`, cannot be checked here. The game must be launched already, since main() dereferences a
// pointer that is null until then; execute sees to that.
void ScriptRunner::expect(const ScriptLine& line) {
    if (line.words.size() < 2) throw ScriptError(line.number, "malformed check");
    const std::string& what = line.words[1];
    // The variable shares the namespace's name, yet rt::formatNumber below still works: a name
    // before :: is looked up among namespaces and types, not variables.
    rt::Runtime& rt = game_.runtime;
    std::string got;
    bool passed = false;
    if (what == "label") {
        expectWords(line, 3);
        got = game_.main().label();
        // Lets a script write `none` for a game that has no label, and keeps the report readable.
        if (got.empty()) got = "none";
        passed = got == line.words[2];
    } else if (what == "field") {
        expectWords(line, 4);
        auto value = game_.main().fields.get(line.words[2]);
        // A field that does not exist is a fault of the script and ends the run, not a failed
        // check.
        if (!value) throw ScriptError(line.number, "no field '" + line.words[2] + "'");
        got = rt::formatNumber(*value);
        passed = std::abs(*value - parseNumber(line, 3)) <= kTolerance;
    } else if (what == "pointer") {
        expectWords(line, 3);
        got = rt.stage().systemPointerShown() ? "shown" : "hidden";
        passed = got == oneOf(line, 2, {"shown", "hidden"});
    } else if (what == "sound") {
        expectWords(line, 4);
        int starts = game_.sound.starts(soundClassOf(line.words[2]));
        got = std::to_string(starts);
        passed = double(starts) == parseNumber(line, 3);
    } else if (what == "music") {
        expectWords(line, 3);
        got = game_.sound.music().empty() ? "none" : game_.sound.music();
        passed = got == line.words[2];
    } else if (what == "trace") {
        expectWords(line, 3);
        passed = game_.trace.contains(line.words[2]);
        // The report prints this text only on failure, where the last trace line shows how far the
        // game got.
        got = passed ? "it" : (game_.trace.lines().empty() ? "no trace" : "last \"" + game_.trace.lines().back() + "\"");
    } else if (what == "opened") {
        expectWords(line, 3);
        const auto& opened = game_.links.opened();
        passed = std::find(opened.begin(), opened.end(), line.words[2]) != opened.end();
        got = passed ? "it" : std::to_string(opened.size()) + " other link(s)";
    } else if (what == "links") {
        expectWords(line, 3);
        got = std::to_string(game_.links.opened().size());
        passed = double(game_.links.opened().size()) == parseNumber(line, 2);
    } else if (what == "banner") {
        expectWords(line, 3);
        got = bannerName(game_.ads.bannerState());
        passed = got == oneOf(line, 2, {"shown", "hidden", "none"});
    } else if (what == "quit") {
        expectWords(line, 2);
        // There is no expected value to give: the check passes only once a quit was requested.
        passed = rt.app().quitRequested();
        got = rt::formatBool(passed);
    } else if (what == "fps") {
        expectWords(line, 3);
        got = rt::formatNumber(rt.app().frameRate());
        passed = std::abs(rt.app().frameRate() - parseNumber(line, 2)) <= kTolerance;
    } else if (what == "volume") {
        expectWords(line, 3);
        got = rt::formatNumber(rt.app().globalVolume());
        passed = std::abs(rt.app().globalVolume() - parseNumber(line, 2)) <= kTolerance;
    } else {
        passed = expectClip(line, got);
    }
    report(line, passed, got);
}

// `expect PATH PROPERTY VALUE`.
bool ScriptRunner::expectClip(const ScriptLine& line, std::string& got) {
    expectWords(line, 4);
    const std::string& path = line.words[1];
    const std::string& property = line.words[2];
    // Must come before clipAt, which throws for a missing clip; here a missing clip is a valid
    // answer, and `exists false` passes on it.
    if (property == "exists") {
        bool exists = game_.runtime.stage().root().find(path) != nullptr;
        got = rt::formatBool(exists);
        return exists == parseBool(line, 3);
    }
    rt::Clip& clip = clipAt(path, line.number);
    // Both helpers store the value found before they parse the expected word, and compare in the
    // clip's own terms: flags exactly, reals within the tolerance.
    auto flag = [&](bool actual) {
        got = rt::formatBool(actual);
        return actual == parseBool(line, 3);
    };
    auto real = [&](double actual) {
        got = rt::formatNumber(actual);
        return std::abs(actual - parseNumber(line, 3)) <= kTolerance;
    };
    if (property == "frame") {
        got = std::to_string(clip.currentFrame());
        return double(clip.currentFrame()) == parseNumber(line, 3);
    }
    if (property == "visible") return flag(clip.visible);
    if (property == "shown") return flag(clip.shown());
    if (property == "pressable") return flag(clip.pressable);
    // Compares identity, so a child of the dragged clip is not itself dragging.
    if (property == "dragging") return flag(game_.runtime.stage().dragged() == &clip);
    if (property == "x") return real(clip.x);
    if (property == "y") return real(clip.y);
    if (property == "alpha") return real(clip.alpha);
    if (property == "scaleX") return real(clip.scaleX);
    if (property == "scaleY") return real(clip.scaleY);
    throw ScriptError(line.number, "unknown clip property '" + property + "'");
}

}  // namespace app
