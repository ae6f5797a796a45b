#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "app/script/script_lines.h"
#include "runtime/sdl/render/renderer.h"

namespace app {

// Plays a scenario script headless and reports its checks. Exit status: 0 all passed,
// 1 a check failed, 2 the script itself is wrong.
class ScriptRunner {
public:
    // `drawing` is how screenshots draw (the font among others).
    ScriptRunner(std::string file, std::ostream& out, shell::Data data = {}, rt::RendererOptions drawing = {});
    int run();

private:
    struct Target {
        bool isPoint = false;
        rt::Point point;
        std::string path;
    };
    using Command = std::function<void(const ScriptLine&)>;

    void defineCommands();
    void execute(const ScriptLine& line);
    void expect(const ScriptLine& line);
    bool expectClip(const ScriptLine& line, std::string& got);
    void report(const ScriptLine& line, bool passed, const std::string& got);

    // Targets: a dotted path or two numbers; `parseTargets` reads `count` of them from `from`.
    static std::vector<Target> parseTargets(const ScriptLine& line, size_t from, size_t count, bool optional);
    rt::Point resolve(const Target& target, int line);
    rt::Clip& clipAt(const std::string& path, int line);
    std::string readFile(const std::string& relative, int line) const;
    void launch();

    std::string file_;
    std::string folder_;
    std::ostream& out_;
    HeadlessGame game_;
    rt::RendererOptions drawing_;
    std::map<std::string, Command> commands_;
    bool waited_ = false;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace app
