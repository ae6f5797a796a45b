/*
 * Builds a Settings value from defaults, then environment variables, then command-line flags, each
 * step writing over the one before. The table kSettings drives it: a row names the flag and
 * variable and holds a function that checks and stores a value and another that prints it. A check
 * returns "" or a phrase such as "is empty", which readSettings() puts after the flag or variable
 * name to form the error. The usage text comes from the same table, so a new row appears there
 * too.
 */
#include "shell/settings.h"

#include <algorithm>
#include <cctype>

namespace shell {

namespace {

// The cast matters: isalnum() is undefined for negative values, which a plain char can hold for
// bytes above 0x7f.
bool isHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }
bool isIdCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "https://" and a host of letters, digits, dots and dashes, an optional port from 1 to 65535
// and an optional closing slash; nothing else. Gives what is wrong with it, or "".
std::string httpsServerFault(const std::string& value) {
    const std::string notAServer = "is not https and a host such as https://promo.example";
    const std::string scheme = "https://";
    // Searching back from position 0 can match only at the start, so this is a prefix test. It is
    // case-sensitive.
    if (value.rfind(scheme, 0) != 0) return notAServer;
    // From here i marks how far the value has been understood; each part moves it on, and it must
    // end at the value's length.
    size_t i = scheme.size(), hostStart = i;
    while (i < value.size() && isHostCharacter(value[i])) ++i;
    if (i == hostStart) return notAServer;
    bool portInRange = true;
    if (i < value.size() && value[i] == ':') {
        size_t portStart = ++i;
        while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) ++i;
        // A colon must be followed by at least one digit.
        if (i == portStart) return notAServer;
        // Past five digits it is out of range, and might be too long to read as a number.
        const std::string digits = value.substr(portStart, i - portStart);
        // "65536" is read and fails the range below; "123456" has six digits, becomes 0 and fails
        // it too. The length limit keeps stoi() from throwing on a very long number.
        const int port = digits.size() <= 5 ? std::stoi(digits) : 0;
        portInRange = port >= 1 && port <= 65535;
    }
    if (i < value.size() && value[i] == '/') ++i;
    if (i != value.size()) return notAServer;
    return portInRange ? "" : "has a port out of the range 1 to 65535";
}

// Dot-separated words of letters, digits and underscores, the first starting with a letter.
bool isApplicationId(const std::string& value) {
    if (value.empty() || !std::isalpha(static_cast<unsigned char>(value[0]))) return false;
    // True once the current word has a character. In "com..game" the second dot finds it false,
    // and "com." ends with it false, so both are refused.
    bool wordStarted = false;
    for (char c : value) {
        if (c == '.') {
            if (!wordStarted) return false;
            wordStarted = false;
        } else if (isIdCharacter(c)) {
            wordStarted = true;
        } else {
            return false;
        }
    }
    return wordStarted;
}

// Checks and stores one value; gives what is wrong with it, or "".
using Apply = std::string (*)(Settings&, const std::string&);

// One row of the table. The function members are plain pointers, so only functions and lambdas
// without captures fit.
struct Setting {
    const char* flag;
    const char* variable;
    const char* value;  // what the value is, for the usage; "" for a yes/no switch
    const char* meaning;
    Apply apply;
    std::string (*shown)(const Settings&);  // the default, for the usage
};

// Taking unsigned char keeps bytes from 0x80 up from looking negative and so below 0x20; UTF-8
// text passes. An empty text passes as well.
bool printable(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Shared by the three advert unit rows, which pass the field to fill. An empty value is stored and
// shown as "none"; the field is unchanged on failure.
std::string unitId(std::string& field, const std::string& value) {
    if (!printable(value)) return "holds a control character";
    field = value;
    return "";
}

// A file name; whether the font opens is found when text is first drawn, with a trace line.
std::string fontPath(Settings& s, const std::string& value) {
    // Only a flag such as "--font=" gets here empty, since readSettings() skips empty variables.
    if (value.empty()) return "is empty";
    if (!printable(value)) return "holds a control character";
    s.fontPath = value;
    return "";
}

// https and a host (with an optional port), nothing after them; empty for none. The feeds
// come over https only, so no other scheme is taken.
std::string promoServer(Settings& s, const std::string& value) {
    // Lets "--promo-server=" switch off a server that the environment set.
    if (value.empty()) {
        s.data.promoServer.clear();
        return "";
    }
    if (std::string fault = httpsServerFault(value); !fault.empty()) return fault;
    s.data.promoServer = value.back() == '/' ? value.substr(0, value.size() - 1) : value;
    return "";
}

std::string appId(Settings& s, const std::string& value) {
    // Unlike the promotion server, an empty value is refused here, because isApplicationId() wants
    // a leading letter.
    if (!isApplicationId(value)) return "is not an application identifier such as com.example.game";
    s.data.appId = value;
    return "";
}

std::string adService(Settings& s, const std::string& value) {
    if (value == "simulated")
        s.ads = AdServiceChoice::Simulated;
    else if (value == "unsupported")
        s.ads = AdServiceChoice::Unsupported;
    else
        return "is neither simulated nor unsupported";
    return "";
}

struct RendererName {
    const char* name;
    rt::RendererChoice choice;
};
// Read in both directions, by renderer() from name to choice and by rendererName() back again, so
// a new choice needs just one entry here.
constexpr RendererName kRendererNames[] = {
    {"auto", rt::RendererChoice::Auto}, {"gpu", rt::RendererChoice::Gpu}, {"software", rt::RendererChoice::Software}};

std::string renderer(Settings& s, const std::string& value) {
    for (const RendererName& r : kRendererNames)
        if (value == r.name) {
            s.renderer = r.choice;
            return "";
        }
    return "is not auto, gpu or software";
}

std::string rendererName(const Settings& s) {
    for (const RendererName& r : kRendererNames)
        if (s.renderer == r.choice) return r.name;
    // Reached only for a choice that has no entry in kRendererNames.
    return "";
}

std::string yesNo(bool& field, const std::string& value) {
    std::string v = value;
    // Lower-cased in a copy, so "YES" and "True" are taken; the other word settings compare
    // exactly.
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (v == "yes" || v == "true" || v == "1")
        field = true;
    else if (v == "no" || v == "false" || v == "0")
        field = false;
    else
        return "is neither yes nor no";
    return "";
}

std::string orNone(const std::string& text) { return text.empty() ? "none" : text; }

// The order of rows is the order in which variables are applied and usage lines are printed.
const Setting kSettings[] = {
    {"banner-id", "NAILSALON_BANNER_ID", "ID", "AdMob unit of the banner",
     [](Settings& s, const std::string& v) { return unitId(s.data.adMobBanner, v); },
     [](const Settings& s) { return orNone(s.data.adMobBanner); }},
    {"interstitial-id", "NAILSALON_INTERSTITIAL_ID", "ID", "AdMob unit of the interstitial",
     [](Settings& s, const std::string& v) { return unitId(s.data.adMobInterstitial, v); },
     [](const Settings& s) { return orNone(s.data.adMobInterstitial); }},
    {"reward-id", "NAILSALON_REWARD_ID", "ID", "AdMob unit of the rewarded video (none: no rewarded video)",
     [](Settings& s, const std::string& v) { return unitId(s.data.adMobReward, v); },
     [](const Settings& s) { return orNone(s.data.adMobReward); }},
    {"promo-server", "NAILSALON_PROMO_SERVER", "URL",
     "https and host of the cross-promotion server (none: the game feeds are not requested)", promoServer,
     [](const Settings& s) { return orNone(s.data.promoServer); }},
    {"app-id", "NAILSALON_APP_ID", "ID", "the game's store identifier, opened by the rate prompt", appId,
     [](const Settings& s) { return s.data.appId; }},
    {"ads", "NAILSALON_ADS", "simulated|unsupported", "the player's advert service", adService,
     [](const Settings& s) { return std::string(s.ads == AdServiceChoice::Simulated ? "simulated" : "unsupported"); }},
    {"ask-consent", "NAILSALON_ASK_CONSENT", "", "the simulated advert service asks for consent with its form",
     [](Settings& s, const std::string& v) { return yesNo(s.askConsent, v); },
     [](const Settings& s) { return std::string(s.askConsent ? "yes" : "no"); }},
    {"font", "NAILSALON_FONT", "FILE", "the TrueType font the texts are drawn with", fontPath,
     [](const Settings& s) { return s.fontPath; }},
    {"renderer", "NAILSALON_RENDERER", "auto|gpu|software",
     "how the window draws: OpenGL or another accelerated renderer (gpu), the game's own drawing on the window's "
     "surface (software), or the first when it runs on a GPU (auto)",
     renderer, rendererName},
};

const Setting* settingOf(const std::string& flag) {
    for (const Setting& s : kSettings)
        if (flag == s.flag) return &s;
    return nullptr;
}

}  // namespace

SettingsRead readSettings(const std::vector<std::string>& args, const Environment& environment, Settings defaults) {
    SettingsRead read;
    read.settings = std::move(defaults);
    // Keeps the first fault only. Reading goes on after it, so later good values are still stored
    // and `rest` is still complete. Variables come first, so their faults are reported before
    // those of flags.
    auto fail = [&](const std::string& where, const std::string& what) {
        if (read.error.empty()) read.error = where + " " + what;
    };
    for (const Setting& s : kSettings) {
        std::optional<std::string> value = environment(s.variable);
        if (!value || value->empty()) continue;
        if (std::string wrong = s.apply(read.settings, *value); !wrong.empty()) fail(s.variable, wrong);
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        size_t equals = arg.find('=');
        // For "--ads=simulated" equals is 5, so three characters from position 2 give "ads".
        // Without an equals sign, npos - 2 is still larger than any argument, and substr() takes
        // the rest. The prefix test comes first, so equals is never below 2 here.
        const Setting* s = arg.rfind("--", 0) == 0 ? settingOf(arg.substr(2, equals - 2)) : nullptr;
        if (!s) {
            // Unknown flags are no error here; they are handed back in order for the caller to
            // judge.
            read.rest.push_back(arg);
            continue;
        }
        std::string where = std::string("--") + s->flag;
        std::string value;
        // An equals sign takes precedence, and the value may then be empty. A lone switch does not
        // look at the next argument, so turning it off takes "--ask-consent=no". Other flags
        // consume the next argument, and ++i keeps the loop from reading it again.
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (!*s->value)
            value = "yes";  // a switch given alone is on
        else if (i + 1 < args.size())
            value = args[++i];
        else {
            fail(where, "needs a value");
            continue;
        }
        // Each call overwrites the field, so when a flag is repeated the last good value stands.
        if (std::string wrong = s->apply(read.settings, value); !wrong.empty()) fail(where, wrong);
    }
    return read;
}

std::string settingsUsage() {
    // These are the built-in defaults, not the ones a caller may pass to readSettings(). A line
    // reads "--ads simulated|unsupported (NAILSALON_ADS): the player's advert service; default
    // simulated".
    Settings defaults;
    std::string usage;
    for (const Setting& s : kSettings) {
        std::string flag = std::string("--") + s.flag + (*s.value ? std::string(" ") + s.value : std::string());
        usage += "  " + flag + " (" + s.variable + "): " + s.meaning + "; default " + s.shown(defaults) + "\n";
    }
    return usage;
}

}  // namespace shell
