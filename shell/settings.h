#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/default_font.h"
#include "runtime/sdl/drawing_path.h"
#include "shell/data.h"

namespace shell {

// Which advert service the windowed player runs on.
enum class AdServiceChoice { Simulated, Unsupported };

struct Settings {
    Data data;
    AdServiceChoice ads = AdServiceChoice::Simulated;
    bool askConsent = false;  // the simulated service asks for consent with its form
    std::string fontPath = rt::kDefaultFontPath;  // the TrueType font the texts are drawn with
    rt::RendererChoice renderer = rt::RendererChoice::Auto;  // how the window draws its frames
};

struct SettingsRead {
    Settings settings;
    std::vector<std::string> rest;  // the arguments that are no setting, in order
    std::string error;              // what was wrong, empty when every setting was understood
};

// A variable of the environment by name, or none.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// Each setting is a flag (`--name VALUE` or `--name=VALUE`) and an environment variable; a flag
// wins over the variable, and both over the defaults. An empty variable counts as not set.
SettingsRead readSettings(const std::vector<std::string>& args, const Environment& environment, Settings defaults = {});

// One line a setting: flag, variable, default and meaning.
std::string settingsUsage();

}  // namespace shell
