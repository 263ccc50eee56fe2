/*
 * Turns text into premultiplied white coverage images with SDL_ttf. Render asks the FontSet for a
 * face at the key's size, lets SDL_ttf wrap and align the text, then spreads each pixel's alpha
 * over all four channels. Size and alignment are state on a shared font handle, so both are
 * settled before each rendering.
 */
#include "engine/render/sdl_text.h"

#include <algorithm>

namespace engine {

FontSet::FontSet(std::string regularPath, std::string boldPath)
    : ttfOpen_(TTF_Init() == 0), paths_{std::move(regularPath), std::move(boldPath)} {}

// Fonts are closed while SDL_ttf is still up, and TTF_Quit only answers a TTF_Init that succeeded.
FontSet::~FontSet() {
    for (TTF_Font* font : fonts_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (ttfOpen_) TTF_Quit();
}

// Opens the face on first use and afterwards only resizes it: asked for 24, 32 and 32 again, it
// opens, resizes, then returns the handle as it is. The pointer stays owned here, and the next Get
// of the same weight may change its size.
TTF_Font* FontSet::Get(int pixelSize, bool bold, std::string& error) {
    TTF_Font*& font = fonts_[bold ? 1 : 0];
    int& size = sizes_[bold ? 1 : 0];
    if (font == nullptr) {
        font = TTF_OpenFont(Path(bold).c_str(), pixelSize);
        if (font == nullptr) {
            error = TTF_GetError();
            return nullptr;
        }
    } else if (size != pixelSize && TTF_SetFontSize(font, pixelSize) != 0) {
        error = TTF_GetError();
        return nullptr;
    }
    size = pixelSize;
    return font;
}

PixelImage SdlText::Render(const TextKey& key) {
    std::string error;
    // Empty text yields an empty image without opening a font.
    TTF_Font* font = key.text.empty() ? nullptr : fonts_.Get(key.pixelSize, key.bold, error);
    if (font == nullptr) return {};
    const int align = key.alignment == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                      : key.alignment == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks only at newlines; a negative one is raised to 0, as the unsigned
    // cast would make it huge.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, static_cast<Uint32>(std::max(key.wrapWidth, 0)));
    if (surface == nullptr) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) return {};
    // White, so premultiplied every channel is the coverage.
    PixelImage image{argb->w, argb->h, std::vector<std::uint32_t>(static_cast<std::size_t>(argb->w * argb->h))};
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, since a surface may pad them.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        // The top byte is the alpha: a coverage of 0x80 becomes 0x80808080.
        for (int x = 0; x < argb->w; ++x)
            image.pixels[static_cast<std::size_t>(y * argb->w + x)] = (row[x] >> 24) * 0x01010101u;
    }
    SDL_FreeSurface(argb);
    return image;
}

}  // namespace engine
