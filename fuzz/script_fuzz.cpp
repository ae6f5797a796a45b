// Fuzzes the scenario runner on the headless game: each input is a script, played from launch
// as `nailsalon --script` plays it, with a feed and pictures beside it for `serve`. Beyond the
// sanitizers' findings it stops on an exit status other than 0, 1 or 2.
//
// Only scripts that touch nothing outside their folder are played: no screenshot (which writes
// where it is told) and no served file named by a path. Waits and counts are held to a minute
// and ten thousand, so that one input plays in moments; the runner's own limits have tests.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/script/script_lines.h"
#include "app/script/script_runner.h"
#include "services/test_pictures.h"

namespace {

constexpr double kMostNumber = 60000;

std::string folder;

void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

std::string moreGamesFeed() {
    std::string xml = "<games>";
    for (int i = 0; i < 11; ++i)
        xml += "<game><image>https://promo.test/pic" + std::to_string(i % 2) + ".png</image><link>https://store.example/" +
               std::to_string(i) + "</link></game>";
    return xml + "</games>";
}

bool playable(const std::string& text) {
    std::vector<app::ScriptLine> lines;
    try {
        lines = app::splitScript(text);
    } catch (const app::ScriptError&) {
        return true;  // refused before anything runs
    }
    for (const app::ScriptLine& line : lines) {
        if (line.words[0] == "screenshot") return false;
        if (line.words[0] == "serve" && line.words.size() > 2 && line.words[2].find_first_of("/\\") != std::string::npos)
            return false;
        for (const std::string& word : line.words)
            if (std::optional<double> number = app::readNumber(word); number && *number > kMostNumber) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/nailsalon-script-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    write("games.xml", moreGamesFeed());
    write("game.xml",
          "<games><game><landscape>https://promo.test/wide.jpg</landscape><link>https://store.example/one</link></game></games>");
    write("pic0.png", test_pictures::png(40, 30));
    write("pic1.png", test_pictures::png(190, 125, true));
    write("wide.jpg", test_pictures::make(test_pictures::Format::Jpeg, 120, 60));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!playable(text)) return 0;
    const std::string script = folder + "/script.scn";
    write("script.scn", text);
    shell::Data settings;
    settings.promoServer = "https://promo.test";
    std::ostream nowhere(nullptr);
    int status = app::ScriptRunner(script, nowhere, settings).run();
    if (status < 0 || status > 2) std::abort();
    return 0;
}
