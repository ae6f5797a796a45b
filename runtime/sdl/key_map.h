#pragma once

#include <SDL.h>

#include "runtime/event.h"

namespace rt {

// A key as the stage hears it: its code and the named key it stands for, if any.
struct KeyPress {
    int code = 0;
    Key key = Key::None;
};

// The code is the SDL keycode, which for a printable key is its character on the keyboard's
// layout ('a' is 97, '_' is 95). Escape and the device back key are back, the menu key and F1
// are menu, Home is home; every other key is none.
KeyPress keyPressOf(SDL_Keycode keycode);

}  // namespace rt
