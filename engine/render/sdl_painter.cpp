/*
 * Assembles a Painter over an SDL surface from a frame view, a triangle raster and a text raster.
 * The surface's layout is checked first, then two font files are settled, then the options pick
 * the portable pair or the SDL pair. Frame and raster address the same surface memory, so nothing
 * is copied between them. A failing step returns null before a Painter exists.
 */
#include "engine/render/sdl_painter.h"

#include <SDL.h>

#include "engine/render/font_lookup.h"
#include "engine/render/sdl_raster.h"
#include "engine/render/sdl_text.h"
#include "engine/render/software_raster.h"
#include "engine/render/stb_text.h"

namespace engine {

bool SdlPainterDraws(const SDL_Surface& target) {
    return target.format->format == SDL_PIXELFORMAT_ARGB8888 || target.format->format == SDL_PIXELFORMAT_RGB888;
}

std::unique_ptr<Painter> CreateSdlPainter(SDL_Surface* target, const RendererOptions& options, std::string& error) {
    if (target == nullptr || !SdlPainterDraws(*target)) {
        error = "the renderer draws into 32-bit ARGB or XRGB surfaces only";
        return nullptr;
    }
    // Exactly two given files are taken as regular, then bold; any other count goes to the
    // fontconfig search.
    const auto files = options.fontFiles.size() == 2
                           ? options.fontFiles
                           : FindFontFiles({options.fontPattern, options.boldFontPattern}, options.fontDirectories, error);
    if (files.empty()) return nullptr;
    // SDL's pitch is in bytes and the stride in pixels: a pitch of 2560 gives 640.
    const FrameBuffer frame{static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
    if (options.portableRaster) {
        auto text = StbText::Create(files[0], files[1], error);
        if (!text) return nullptr;
        return std::make_unique<Painter>(frame, std::make_unique<SoftwareRaster>(frame), std::move(text));
    }
    auto text = std::make_unique<SdlText>(files[0], files[1]);
    // Opens both faces now, at a trial size, so a bad file fails here with its path instead of
    // later as empty text from Render. Later sizes reuse these handles.
    for (const bool isBold : {false, true}) {
        std::string ttfError;
        if (text->fonts().Get(24, isBold, ttfError) == nullptr) {
            error = "cannot open the font file \"" + text->fonts().Path(isBold) +
                    "\" matched for the fontconfig pattern \"" +
                    (isBold ? options.boldFontPattern : options.fontPattern) + "\": " + ttfError;
            return nullptr;
        }
    }
    auto raster = SdlRaster::Create(target, error);
    if (!raster) return nullptr;
    return std::make_unique<Painter>(frame, std::move(raster), std::move(text));
}

}  // namespace engine
