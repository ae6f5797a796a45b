/*
 * Checks that `rt::keyPressOf` turns an SDL keycode into the code and named key that the stage is
 * given, with one case per keycode.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/sdl/key_map.h"

namespace {

struct KeyCase {
    const char* name;
    SDL_Keycode keycode;
    int code;
    rt::Key key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, GivesTheStageTheKeysCodeAndName) {
    const KeyCase& c = GetParam();
    rt::KeyPress press = rt::keyPressOf(c.keycode);
    EXPECT_EQ(press.code, c.code);
    EXPECT_EQ(press.key, c.key);
}

// Several keycodes share one named key, yet the code stays that of the key pressed, so Escape and
// the device's back key can still be told apart. SDL's keycodes for printable keys are their
// character codes, hence 97 for `a`. Keys with no name of their own give `None` but keep their
// code.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    ::testing::Values(KeyCase{"EscapeIsBack", SDLK_ESCAPE, SDLK_ESCAPE, rt::Key::Back},
                      KeyCase{"DeviceBackIsBack", SDLK_AC_BACK, SDLK_AC_BACK, rt::Key::Back},
                      KeyCase{"MenuKeyIsMenu", SDLK_MENU, SDLK_MENU, rt::Key::Menu},
                      KeyCase{"ApplicationKeyIsMenu", SDLK_APPLICATION, SDLK_APPLICATION, rt::Key::Menu},
                      KeyCase{"F1IsMenu", SDLK_F1, SDLK_F1, rt::Key::Menu},
                      KeyCase{"HomeIsHome", SDLK_HOME, SDLK_HOME, rt::Key::Home},
                      KeyCase{"DeviceHomeIsHome", SDLK_AC_HOME, SDLK_AC_HOME, rt::Key::Home},
                      KeyCase{"LetterIsItsCharacter", SDLK_a, 97, rt::Key::None},
                      KeyCase{"UnderscoreIsNinetyFive", SDLK_UNDERSCORE, 95, rt::Key::None},
                      KeyCase{"OtherFunctionKeyIsNone", SDLK_F2, SDLK_F2, rt::Key::None}));

}  // namespace
