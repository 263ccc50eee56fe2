#include "app/sdl_keys.h"

namespace app {

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are the lower-case letters, in order.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (code - SDLK_a));
    }
    switch (code) {
        case SDLK_ESCAPE: return engine::Key::Escape;
        case SDLK_AC_BACK: return engine::Key::Escape;
        case SDLK_SPACE: return engine::Key::Space;
        default: return std::nullopt;
    }
}

}  // namespace app
