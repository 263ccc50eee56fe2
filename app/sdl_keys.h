#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/input.h"

namespace app {

// The engine's key for an SDL key code and the modifiers held with it; none for a key the engine does not name.
std::optional<engine::Key> KeyOf(SDL_Keycode code, Uint16 modifiers = KMOD_NONE);

}  // namespace app
