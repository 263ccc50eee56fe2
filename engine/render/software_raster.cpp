/*
 * Fills triangles on the CPU into a 32-bit frame, blending premultiplied colour over what is
 * there. A scaled picture becomes four corners and two triangles, an index list is taken in
 * threes, and both paths end in DrawTriangle, which tests pixel centres and writes them. Textures
 * are copies made beforehand by MakeTexture and cast back to their concrete type when drawn. The
 * clip persists between calls and is what keeps writes inside the frame.
 */
#include "engine/render/software_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/damage.h"

namespace engine {
namespace {

struct SoftwareTexture : RasterTexture {
    explicit SoftwareTexture(PixelImage i) : image(std::move(i)) {}
    PixelImage image;
};

// Twice the signed area of (a, b, p): positive when p lies to the right of a -> b on a y-down screen.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A pixel on an edge belongs to the triangle only on its top or left edges.
bool TopLeft(Vec2 a, Vec2 b) { return (a.y == b.y && b.x > a.x) || b.y < a.y; }

std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xffu; }

}  // namespace

std::unique_ptr<RasterTexture> SoftwareRaster::MakeTexture(const PixelImage& image) {
    // DrawTriangle clamps texels to size - 1, which needs a width and height of at least 1.
    if (image.width <= 0 || image.height <= 0) return nullptr;
    return std::make_unique<SoftwareTexture>(image);
}

// Replaces the earlier clip rather than narrowing it. DrawTriangle checks against clip_ alone, so
// the cut to the frame must stay.
void SoftwareRaster::SetClip(const PixelRect& clip) { clip_ = Intersection(clip, {0, 0, frame_.width, frame_.height}); }

void SoftwareRaster::DrawTriangles(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                                   const std::vector<int>& indices) {
    // The cast is unchecked: a texture must come from this class's MakeTexture. Null means plain
    // corner colours.
    const PixelImage* image = texture != nullptr ? &static_cast<const SoftwareTexture*>(texture)->image : nullptr;
    // One or two indices left over are ignored: 7 indices draw two triangles. Writing i + 2 on the
    // left avoids size() - 2, which would wrap on an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto at = [&](std::size_t k) -> const RasterVertex& {
            return vertices[static_cast<std::size_t>(indices[i + k])];
        };
        DrawTriangle(image, at(0), at(1), at(2));
    }
}

void SoftwareRaster::DrawScaled(const RasterTexture& texture, const PixelRect& rect, Tint tint) {
    const auto left = static_cast<float>(rect.x), top = static_cast<float>(rect.y);
    const auto right = static_cast<float>(rect.x + rect.width), bottom = static_cast<float>(rect.y + rect.height);
    const std::vector<RasterVertex> corners{
        {{left, top}, tint, {0, 0}}, {{right, top}, tint, {1, 0}}, {{right, bottom}, tint, {1, 1}},
        {{left, bottom}, tint, {0, 1}}};
    // Both triangles share the diagonal 0-2. It climbs in the first (2 -> 0) and descends in the
    // second (0 -> 2), so TopLeft gives a centre lying on it to the first, and a translucent tint
    // is not blended there twice.
    DrawTriangles(&texture, corners, {0, 1, 2, 0, 2, 3});
}

void SoftwareRaster::DrawTriangle(const PixelImage* texture, const RasterVertex& a, const RasterVertex& b0,
                                  const RasterVertex& c0) {
    // Wound one way, so "inside" is the same sign for every edge.
    const bool flip = Edge(a.position, b0.position, c0.position) < 0;
    // Whole vertices are swapped, so colours and uvs stay with their positions.
    const RasterVertex& b = flip ? c0 : b0;
    const RasterVertex& c = flip ? b0 : c0;
    const float area = Edge(a.position, b.position, c.position);
    // After the swap this leaves out triangles of zero area, which would divide by zero in the
    // weights below.
    if (area <= 0) return;
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    const int x0 = std::max(PixelEdge(minX), clip_.x), x1 = std::min(PixelEdge(maxX), clip_.x + clip_.width);
    const int y0 = std::max(PixelEdge(minY), clip_.y), y1 = std::min(PixelEdge(maxY), clip_.y + clip_.height);
    // Interpolated alpha can miss 255 by a rounding error; this flag makes `keep` exactly 0 for
    // such triangles.
    const bool opaque = texture == nullptr && a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
    // Same order as `w` below: entry k is the edge opposite corner k.
    const bool edgeIn[3] = {TopLeft(b.position, c.position), TopLeft(c.position, a.position),
                            TopLeft(a.position, b.position)};
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = frame_.pixels + static_cast<std::ptrdiff_t>(y) * frame_.stride;
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float w[3] = {Edge(b.position, c.position, p), Edge(c.position, a.position, p),
                                Edge(a.position, b.position, p)};
            bool inside = true;
            for (int k = 0; k < 3; ++k) inside = inside && (w[k] > 0 || (w[k] == 0 && edgeIn[k]));
            if (!inside) continue;
            // Each edge value over the area is the weight of the opposite corner. For (0,0),
            // (4,0), (0,4) the area value is 16; at (0.5,0.5) the edges give 12, 2, 2, so the
            // weights are 0.75, 0.125, 0.125.
            const float la = w[0] / area, lb = w[1] / area, lc = w[2] / area;
            const auto mix = [&](std::uint8_t va, std::uint8_t vb, std::uint8_t vc) {
                return la * static_cast<float>(va) + lb * static_cast<float>(vb) + lc * static_cast<float>(vc);
            };
            const float tr = mix(a.color.r, b.color.r, c.color.r), tg = mix(a.color.g, b.color.g, c.color.g);
            const float tb = mix(a.color.b, b.color.b, c.color.b), ta = mix(a.color.a, b.color.a, c.color.a);
            // Premultiplied source, 0 ... 255 a channel.
            float sr = tr * ta / 255, sg = tg * ta / 255, sb = tb * ta / 255, sa = ta;
            if (texture != nullptr) {
                const float u = la * a.uv.x + lb * b.uv.x + lc * c.uv.x;
                const float v = la * a.uv.y + lb * b.uv.y + lc * c.uv.y;
                // Truncation picks the texel: at width 4, u = 0.5 gives 2, while u = 1 gives 4 and
                // is clamped to 3.
                const int tx = std::clamp(static_cast<int>(u * static_cast<float>(texture->width)), 0, texture->width - 1);
                const int ty =
                    std::clamp(static_cast<int>(v * static_cast<float>(texture->height)), 0, texture->height - 1);
                const std::uint32_t texel = texture->pixels[static_cast<std::size_t>(ty * texture->width + tx)];
                // The texel is already premultiplied, so its colour is scaled by the tint's colour
                // and alpha, not by its own alpha again.
                sr = static_cast<float>(Channel(texel, 16)) * tr * ta / (255.0f * 255.0f);
                sg = static_cast<float>(Channel(texel, 8)) * tg * ta / (255.0f * 255.0f);
                sb = static_cast<float>(Channel(texel, 0)) * tb * ta / (255.0f * 255.0f);
                sa = static_cast<float>(Channel(texel, 24)) * ta / 255.0f;
            }
            std::uint32_t& d = row[x];
            const float keep = opaque ? 0.0f : 1.0f - sa / 255.0f;
            const auto out = [&](float s, int shift) {
                // With s = 128, sa = 128 and 200 in the frame, keep is about 0.498 and the result
                // 228. The clamp stops a rounding excess from spilling into the next channel.
                const float value = s + static_cast<float>(Channel(d, shift)) * keep;
                return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f))) << shift;
            };
            // The four calls read the old pixel through `d`, so it is assigned once, after they
            // are done.
            d = out(sa, 24) | out(sr, 16) | out(sg, 8) | out(sb, 0);
        }
    }
}

}  // namespace engine
