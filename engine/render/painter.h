#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer_options.h"
#include "engine/render/text_cache.h"

namespace engine {

class Camera;
class Component;
class Image;
class MeshRenderer;
class Node;
class ParticleEffect;
class Scene;
class SpriteRenderer;
class Text;
class Trail;

// A picture uploaded at several sizes, each half the one before.
struct PictureTextures {
    struct Level {
        SDL_Texture* texture = nullptr;
        int size = 0;
        int border = 0;
    };
    std::vector<Level> levels;  // largest first
    bool solid = false;         // opaque everywhere: drawn as a plain fill
};

// The drawing core every target shares: walks a scene and draws it through an SDL renderer.
class Painter {
public:
    static std::unique_ptr<Painter> Create(SDL_Renderer* renderer, const RendererOptions& options, std::string& error);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // Draws the whole scene into the renderer's target of the given pixel size, and flushes it.
    void Draw(Scene& scene, int width, int height);
    const Letterbox& letterbox() const { return letterbox_; }

private:
    Painter(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts);

    struct WorldItem {
        float depth;
        const Component* component;
    };

    void Collect(const Node& node);

    // World pass (world_pass.cpp).
    void DrawWorld(Scene& scene);
    void DrawMesh(const MeshRenderer& mesh, const Camera& camera);
    void DrawDisc(const MeshRenderer& mesh, const Camera& camera);
    void DrawQuad(const MeshRenderer& mesh, const Camera& camera);
    void DrawBox(const MeshRenderer& mesh, const Camera& camera);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
    void DrawParticles(const ParticleEffect& effect, const Camera& camera);
    void DrawTrail(const Trail& trail, const Camera& camera);
    // Projects world points to pixels; false when any lies at or behind the near plane.
    bool Project(const Camera& camera, const Vec3* world, std::size_t count, Vec2* pixels, float* depths = nullptr);

    // UI pass (ui_pass.cpp).
    void DrawCanvas(const Node& root);
    void DrawUiNode(const Node& node, float alpha);
    void DrawImage(const Image& image, float alpha);
    void DrawText(const Text& text, float alpha);

    // Primitives (painter.cpp), in pixels.
    const PictureTextures& PictureFor(std::string_view name);
    void FillConvex(const Vec2* points, std::size_t count, SDL_Color color);
    void FillRect(const PixelRect& rect, SDL_Color color);
    void FillVerticalGradient(const PixelRect& rect, Color top, Color bottom);
    void DrawPicture(const PictureTextures& picture, const PixelRect& rect, SDL_Color tint);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void DrawPictureQuad(const PictureTextures& picture, const Vec2 (&corners)[4], SDL_Color tint);
    // Triangles, textured when a texture is given, else filled with their vertex colours.
    void DrawGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // Clips to the rect within the current clip, or back to the current clip alone.
    void SetClip(const PixelRect* rect);

    SDL_Renderer* renderer_;
    std::unique_ptr<FontSet> fonts_;
    TextCache texts_;
    std::map<std::string, PictureTextures, std::less<>> pictures_;
    Letterbox letterbox_;
    PixelRect area_;  // the letterboxed screen
    PixelRect clip_;  // the screen, or the scroll view being drawn
    std::vector<WorldItem> items_;
    std::vector<SDL_Rect> spans_;
    std::vector<float> spanLeft_, spanRight_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

SDL_Color ToSdlColor(Color color);
void TintTexture(SDL_Texture* texture, SDL_Color tint);
// The smallest level at least `pixels` across, or the largest.
const PictureTextures::Level& LevelFor(const PictureTextures& picture, float pixels);

}  // namespace engine
