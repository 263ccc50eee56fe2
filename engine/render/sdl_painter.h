#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/renderer_options.h"

struct SDL_Surface;

namespace engine {

// The desktop's painter: SDL's software renderer for triangles (or our own, as the options say), SDL_ttf for
// text (or stb_truetype), fonts found by fontconfig.
// The target must be SDL_PIXELFORMAT_ARGB8888 and outlive the painter. Null, with the reason in `error`, when
// the fonts or the renderer cannot be had.
std::unique_ptr<Painter> CreateSdlPainter(SDL_Surface* target, const RendererOptions& options, std::string& error);

}  // namespace engine
