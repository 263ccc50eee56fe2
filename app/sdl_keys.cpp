/*
 * Turns an SDL key code into the engine's key: letters by arithmetic, the rest through a switch
 * where several codes may share one key.
 */
#include "app/sdl_keys.h"

namespace app {

std::optional<engine::Key> KeyOf(SDL_Keycode code, Uint16 modifiers) {
    // SDL's letter codes are the lower-case letters, in order.
    if (code >= SDLK_a && code <= SDLK_z) {
        // Relies on the engine's letter keys standing in a row from A: SDLK_c is SDLK_a + 2, so it
        // gives the key two after Key::A.
        return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (code - SDLK_a));
    }
    switch (code) {
        case SDLK_ESCAPE: return engine::Key::Escape;
        case SDLK_AC_BACK: return engine::Key::Escape;
        case SDLK_SPACE: return engine::Key::Space;
        case SDLK_LEFT: return engine::Key::Left;
        case SDLK_RIGHT: return engine::Key::Right;
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        // KMOD_SHIFT covers the left and the right Shift bit, so either one turns Tab into
        // ShiftTab.
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) != 0 ? engine::Key::ShiftTab : engine::Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::Key::Enter;
        case SDLK_1:
        case SDLK_KP_1: return engine::Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return engine::Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3: return engine::Key::Digit3;
        default: return std::nullopt;
    }
}

}  // namespace app
