#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/renderer_options.h"

struct SDL_Surface;

namespace engine {

// Whether the surface's pixels are of a layout the painter draws: ARGB8888, or RGB888, whose unused top byte
// the painter fills as alpha and nothing reads.
bool SdlPainterDraws(const SDL_Surface& target);

// The desktop's painter: SDL's software renderer for triangles (or our own, as the options say), SDL_ttf for
// text (or stb_truetype), fonts found by fontconfig.
// The target must be of a layout SdlPainterDraws takes and outlive the painter. Null, with the reason in
// `error`, when the fonts or the renderer cannot be had.
std::unique_ptr<Painter> CreateSdlPainter(SDL_Surface* target, const RendererOptions& options, std::string& error);

}  // namespace engine
