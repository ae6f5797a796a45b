/*
 * Starts the game from the command line, in a window or under a script. The settings reader takes
 * its own words first and leaves the others for the loop in main. With no script named the
 * windowed game runs; otherwise a script runner plays the file headless and its result becomes the
 * exit status.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/script/script_runner.h"
#include "app/windowed_game.h"
#include "shell/settings.h"

namespace {

constexpr const char* kScriptPromoServer = "https://promo.test";

void usage(std::ostream& out) {
    out << "usage: nailsalon [--verbose] [--script FILE] [SETTINGS]\n\nsettings:\n" << shell::settingsUsage();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // An unset variable gives nullopt and one set to nothing gives an empty string, so the reader
    // can tell them apart.
    shell::SettingsRead read = shell::readSettings(args, [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
    if (!read.error.empty()) {
        std::cerr << "nailsalon: " << read.error << "\n";
        usage(std::cerr);
        return 2;
    }
    bool verbose = false;
    std::string script;
    // As the last word, --script has no file after it and ends in the unknown argument branch,
    // with status 2.
    for (size_t i = 0; i < read.rest.size(); ++i) {
        const std::string& arg = read.rest[i];
        if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--script" && i + 1 < read.rest.size()) {
            script = read.rest[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else {
            std::cerr << "nailsalon: unknown argument '" << arg << "'\n";
            usage(std::cerr);
            return 2;
        }
    }
    if (script.empty()) return app::playWindowed(read.settings, verbose);

    shell::Data data = read.settings.data;
    if (data.promoServer.empty()) data.promoServer = kScriptPromoServer;
    rt::RendererOptions drawing;
    drawing.fontPath = read.settings.fontPath;
    return app::ScriptRunner(script, std::cout, data, drawing).run();
}
