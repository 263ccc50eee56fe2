#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/trail.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/font_lookup.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr int kPictureSize = 256;
constexpr int kSmallestLevel = 16;
constexpr std::size_t kTextCapacity = 256;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

bool Solid(const Picture& picture) {
    return std::all_of(picture.pixels.begin(), picture.pixels.end(), [](std::uint32_t p) { return p == 0xffffffffu; });
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Picture& picture) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.size, picture.size);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.size * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void UseColor(SDL_Renderer* renderer, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// First and last pixel row or column whose centre lies in [from, to).
int FirstCentre(float from) { return PixelEdge(from); }
int LastCentre(float to) { return PixelEdge(to) - 1; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

void TintTexture(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

const PictureTextures::Level& LevelFor(const PictureTextures& picture, float pixels) {
    for (auto it = picture.levels.rbegin(); it != picture.levels.rend(); ++it) {
        if (static_cast<float>(it->size) >= pixels) return *it;
    }
    return picture.levels.front();
}

std::unique_ptr<Painter> Painter::Create(SDL_Renderer* renderer, const RendererOptions& options, std::string& error) {
    if (renderer == nullptr) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    const std::string regular = FindFontFile(options.fontPattern, options.fontDirectories, error);
    if (regular.empty()) return nullptr;
    const std::string bold = FindFontFile(options.boldFontPattern, options.fontDirectories, error);
    if (bold.empty()) return nullptr;
    auto fonts = std::make_unique<FontSet>(regular, bold);
    for (const bool isBold : {false, true}) {
        std::string ttfError;
        if (fonts->Get(24, isBold, ttfError) == nullptr) {
            error = "cannot open the font file \"" + fonts->Path(isBold) + "\" matched for the fontconfig pattern \"" +
                    (isBold ? options.boldFontPattern : options.fontPattern) + "\": " + ttfError;
            return nullptr;
        }
    }
    return std::unique_ptr<Painter>(new Painter(renderer, std::move(fonts)));
}

Painter::Painter(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), texts_(renderer, *fonts_, kTextCapacity) {}

Painter::~Painter() {
    for (auto& [name, picture] : pictures_) {
        for (auto& level : picture.levels) SDL_DestroyTexture(level.texture);
    }
}

// Each picture is drawn the first time it is needed, then kept for the renderer's life.
const PictureTextures& Painter::PictureFor(std::string_view name) {
    if (!HasPicture(name)) name = "square";
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    PictureTextures& entry = pictures_[std::string(name)];
    Picture picture = engine::DrawPicture(name, kPictureSize);
    entry.solid = Solid(picture);  // drawn as plain fills, no texture needed
    while (!entry.solid) {
        if (SDL_Texture* texture = Upload(renderer_, picture)) entry.levels.push_back({texture, picture.size, picture.border});
        if (picture.size <= kSmallestLevel) break;
        picture = Halve(picture);
    }
    return entry;
}

void Painter::Draw(Scene& scene, int width, int height) {
    letterbox_ = Letterbox::Fit(scene.screenSize, width, height);
    area_ = letterbox_.Area();
    clip_ = area_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    UseColor(renderer_, {0, 0, 0, 255});
    SDL_RenderClear(renderer_);
    SetClip(nullptr);

    items_.clear();
    Collect(scene.root());
    DrawWorld(scene);
    for (const Canvas* canvas : CanvasesInDrawOrder(scene)) DrawCanvas(canvas->node());
    SDL_RenderFlush(renderer_);
}

// The world's drawables; a canvas's tree is the UI pass's.
void Painter::Collect(const Node& node) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    for (const auto& owned : node.components()) {
        const Component* c = owned.get();
        if (dynamic_cast<const Canvas*>(c)) return;
    }
    for (const auto& owned : node.components()) {
        const Component* c = owned.get();
        if (!c->enabled) continue;
        if (dynamic_cast<const MeshRenderer*>(c) || dynamic_cast<const SpriteRenderer*>(c) ||
            dynamic_cast<const ParticleEffect*>(c) || dynamic_cast<const Trail*>(c)) {
            items_.push_back({0, c});
        }
    }
    for (const auto& child : node.children()) Collect(*child);
}

void Painter::SetClip(const PixelRect* rect) {
    SDL_Rect clip{clip_.x, clip_.y, clip_.width, clip_.height};
    if (rect != nullptr) {
        const SDL_Rect wanted{rect->x, rect->y, rect->width, rect->height};
        if (!SDL_IntersectRect(&clip, &wanted, &clip)) clip = {clip_.x, clip_.y, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Painter::FillConvex(const Vec2* points, std::size_t count, SDL_Color color) {
    if (count < 3 || color.a == 0) return;
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const int firstRow = std::max(FirstCentre(top), area_.y);
    const int lastRow = std::min(LastCentre(bottom), area_.y + area_.height - 1);
    if (lastRow < firstRow) return;
    const auto rows = static_cast<std::size_t>(lastRow - firstRow + 1);
    spanLeft_.assign(rows, std::numeric_limits<float>::max());
    spanRight_.assign(rows, std::numeric_limits<float>::lowest());
    // Each edge writes where it crosses the rows it spans: convex, so every row has a left and a right.
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count];
        if (a.y == b.y) continue;
        const float slope = (b.x - a.x) / (b.y - a.y);
        const int from = std::max(FirstCentre(std::min(a.y, b.y)), firstRow);
        const int to = std::min(LastCentre(std::max(a.y, b.y)), lastRow);
        for (int row = from; row <= to; ++row) {
            const float x = a.x + (static_cast<float>(row) + 0.5f - a.y) * slope;
            const auto r = static_cast<std::size_t>(row - firstRow);
            spanLeft_[r] = std::min(spanLeft_[r], x);
            spanRight_[r] = std::max(spanRight_[r], x);
        }
    }
    spans_.clear();
    const int minX = area_.x, maxX = area_.x + area_.width - 1;
    for (std::size_t r = 0; r < rows; ++r) {
        const int from = std::max(FirstCentre(spanLeft_[r]), minX);
        const int to = std::min(LastCentre(spanRight_[r]), maxX);
        if (to >= from) spans_.push_back({from, firstRow + static_cast<int>(r), to - from + 1, 1});
    }
    if (spans_.empty()) return;
    UseColor(renderer_, color);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

void Painter::FillRect(const PixelRect& rect, SDL_Color color) {
    if (rect.width <= 0 || rect.height <= 0 || color.a == 0) return;
    const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
    UseColor(renderer_, color);
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::FillVerticalGradient(const PixelRect& rect, Color top, Color bottom) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // One fill per run of rows that round to the same colour: cheaper than shading triangles per pixel.
    const int first = std::max(rect.y, area_.y), last = std::min(rect.y + rect.height, area_.y + area_.height) - 1;
    int runStart = first;
    SDL_Color runColor{};
    for (int row = first; row <= last + 1; ++row) {
        SDL_Color c{};
        if (row <= last) {
            const float t = (static_cast<float>(row - rect.y) + 0.5f) / static_cast<float>(rect.height);
            c = ToSdlColor(Lerp(top, bottom, t));
        }
        if (row == first) runColor = c;
        if (row > last || !SameColor(c, runColor)) {
            FillRect({rect.x, runStart, rect.width, row - runStart}, runColor);
            runStart = row;
            runColor = c;
        }
    }
}

void Painter::DrawPicture(const PictureTextures& picture, const PixelRect& rect, SDL_Color tint) {
    if (rect.width <= 0 || rect.height <= 0 || tint.a == 0) return;
    if (picture.solid) {
        FillRect(rect, tint);
        return;
    }
    if (picture.levels.empty()) return;
    const float across = static_cast<float>(std::max(rect.width, rect.height));
    const bool sliced = picture.levels.front().border > 0 && rect.width != rect.height;
    if (!sliced) {
        const auto& level = LevelFor(picture, across);
        const SDL_Rect dst{rect.x, rect.y, rect.width, rect.height};
        TintTexture(level.texture, tint);
        SDL_RenderCopy(renderer_, level.texture, nullptr, &dst);
        return;
    }
    // Corners keep their shape, scaled as the picture would be at the rect's smaller side; the rest stretches.
    const float corner = static_cast<float>(std::min(rect.width, rect.height)) *
                         static_cast<float>(picture.levels.front().border) /
                         static_cast<float>(picture.levels.front().size);
    const auto& level = LevelFor(picture, static_cast<float>(std::min(rect.width, rect.height)));
    const int c = static_cast<int>(std::lround(corner));
    const int b = level.border, s = level.size;
    const int srcX[4] = {0, b, s - b, s}, dstX[4] = {rect.x, rect.x + c, rect.x + rect.width - c, rect.x + rect.width};
    const int dstY[4] = {rect.y, rect.y + c, rect.y + rect.height - c, rect.y + rect.height};
    TintTexture(level.texture, tint);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{srcX[col], srcX[row], srcX[col + 1] - srcX[col], srcX[row + 1] - srcX[row]};
            const SDL_Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, level.texture, &src, &dst);
        }
    }
}

void Painter::DrawPictureQuad(const PictureTextures& picture, const Vec2 (&q)[4], SDL_Color tint) {
    if (tint.a == 0 || (picture.levels.empty() && !picture.solid)) return;
    constexpr float kLevel = 0.01f;
    const bool upright = std::abs(q[0].y - q[1].y) < kLevel && std::abs(q[3].y - q[2].y) < kLevel &&
                         std::abs(q[0].x - q[3].x) < kLevel && std::abs(q[1].x - q[2].x) < kLevel &&
                         q[0].x < q[1].x && q[0].y < q[3].y;
    if (upright) {
        const int left = PixelEdge(q[0].x), top = PixelEdge(q[0].y);
        DrawPicture(picture, {left, top, PixelEdge(q[2].x) - left, PixelEdge(q[2].y) - top}, tint);
        return;
    }
    float across = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 d = q[(i + 1) % 4] - q[i];
        across = std::max(across, std::sqrt(d.x * d.x + d.y * d.y));
    }
    SDL_Texture* texture = picture.solid ? nullptr : LevelFor(picture, across).texture;
    static constexpr float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) vertices_.push_back({{q[i].x, q[i].y}, tint, {u[i], v[i]}});
    indices_.assign({0, 1, 2, 0, 2, 3});
    DrawGeometry(texture, vertices_, indices_);
}

void Painter::DrawGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    if (texture == nullptr) {
        const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        TintTexture(texture, {255, 255, 255, 255});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine
