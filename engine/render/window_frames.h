#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where a window's frames are drawn and how their changed rects reach the screen.
class WindowFrames {
public:
    virtual ~WindowFrames() = default;
    // The surface to draw the next frame into, the window's size; the same one while the size stays. Null, with
    // the reason in `error`, when none can be had. What was shown last has reached the screen when it returns,
    // so drawing into it changes nothing on screen.
    virtual SDL_Surface* Surface(std::string& error) = 0;
    // Shows these rects of the surface as it is now.
    virtual void Show(const std::vector<SDL_Rect>& rects) = 0;
};

// SDL's own surface of the window, as every platform has it.
std::unique_ptr<WindowFrames> SdlWindowFrames(SDL_Window* window);

}  // namespace engine
