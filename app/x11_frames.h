#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/window_frames.h"

namespace app {

// Frames of an X11 window in memory shared with the X server, shown without waiting on a round trip each frame:
// the wait for the server to have read the last one comes only before the next is drawn. Null where the window
// is not on X11, or the server shares no memory with this program (a display across the network), for SDL's own.
std::unique_ptr<engine::WindowFrames> X11SharedFrames(SDL_Window* window);

}  // namespace app
