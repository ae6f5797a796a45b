/*
 * Looks an SDL keycode up in a small constant table, first match winning, and pairs it with its
 * named key; a keycode not listed keeps its code with Key::None.
 */
#include "runtime/sdl/key_map.h"

namespace rt {

namespace {
struct NamedKey {
    SDL_Keycode keycode;
    Key key;
};
constexpr NamedKey kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Back},      {SDLK_AC_BACK, Key::Back}, {SDLK_MENU, Key::Menu},    {SDLK_APPLICATION, Key::Menu},
    {SDLK_F1, Key::Menu},          {SDLK_HOME, Key::Home},    {SDLK_AC_HOME, Key::Home},
};
}  // namespace

KeyPress keyPressOf(SDL_Keycode keycode) {
    for (const NamedKey& named : kNamedKeys)
        if (named.keycode == keycode) return {int(keycode), named.key};
    return {int(keycode), Key::None};
}

}  // namespace rt
