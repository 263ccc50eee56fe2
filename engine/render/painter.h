#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/compositor.h"
#include "engine/render/convex_fill.h"
#include "engine/render/damage.h"
#include "engine/render/kept_images.h"
#include "engine/render/letterbox.h"
#include "engine/render/picture_cache.h"
#include "engine/render/projection.h"
#include "engine/render/raster.h"
#include "engine/render/text_cache.h"

namespace engine {

class Canvas;
class Component;
struct FaceMark;
class Image;
class MeshRenderer;
class Node;
class ParticleEffect;
class Scene;
class SpriteRenderer;
class Text;
class Trail;

// A picture at halving sizes, each kept only once a draw has used it, with textures of them made the first time
// triangles need one.
struct PictureEntry {
    std::string_view name;
    std::vector<PictureLevel> levels;  // largest first, each its size but no pixels until used; empty when solid
    std::vector<Picture> drawn;        // the sizes as drawn in the frame that first needed the picture
    std::vector<std::unique_ptr<RasterTexture>> textures;  // one per level, null until needed
    bool solid = false;                                    // opaque everywhere: drawn as a plain fill
};

// The drawing core every target shares: walks a scene and draws it into a 32-bit ARGB frame. Triangles go
// through the platform's raster; fills, pictures and text are written into the frame directly, pictures
// resampled once to their exact drawn size, since SDL's fills, scaling and colour-modulating blits cost several
// to ten times as much per pixel (measured by bench/render_bench.cpp). The target keeps the last frame: each
// frame is first walked without drawing, noting what every drawable would draw, and only the rects where that
// differs from the last frame are drawn again, in one walk, each primitive into every one of those rects it touches,
// but not where a drawable after it paints over whole.
class Painter {
public:
    // The frame must outlive the painter; the raster draws into the same pixels.
    Painter(FrameBuffer frame, std::unique_ptr<Raster> raster, std::unique_ptr<TextRaster> text);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // Brings the target up to the scene; returns the rects it drew, none when nothing changed. The first frame,
    // and the first after Invalidate, draws every pixel.
    std::vector<PixelRect> Draw(Scene& scene);
    // The target's pixels are no longer the last frame's (shown elsewhere, overwritten): draw them all next time.
    void Invalidate() { whole_ = true; }
    const Letterbox& letterbox() const { return letterbox_; }

private:
    struct WorldItem {
        float depth;
        const Component* component;
        Mat4 world;  // its node's, worked out once a frame
    };

    // One walk of the scene, drawing (or noting, while recording) only what lies within `bound`.
    void DrawScene(Scene& scene, const PixelRect& bound);
    void Collect(const Node& node, const Mat4* parentWorld);
    // A drawable starts: recording, a record of its own; drawing, false when its pixels lie outside what is redrawn.
    bool BeginItem(const void* owner);
    // While recording, adds what a primitive would touch to the drawable's record and returns true: the caller
    // then draws nothing.
    bool Noted(const PixelRect& bounds, std::uint64_t digest);
    // Noted in two steps: what the drawable touches, and what decides its pixels.
    void NotePart(const PixelRect& bounds);
    void NoteDigest(const PixelRect& bounds, std::uint64_t digest);
    // Calls draw(clip) for each rect being redrawn that the bounds touch, the clip that rect within the current clip.
    template <class Drawing>
    void EachClip(const PixelRect& bounds, const Drawing& draw) const;
    bool Redrawn(const PixelRect& bounds) const;
    // Recording: the drawable leaves nothing of what lies under these pixels (its largest such rect is kept).
    void NoteOpaque(const PixelRect& rect);
    // Drawing: for each rect being redrawn, the drawables' opaque rects within it; `around` holds them all.
    void GatherCovers(const PixelRect& around);
    // The later drawable's opaque rect that hides the most of `part` (within redrawn rect `rect`), when it hides
    // all of it or enough that drawing around it pays; null otherwise.
    const PixelRect* CoverOf(std::size_t rect, const PixelRect& part) const;
    // What `submit` has the raster draw within the bounds, landing only in the rects being redrawn.
    template <class Submit>
    void RasterInClips(const PixelRect& bounds, const Submit& submit);
    // Rows of the frame within `box` copied into kept_, laid out as `box`, or back.
    void CopyRect(const PixelRect& rect, const PixelRect& box, bool intoKept);
    // Recording: the drawable just begun follows wholly from `key` (where it stands in the walk included); when
    // the last frame's drawable at its place had the same key, its record is taken over and true returned, so
    // nothing of it is worked out again. A key of 0 says none was made.
    bool Replayed(std::uint64_t key);
    // What a world drawable's pixels follow from under this frame's camera, or 0 for kinds not keyed. Every disc
    // keyed is seen on screen this frame, drawn again or not, so a still one keeps its image.
    std::uint64_t ItemKey(const WorldItem& item);

    // World pass (world_pass.cpp).
    void DrawWorld(Scene& scene);
    // The world's overlay-layer drawables, over the UI.
    void DrawOverlay(Scene& scene);
    // Farthest first, those on the overlay layer or those off it.
    void DrawWorldItems(const Projection& camera, bool overlay);
    void DrawMesh(const MeshRenderer& mesh, const Projection& camera, const Mat4& world);
    void DrawDisc(const MeshRenderer& mesh, const Projection& camera, const Mat4& world);
    // What a disc's pixels follow from: its matrix, size and faces under this frame's camera.
    std::uint64_t DiscKey(const MeshRenderer& mesh, const Mat4& world) const;
    // The pixels a disc may touch, from the box around it; none when it reaches the near plane.
    std::optional<PixelRect> DiscBounds(const MeshRenderer& mesh, const Projection& camera, const Mat4& world) const;
    // The disc drawn over nothing into an image laid out as `box`.
    PixelImage DiscImage(const MeshRenderer& mesh, const Projection& camera, const Mat4& world, const PixelRect& box);
    // A disc's rim, faces and marks, each polygon handed to fill(points, count, color, smooth) in pixels less `origin`.
    template <class Filling>
    void TraceDisc(const MeshRenderer& mesh, const Projection& camera, const Mat4& world, Vec2 origin,
                   const Filling& fill);
    void DrawQuad(const MeshRenderer& mesh, const Projection& camera, const Mat4& world);
    // A quad standing as a rect does on screen, corners as QuadCorners gives them, in one colour.
    void DrawUprightQuad(const Vec2 (&p)[4], Tint color);
    // A quad's corners on screen, wound about -z: bottom-left, top-left, top-right, bottom-right; false when it
    // faces away or reaches the near plane.
    bool QuadCorners(const MeshRenderer& mesh, const Projection& camera, const Mat4& world, Vec2 (&p)[4]) const;
    // The farthest drawable is an opaque backdrop over every row of the screen: nothing of the camera's own
    // background shows.
    bool CoveredByBackdrop(const Projection& camera) const;
    void DrawBox(const MeshRenderer& mesh, const Projection& camera, const Mat4& world);
    void DrawSprite(const SpriteRenderer& sprite, const Projection& camera, const Mat4& world);
    void DrawParticles(const ParticleEffect& effect, const Projection& camera);
    void DrawTrail(const Trail& trail, const Projection& camera);
    // Projects world points to pixels; false when any lies at or behind the near plane.
    bool Project(const Projection& camera, const Vec3* world, std::size_t count, Vec2* pixels,
                 float* depths = nullptr) const;

    // UI pass (ui_pass.cpp).
    void DrawCanvas(const Node& root);
    void DrawUiNode(const Node& node, float alpha);
    void DrawImage(const Image& image, float alpha);
    void DrawRadial(PictureEntry& picture, Rect rect, float fill, Tint tint);
    void DrawText(const Text& text, float alpha);

    // Primitives (painter.cpp), in pixels.
    PictureEntry& PictureFor(std::string_view name);
    PictureEntry& AddPicture(std::string_view name, Picture picture);
    // Draws every picture the scene's active images and sprites name that the painter does not have yet.
    void DrawPicturesInView(Scene& scene);
    // The level with its pixels, from the sizes drawn this frame or drawn again.
    const PictureLevel& LevelAt(PictureEntry& picture, std::size_t index);
    void ReleasePictures();
    RasterTexture* TextureFor(PictureEntry& picture, float pixels);
    // A convex polygon; smooth edges blend by coverage, hard ones cover the pixels whose centres they hold, so
    // faces sharing an edge neither overlap nor leave a gap.
    void FillConvex(const Vec2* points, std::size_t count, Tint color, bool smooth = true);
    void FillRect(const PixelRect& rect, Tint color);
    void FillVerticalGradient(const PixelRect& rect, Color top, Color bottom);
    void DrawPicture(PictureEntry& picture, const PixelRect& rect, Tint tint);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void DrawPictureQuad(PictureEntry& picture, const Vec2 (&corners)[4], Tint tint);
    void DrawPixels(const PixelImage& image, int x, int y, Tint tint);
    // The image resized to the rect as it is drawn, without a resized copy.
    void DrawResampled(const PixelImage& image, const PixelRect& rect, Tint tint, int sourceBorder = 0,
                       int destBorder = 0);
    // Triangles, textured when a texture is given, else filled with their vertex colours.
    void DrawGeometry(RasterTexture* texture, const std::vector<RasterVertex>& vertices, const std::vector<int>& indices);
    // Untextured triangles in their vertex colours, drawn by our own code straight into the frame.
    void FillShaded(const std::vector<RasterVertex>& vertices, const std::vector<int>& indices);
    bool NotedGeometry(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                       const std::vector<int>& indices, PixelRect& bounds);
    // Runs what the raster has queued, before drawing into the frame directly.
    void Flush();
    PixelTarget Target(const PixelRect& clip) const { return {frame_.pixels, frame_.stride, clip}; }
    // Clips to the rect within the current clip, or back to the current clip alone.
    void SetClip(const PixelRect* rect);

    FrameBuffer frame_;
    std::unique_ptr<Raster> raster_;
    std::unique_ptr<TextRaster> text_;
    TextCache texts_;
    PictureCache sized_;
    std::map<std::string, PictureEntry, std::less<>> pictures_;
    int pictureSize_ = 0;  // what pictures are drawn at for this target and layout; set by each Draw
    bool drawnPictures_ = false;  // some picture holds this frame's drawn sizes, dropped once it is done
    bool picturesAhead_ = true;   // the next frame draws the pictures in view before its walks
    Letterbox letterbox_;
    PixelRect area_;       // the letterboxed screen
    PixelRect clip_;       // the screen, or the scroll view being drawn
    PixelRect drawClip_;   // what drawing may touch now: the clip, maybe narrowed for a fill
    std::vector<WorldItem> items_;
    std::vector<Canvas*> canvases_;
    bool recording_ = false;
    bool whole_ = true;            // the next frame draws every pixel
    DrawList records_, last_;      // this frame's drawables, and the last frame's
    std::vector<PixelRect> redrawn_;  // drawing: the disjoint rects being drawn again, in bands top to bottom
    std::vector<std::uint64_t> keys_, lastKeys_;  // one a record, in step with them
    std::vector<PixelRect> opaque_, lastOpaque_;  // one a record: what it paints over whole, maybe nothing
    struct Cover {
        std::size_t item;  // its record
        PixelRect rect;
    };
    std::vector<Cover> within_;            // drawing: those within the redrawn rects' bounds
    std::vector<Cover> covers_;            // drawing: those within each redrawn rect, rect after rect
    std::vector<std::size_t> coverStart_;  // where each redrawn rect's begin in covers_, and the end
    std::size_t item_ = 0;         // drawing: the record of the drawable being drawn
    const void* previous_ = nullptr;  // recording: the drawable before, since order decides what lies on top
    PixelRect bound_;              // what the walk may touch: the screen while recording, around the redrawn rects after
    std::uint64_t cameraDigest_ = 0;  // what the camera and the letterbox decide of every world pixel
    ConvexScratch convex_;
    KeptImages stones_;  // the discs on screen, and the images of those standing still
    std::vector<std::uint32_t> kept_;  // frame pixels the raster may draw over outside the redrawn rects
    std::vector<RasterVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec3> markPoints_;  // a face mark's piece, in the world and on screen
    std::vector<Vec2> markPixels_;
};

Tint ToTint(Color color);
// What std::bit_cast gives, which the web's libc++ 14 lacks.
inline std::uint32_t FloatBits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}
// Two floats in one word, so a digest takes them in one step.
inline std::uint64_t PairBits(float a, float b) { return FloatBits(a) | std::uint64_t{FloatBits(b)} << 32; }
// A matrix two entries a step.
inline std::uint64_t MixMatrix(std::uint64_t digest, const Mat4& m) {
    for (std::size_t i = 0; i < 16; i += 2) digest = Mix(digest, PairBits(m.m[i], m.m[i + 1]));
    return digest;
}
inline std::uint64_t ColorBits(Tint c) {
    return std::uint64_t{c.r} | std::uint64_t{c.g} << 8 | std::uint64_t{c.b} << 16 | std::uint64_t{c.a} << 24;
}

}  // namespace engine
