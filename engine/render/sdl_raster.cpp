/*
 * Carries out the Raster interface with an SDL software renderer bound to the target surface. Draw
 * calls only queue work in SDL and mark it in `queued_`; Flush runs it, and must come before
 * anything else touches the surface's pixels directly. Colour and alpha modulation stay on a
 * texture between draws, so each textured draw sets them anew.
 */
#include "engine/render/sdl_raster.h"

#include <algorithm>

namespace engine {
namespace {

struct SdlTexture : RasterTexture {
    explicit SdlTexture(SDL_Texture* t) : texture(t) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};

// The cast is unchecked: it relies on the texture having come from this class's MakeTexture.
SDL_Texture* Of(const RasterTexture& texture) { return static_cast<const SdlTexture&>(texture).texture; }

}  // namespace

std::unique_ptr<SdlRaster> SdlRaster::Create(SDL_Surface* target, std::string& error) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<SdlRaster>(new SdlRaster(renderer));
}

SdlRaster::~SdlRaster() { SDL_DestroyRenderer(renderer_); }

std::unique_ptr<RasterTexture> SdlRaster::MakeTexture(const PixelImage& image) {
    // SDL_BLENDMODE_BLEND multiplies colour by alpha itself; premultiplied pixels would be
    // darkened twice at soft edges.
    const std::vector<std::uint32_t> straight = Straight(image);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, straight.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(texture);
}

void SdlRaster::SetClip(const PixelRect& clip) {
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRaster::DrawTriangles(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                              const std::vector<int>& indices) {
    SDL_Texture* sdlTexture = texture != nullptr ? Of(*texture) : nullptr;
    if (sdlTexture == nullptr) {
        // One translucent corner switches the whole batch to blending, so opaque triangles sent
        // with it are blended too.
        const bool opaque =
            std::all_of(vertices.begin(), vertices.end(), [](const RasterVertex& v) { return v.color.a == 255; });
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        // Clears the tint an earlier DrawScaled may have left on this texture; here the vertex
        // colours do the tinting.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    // Kept as a member so its storage is reused from call to call. SDL copies the vertices as it
    // queues them, so clearing is fine even before a Flush.
    vertices_.clear();
    for (const RasterVertex& v : vertices) {
        vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    queued_ = true;
}

void SdlRaster::DrawScaled(const RasterTexture& texture, const PixelRect& rect, Tint tint) {
    const SDL_Rect dst{rect.x, rect.y, rect.width, rect.height};
    SDL_SetTextureColorMod(Of(texture), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(Of(texture), tint.a);
    SDL_RenderCopy(renderer_, Of(texture), nullptr, &dst);
    queued_ = true;
}

void SdlRaster::Flush() {
    // With nothing queued this costs one test, so callers can flush before every direct write.
    if (!queued_) return;
    SDL_RenderFlush(renderer_);
    queued_ = false;
}

}  // namespace engine
