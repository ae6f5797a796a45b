/*
 * Checks how readSettings turns command line arguments and environment variables into settings. It
 * takes the arguments, a lookup function for variables and optionally a set of defaults, and gives
 * back the settings, an error text that is empty on success, and the arguments it did not
 * recognise. One table holds accepted values and another refused ones. The variables come from a
 * map, so the process's own environment does not decide the lookups.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using shell::AdServiceChoice;
using shell::readSettings;
using Args = std::vector<std::string>;

// The lambda holds its own copy of the map, so the returned function stays valid after the
// caller's map is gone. A name not in the map gives nullopt, which differs from a variable set to
// an empty string; the empty NAILSALON_APP_ID case needs that difference.
shell::Environment environment(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}

const shell::Environment kEmpty = environment({});

TEST(Settings, DefaultsWithNothingSet) {
    shell::SettingsRead read = readSettings({}, kEmpty);
    ASSERT_EQ(read.error, "");
    shell::Data defaults;
    EXPECT_EQ(read.settings.data.adMobBanner, defaults.adMobBanner);
    EXPECT_EQ(read.settings.data.adMobReward, "");
    EXPECT_EQ(read.settings.data.promoServer, "") << "no server: the feeds are not requested";
    EXPECT_EQ(read.settings.data.appId, "com.nailsalon.studio");
    EXPECT_EQ(read.settings.ads, AdServiceChoice::Simulated);
    EXPECT_FALSE(read.settings.askConsent);
    EXPECT_EQ(read.settings.fontPath, rt::kDefaultFontPath);
    EXPECT_EQ(read.settings.renderer, rt::RendererChoice::Auto);
}

// A flag's value may be the next argument or follow an equals sign, and --ask-consent alone means
// yes. Empty values differ: --banner-id= sets an empty string, whereas an empty NAILSALON_APP_ID
// leaves the default. --renderer=auto overrides a variable asking for software, so naming the
// default still counts as a choice. A promo server loses its trailing slash, and 65535 is accepted
// as a port.
TEST(Settings, EachFlagAndVariableSetsItsValue) {
    struct Case {
        Args args;
        std::map<std::string, std::string> variables;
        // Turns the setting under test into a string, so that strings, booleans and enums fit one
        // table: askConsent true reads as "1", and an enum as its number.
        std::function<std::string(const shell::Settings&)> read;
        std::string expected;
    } cases[] = {
        {{"--banner-id", "b-1"}, {}, [](const auto& s) { return s.data.adMobBanner; }, "b-1"},
        {{"--banner-id="}, {}, [](const auto& s) { return s.data.adMobBanner; }, ""},
        {{}, {{"NAILSALON_INTERSTITIAL_ID", "i-2"}}, [](const auto& s) { return s.data.adMobInterstitial; }, "i-2"},
        {{"--reward-id=r-3"}, {}, [](const auto& s) { return s.data.adMobReward; }, "r-3"},
        {{"--promo-server", "https://promo.example/"},
         {},
         [](const auto& s) { return s.data.promoServer; },
         "https://promo.example"},
        {{},
         {{"NAILSALON_PROMO_SERVER", "https://127.0.0.1:8443"}},
         [](const auto& s) { return s.data.promoServer; },
         "https://127.0.0.1:8443"},
        {{"--promo-server=https://promo.example:65535/"},
         {},
         [](const auto& s) { return s.data.promoServer; },
         "https://promo.example:65535"},
        {{"--app-id", "org.example.salon"}, {}, [](const auto& s) { return s.data.appId; }, "org.example.salon"},
        {{"--ads", "unsupported"},
         {},
         [](const auto& s) { return std::to_string(int(s.ads)); },
         std::to_string(int(AdServiceChoice::Unsupported))},
        {{"--ask-consent"}, {}, [](const auto& s) { return std::to_string(s.askConsent); }, "1"},
        {{"--ask-consent=no"},
         {{"NAILSALON_ASK_CONSENT", "yes"}},
         [](const auto& s) { return std::to_string(s.askConsent); },
         "0"},
        {{}, {{"NAILSALON_ASK_CONSENT", "TRUE"}}, [](const auto& s) { return std::to_string(s.askConsent); }, "1"},
        {{"--app-id=flag.wins"},
         {{"NAILSALON_APP_ID", "env.loses"}},
         [](const auto& s) { return s.data.appId; },
         "flag.wins"},
        {{}, {{"NAILSALON_APP_ID", ""}}, [](const auto& s) { return s.data.appId; }, "com.nailsalon.studio"},
        {{"--font", "/opt/fonts/Salon.ttf"}, {}, [](const auto& s) { return s.fontPath; }, "/opt/fonts/Salon.ttf"},
        {{}, {{"NAILSALON_FONT", "Salon Sans.ttf"}}, [](const auto& s) { return s.fontPath; }, "Salon Sans.ttf"},
        {{"--renderer", "software"},
         {{"NAILSALON_RENDERER", "gpu"}},
         [](const auto& s) { return std::to_string(int(s.renderer)); },
         std::to_string(int(rt::RendererChoice::Software))},
        {{},
         {{"NAILSALON_RENDERER", "gpu"}},
         [](const auto& s) { return std::to_string(int(s.renderer)); },
         std::to_string(int(rt::RendererChoice::Gpu))},
        {{"--renderer=auto"},
         {{"NAILSALON_RENDERER", "software"}},
         [](const auto& s) { return std::to_string(int(s.renderer)); },
         std::to_string(int(rt::RendererChoice::Auto))},
    };
    for (const Case& c : cases) {
        shell::SettingsRead read = readSettings(c.args, environment(c.variables));
        // Names the case in failure messages. Without arguments it takes the first variable's
        // name, so a case needs at least one argument or variable; begin() of an empty map must
        // not be dereferenced.
        std::string what = c.args.empty() ? c.variables.begin()->first : c.args[0];
        EXPECT_EQ(read.error, "") << what;
        EXPECT_EQ(c.read(read.settings), c.expected) << what;
        // For --app-id followed by its value, both arguments must have been consumed.
        EXPECT_TRUE(read.rest.empty()) << what;
    }
}

// Ports 0 and 65536 lie just outside the range, and the twenty-digit port is too large for a
// 64-bit integer yet must still give the range message. A colon with no digits after it is
// reported as a malformed host instead. A path is refused although a lone trailing slash is
// accepted, and GPU in capitals is refused although TRUE is accepted for consent.
TEST(Settings, BadValuesNameTheirSetting) {
    struct Case {
        Args args;
        std::map<std::string, std::string> variables;
        // The whole expected message, beginning with the flag or the variable that held the bad
        // value.
        std::string error;
    } cases[] = {
        {{"--promo-server", "promo.example"},
         {},
         "--promo-server is not https and a host such as https://promo.example"},
        {{"--promo-server=https://promo.example/feeds"},
         {},
         "--promo-server is not https and a host such as https://promo.example"},
        {{},
         {{"NAILSALON_PROMO_SERVER", "http://promo.example"}},
         "NAILSALON_PROMO_SERVER is not https and a host such as https://promo.example"},
        {{"--promo-server=https://"}, {}, "--promo-server is not https and a host such as https://promo.example"},
        {{"--promo-server=https://promo.example:"},
         {},
         "--promo-server is not https and a host such as https://promo.example"},
        {{"--promo-server=https://promo.example:123456"}, {}, "--promo-server has a port out of the range 1 to 65535"},
        {{"--promo-server=https://promo.example:65536/"}, {}, "--promo-server has a port out of the range 1 to 65535"},
        {{}, {{"NAILSALON_PROMO_SERVER", "https://promo.example:0"}}, "NAILSALON_PROMO_SERVER has a port out of the range 1 to 65535"},
        {{"--promo-server=https://promo.example:99999999999999999999"},
         {},
         "--promo-server has a port out of the range 1 to 65535"},
        {{"--promo-server=https://promo example"},
         {},
         "--promo-server is not https and a host such as https://promo.example"},
        {{}, {{"NAILSALON_ADS", "real"}}, "NAILSALON_ADS is neither simulated nor unsupported"},
        {{"--app-id", "com..salon"}, {}, "--app-id is not an application identifier such as com.example.game"},
        {{"--app-id", "com.salon."}, {}, "--app-id is not an application identifier such as com.example.game"},
        {{"--app-id", "9com.salon"}, {}, "--app-id is not an application identifier such as com.example.game"},
        {{"--app-id", "id; rm -rf /"}, {}, "--app-id is not an application identifier such as com.example.game"},
        {{"--banner-id", "a\nb"}, {}, "--banner-id holds a control character"},
        {{"--ask-consent=perhaps"}, {}, "--ask-consent is neither yes nor no"},
        {{"--interstitial-id"}, {}, "--interstitial-id needs a value"},
        {{"--font="}, {}, "--font is empty"},
        {{"--font", "a\tb.ttf"}, {}, "--font holds a control character"},
        {{"--renderer", "opengl"}, {}, "--renderer is not auto, gpu or software"},
        {{}, {{"NAILSALON_RENDERER", "GPU"}}, "NAILSALON_RENDERER is not auto, gpu or software"},
    };
    for (const Case& c : cases) EXPECT_EQ(readSettings(c.args, environment(c.variables)).error, c.error);
}

TEST(Settings, OtherArgumentsAreLeftInOrderAndDefaultsCanBeGiven) {
    shell::Settings defaults;
    defaults.data.promoServer = "https://promo.test";
    // --ads and its value are taken out of the middle, and the four arguments around them go to
    // rest; an unknown flag is not an error. No promo server is named here, so the one in the
    // given defaults stands.
    shell::SettingsRead read =
        readSettings({"--verbose", "--ads", "unsupported", "--script", "a.scn", "--unknown=1"}, kEmpty, defaults);
    EXPECT_EQ(read.error, "");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(read.rest, (Args{"--verbose", "--script", "a.scn", "--unknown=1"}));
    EXPECT_EQ(read.settings.data.promoServer, "https://promo.test");
    EXPECT_EQ(read.settings.ads, AdServiceChoice::Unsupported);
}

}  // namespace
