/*
 * Draws scenes into a 32-bit SDL surface in memory and reads the result back as colours, a row
 * comparison or a PNG. Create makes the surface and then the painter that works on it; drawing,
 * invalidating and point conversion go to the painter, while the reading methods go straight to
 * the surface's bytes and so see what the last Draw left there.
 */
#include "engine/render/offscreen_renderer.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/scene.h"
#include "engine/render/sdl_painter.h"
#include "engine/render/png_file.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::string& error,
                                                             const RendererOptions& options) {
    if (width <= 0 || height <= 0) {
        error =
            "an offscreen image needs a positive size, not " + std::to_string(width) + " x " + std::to_string(height);
        return nullptr;
    }
    // Owned from here on, so an early return below frees whatever was already made.
    std::unique_ptr<OffscreenRenderer> target(new OffscreenRenderer());
    target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target->surface_ == nullptr) {
        error = std::string("cannot create a ") + std::to_string(width) + " x " + std::to_string(height) +
                " image: " + SDL_GetError();
        return nullptr;
    }
    target->painter_ = CreateSdlPainter(target->surface_, options, error);
    if (!target->painter_) return nullptr;
    return target;
}

// The painter was created on the surface, so it goes first, while the surface still exists.
OffscreenRenderer::~OffscreenRenderer() {
    painter_.reset();
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

int OffscreenRenderer::width() const { return surface_->w; }
int OffscreenRenderer::height() const { return surface_->h; }

std::vector<PixelRect> OffscreenRenderer::Draw(Scene& scene) { return painter_->Draw(scene); }

void OffscreenRenderer::Invalidate() { painter_->Invalidate(); }

Vec2 OffscreenRenderer::ScreenToPixel(Vec2 screenPoint) const { return painter_->letterbox().ToPixel(screenPoint); }

Color OffscreenRenderer::PixelAt(int x, int y) const {
    // Outside the image the answer is opaque black, not an error.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 1};
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before the cast to pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

// Gives the topmost row that differs, or -1 when the images are equal. Images of different sizes
// give 0, the same as a difference in the first row.
int OffscreenRenderer::FirstDifferingRow(const OffscreenRenderer& other) const {
    if (surface_->w != other.surface_->w || surface_->h != other.surface_->h) return 0;
    // Only the pixels' own bytes are compared, since any padding up to the pitch is not part of
    // the image.
    const auto bytes = static_cast<std::size_t>(surface_->w) * 4;
    for (int y = 0; y < surface_->h; ++y) {
        const auto* a = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const auto* b = static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch;
        if (std::memcmp(a, b, bytes) != 0) return y;
    }
    return -1;
}

std::vector<std::uint8_t> OffscreenRenderer::Png() const {
    // Three bytes a pixel, rows packed without padding: a 2 x 2 image takes 12. Alpha is read
    // below but dropped.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h) * 3);
    std::size_t i = 0;
    for (int y = 0; y < surface_->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        for (int x = 0; x < surface_->w; ++x) {
            Uint8 a = 0;
            SDL_GetRGBA(row[x], surface_->format, &rgb[i], &rgb[i + 1], &rgb[i + 2], &a);
            i += 3;
        }
    }
    return EncodePng(surface_->w, surface_->h, rgb);
}

}  // namespace engine
