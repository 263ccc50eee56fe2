#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/raster.h"

namespace engine {

// Triangles and scaled pictures by SDL's software renderer, into the surface the painter draws into.
class SdlRaster : public Raster {
public:
    // Null, with SDL's message in `error`, when the renderer cannot be made.
    static std::unique_ptr<SdlRaster> Create(SDL_Surface* target, std::string& error);
    SdlRaster(const SdlRaster&) = delete;
    SdlRaster& operator=(const SdlRaster&) = delete;
    ~SdlRaster() override;

    std::unique_ptr<RasterTexture> MakeTexture(const PixelImage& image) override;
    void SetClip(const PixelRect& clip) override;
    void DrawTriangles(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                       const std::vector<int>& indices) override;
    void DrawScaled(const RasterTexture& texture, const PixelRect& rect, Tint tint) override;
    void Flush() override;

private:
    explicit SdlRaster(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer_;
    bool queued_ = false;  // SDL holds drawing not yet run
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
