/*
 * Draws the scene's meshes, sprites, particles and trails by projecting their points to pixels and
 * filling shapes there. DrawWorld paints the background, then the items outside the overlay layer;
 * DrawOverlay walks the same items_ for that layer. While recording, DrawWorld also renews the
 * camera digest and sorts items_ farthest first, so it has to run before DrawOverlay and before
 * any key is made. Discs and sprites get keys that let a recorded frame skip drawing them, and a
 * disc that stands still is drawn through an image kept in stones_.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/trail.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/projection.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// Also the size of the buffers in SortCorners, so no polygon passed there may have more corners
// than this.
constexpr int kDiscSegments = 40;
constexpr float kRimShade = 0.7f;

// Twice the signed area in pixels; positive when a face wound about its outward normal faces the camera.
float Winding(const Vec2* p, std::size_t count) {
    float sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % count];
        // The modulo closes the outline. With y downward, the unit square (0,0), (1,0), (1,1),
        // (0,1) sums to 2, and the same corners in reverse order to -2.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Ties in x are broken by y, so corners straight above one another still have one definite order,
// which the merges and the hull rely on.
bool Before(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// A convex polygon's corners, in order round it, sorted by Before into `out`: the two chains from its leftmost corner
// to its rightmost rise in x, so merging them sorts it, unless rounding has made a chain step back.
void SortCorners(const Vec2* polygon, std::size_t count, Vec2* out) {
    const auto first = static_cast<std::size_t>(std::min_element(polygon, polygon + count, Before) - polygon);
    const auto last = static_cast<std::size_t>(std::max_element(polygon, polygon + count, Before) - polygon);
    std::array<Vec2, kDiscSegments> forward, backward;
    std::size_t ahead = 0, behind = 0;
    // Takes the chain from the leftmost to the rightmost corner, both included. With four corners,
    // first 0 and last 2, this gives 0, 1, 2 and the loop below gives 3, so each corner lands in
    // one chain.
    for (std::size_t i = first;; i = (i + 1) % count) {
        forward[ahead++] = polygon[i];
        if (i == last) break;
    }
    for (std::size_t i = (first + count - 1) % count; i != last; i = (i + count - 1) % count) backward[behind++] = polygon[i];
    std::merge(forward.begin(), forward.begin() + static_cast<std::ptrdiff_t>(ahead), backward.begin(),
               backward.begin() + static_cast<std::ptrdiff_t>(behind), out, Before);
    // std::merge needs both chains sorted; this catches the case where they were not.
    if (!std::is_sorted(out, out + count, Before)) std::sort(out, out + count, Before);
}

// Andrew's monotone chain over points sorted by Before; `out` needs room for count + 1 points. Returns how many it
// wrote.
std::size_t ConvexHull(const Vec2* points, std::size_t count, Vec2* out) {
    // Positive when o, a, b turn the way Winding counts as positive. Zero means a straight line or
    // a repeated point, and the loops drop those corners too.
    const auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::size_t k = 0;
    for (std::size_t i = 0; i < count; ++i) {
        while (k >= 2 && turn(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    // The way back along the other side. `lower` keeps this pass from removing corners of the
    // first chain: k has to grow past the turning point before anything can be popped.
    for (std::size_t i = count - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    // The way back ends on the starting point again, so the last one written is a repeat and is
    // not counted. A single point has no repeat and counts as 1.
    return k > 1 ? k - 1 : k;
}

// The outline of two convex polygons of kDiscSegments corners each, as a convex solid spanning them shows it.
std::size_t HullOfCaps(const Vec2* top, const Vec2* bottom, Vec2* out) {
    // Sorting the caps apart and merging them uses the order each already has, which is cheaper
    // than sorting the 80 corners afresh.
    std::array<Vec2, kDiscSegments> a, b;
    SortCorners(top, kDiscSegments, a.data());
    SortCorners(bottom, kDiscSegments, b.data());
    std::array<Vec2, 2 * kDiscSegments> sorted;
    std::merge(a.begin(), a.end(), b.begin(), b.end(), sorted.begin(), Before);
    return ConvexHull(sorted.data(), sorted.size(), out);
}

// Alpha stays as it is, so a see-through colour is as see-through when shaded.
Color Shaded(Color c, float shade) { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }

// A slot past the end takes the last material, so a mesh with one material shows it in slot 1 as
// well. Null when the mesh has no materials or the slot holds none; the helpers below turn that
// into a default colour or no mark.
const Material* SlotMaterial(const MeshRenderer& mesh, std::size_t slot) {
    if (mesh.sharedMaterials.empty()) return nullptr;
    return mesh.sharedMaterials[std::min(slot, mesh.sharedMaterials.size() - 1)].get();
}

Color SlotColor(const MeshRenderer& mesh, std::size_t slot, std::string_view property = "_Color") {
    const Material* material = SlotMaterial(mesh, slot);
    return material ? material->GetColor(property) : Color{};
}

const FaceMark* SlotMark(const MeshRenderer& mesh, std::size_t slot) {
    const Material* material = SlotMaterial(mesh, slot);
    return material ? material->mark.get() : nullptr;
}

// What a disc's faces look like: their colours and marks. A mark never changes once made, so where it lives names it.
std::uint64_t DiscLook(const MeshRenderer& mesh) {
    // Slot 0's colour goes in the upper 32 bits and slot 1's in the lower, so swapping the two
    // faces changes the result.
    const std::uint64_t colors = ColorBits(ToTint(SlotColor(mesh, 0))) << 32 | ColorBits(ToTint(SlotColor(mesh, 1)));
    return Mix(Mix(colors, reinterpret_cast<std::uintptr_t>(SlotMark(mesh, 0))),
               reinterpret_cast<std::uintptr_t>(SlotMark(mesh, 1)));
}

// Both colours have to be set; with just one, the quad is drawn in its plain colour.
bool Gradient(const MeshRenderer& mesh) {
    const Material* material = SlotMaterial(mesh, 0);
    return material != nullptr && material->HasColor("_Color1") && material->HasColor("_Color2");
}

// A quad's corners on screen, bottom-left, top-left, top-right and bottom-right, standing as a rect does.
bool Upright(const Vec2 (&p)[4]) {
    // A hundredth of a pixel, to let through the rounding of projected corners.
    constexpr float kLevel = 0.01f;
    return std::abs(p[1].y - p[2].y) < kLevel && std::abs(p[0].y - p[3].y) < kLevel &&
           std::abs(p[0].x - p[1].x) < kLevel && std::abs(p[2].x - p[3].x) < kLevel;
}

// The pixels an upright quad's gradient fills.
PixelRect GradientRows(const Vec2 (&p)[4]) {
    // Opposite corners with min and max, because a quad turned half round about z has its
    // bottom-left corner at the top right.
    const int left = PixelEdge(std::min(p[0].x, p[2].x)), right = PixelEdge(std::max(p[0].x, p[2].x));
    const int top = PixelEdge(std::min(p[0].y, p[1].y)), bottom = PixelEdge(std::max(p[0].y, p[1].y));
    return {left, top, right - left, bottom - top};
}

const MeshRenderer* AsDisc(const Component& component) {
    // The kind is tested first because the cast below does no check of its own.
    if (component.kind() != ComponentKind::Mesh) return nullptr;
    const auto& mesh = static_cast<const MeshRenderer&>(component);
    return mesh.shape == MeshShape::Disc ? &mesh : nullptr;
}

}  // namespace

// Gives up at the first point on or nearer than the near plane, leaving the output partly written.
// Shapes are not cut at that plane: callers drop the shape, so the division by depth stays away
// from zero and negative values. `depths` may be null.
bool Painter::Project(const Projection& camera, const Vec3* world, std::size_t count, Vec2* pixels,
                      float* depths) const {
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 s = camera.ToScreen(world[i]);
        if (s.z <= camera.nearClip) return false;
        pixels[i] = letterbox_.ToPixel({s.x, s.y});
        if (depths != nullptr) depths[i] = s.z;
    }
    return true;
}

void Painter::DrawWorld(Scene& scene) {
    const Camera* main = Camera::Main(scene);
    if (main == nullptr || !main->node().activeInHierarchy()) {
        FillRect(area_, {0, 0, 0, 255});
        return;
    }
    const Projection camera = Projection::Of(*main);
    if (recording_) {
        // Takes in what ties a world position to a pixel: the projection, the view and the
        // letterbox. Keys of discs and sprites build on it, so a moved camera or resized window
        // gives them new keys.
        cameraDigest_ = MixMatrix(Mix(PairBits(camera.focal, camera.nearClip), PairBits(camera.half.x, camera.half.y)),
                                  camera.view);
        cameraDigest_ = Mix(Mix(Mix(cameraDigest_, PairBits(letterbox_.scale, letterbox_.screenSize.y)),
                                PairBits(letterbox_.offset.x, letterbox_.offset.y)),
                            FloatBits(letterbox_.screenSize.x));
        for (auto& item : items_) {
            // The depth of the item's origin, not of its nearest point, so a large item is ordered
            // by where its node stands.
            item.depth = camera.ToScreen(item.world.TransformPoint({0, 0, 0})).z;
        }
        // Farthest first, so nearer items paint over farther ones. A stable sort keeps items at
        // equal depth in their earlier order, so they do not trade places from frame to frame.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.depth > b.depth; });
    }
    // Filling the area is wasted work when the farthest item is about to paint every pixel of it.
    if (!CoveredByBackdrop(camera)) FillRect(area_, ToTint(main->backgroundColor));
    DrawWorldItems(camera, false);
}

void Painter::DrawOverlay(Scene& scene) {
    const Camera* main = Camera::Main(scene);
    if (main == nullptr || !main->node().activeInHierarchy()) return;
    DrawWorldItems(Projection::Of(*main), true);
}

void Painter::DrawWorldItems(const Projection& camera, bool overlay) {
    for (const auto& item : items_) {
        // Tested before BeginItem, so an item is begun in just one of the two passes.
        if ((item.component->node().layer == Layers::kOverlay) != overlay) continue;
        if (!BeginItem(item.component)) continue;
        // ItemKey is worked out after BeginItem, as it mixes in the digest of the record at the
        // back of the list.
        if (recording_ && Replayed(ItemKey(item))) continue;
        switch (item.component->kind()) {
            case ComponentKind::Mesh:
                DrawMesh(static_cast<const MeshRenderer&>(*item.component), camera, item.world);
                break;
            case ComponentKind::Sprite:
                DrawSprite(static_cast<const SpriteRenderer&>(*item.component), camera, item.world);
                break;
            case ComponentKind::Particles: DrawParticles(static_cast<const ParticleEffect&>(*item.component), camera); break;
            case ComponentKind::Trail: DrawTrail(static_cast<const Trail&>(*item.component), camera); break;
            default: break;
        }
    }
}

// A key stands for what the item would draw, where, and on which record. Boxes, quads, particles
// and trails return 0 in its place.
std::uint64_t Painter::ItemKey(const WorldItem& item) {
    switch (item.component->kind()) {
        case ComponentKind::Mesh: {
            const MeshRenderer* disc = AsDisc(*item.component);
            if (disc == nullptr) return 0;
            const std::uint64_t key = DiscKey(*disc, item.world);
            // Reports this frame's key before asking whether it is still. That answer is part of
            // the key, so a disc that comes to rest gets a new one although nothing about its
            // placement changed.
            stones_.See(key);
            return Mix(Mix(records_.records.back().digest, key), stones_.Still(key));
        }
        case ComponentKind::Sprite: {
            const auto& sprite = static_cast<const SpriteRenderer&>(*item.component);
            // The camera digest is mixed in here by hand; for discs DiscKey already does it.
            const std::uint64_t placed = MixMatrix(Mix(records_.records.back().digest, cameraDigest_), item.world);
            return Mix(Mix(Mix(Mix(placed, std::hash<std::string>{}(sprite.sprite)),
                               PairBits(sprite.size.x, sprite.size.y)),
                           PairBits(sprite.color.r, sprite.color.g)),
                       PairBits(sprite.color.b, sprite.color.a));
        }
        default: return 0;
    }
}

void Painter::DrawMesh(const MeshRenderer& mesh, const Projection& camera, const Mat4& world) {
    switch (mesh.shape) {
        case MeshShape::Disc:
            DrawDisc(mesh, camera, world);
            break;
        case MeshShape::Quad:
            DrawQuad(mesh, camera, world);
            break;
        case MeshShape::Box:
            DrawBox(mesh, camera, world);
            break;
    }
}

std::uint64_t Painter::DiscKey(const MeshRenderer& mesh, const Mat4& world) const {
    // Covers camera, size, placement and look, so equal keys mean the same pixels. A new field
    // that changes how a disc is drawn has to be added here, or a kept image would go on showing
    // the old look.
    return Mix(MixMatrix(Mix(cameraDigest_, PairBits(mesh.radius, mesh.thickness)), world), DiscLook(mesh));
}

std::optional<PixelRect> Painter::DiscBounds(const MeshRenderer& mesh, const Projection& camera,
                                             const Mat4& world) const {
    const float r = mesh.radius, h = mesh.thickness * 0.5f;
    std::array<Vec3, 8> corners;
    for (int k = 0; k < 8; ++k) {
        // The bits of k choose the signs of x, y and z: k = 5 gives +r, -h, +r. The disc lies
        // inside this block, so the block's outline on screen encloses the disc's.
        corners[static_cast<std::size_t>(k)] = world.TransformPoint({k & 1 ? r : -r, k & 2 ? h : -h, k & 4 ? r : -r});
    }
    std::array<Vec2, 8> pixels;
    // With one corner too near, the bounds are unknown; DrawDisc then notes the whole area and
    // draws nothing.
    if (!Project(camera, corners.data(), corners.size(), pixels.data())) return std::nullopt;
    float left = pixels[0].x, right = left, top = pixels[0].y, bottom = top;
    for (const Vec2 p : pixels) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return Around(left, top, right, bottom);
}

void Painter::DrawDisc(const MeshRenderer& mesh, const Projection& camera, const Mat4& world) {
    const std::uint64_t key = DiscKey(mesh, world);
    const bool still = stones_.Still(key);
    const std::optional<PixelRect> bounds = DiscBounds(mesh, camera, world);
    // While recording, noted without working out its outline: the box around it bounds it. How it is drawn is part of
    // what it draws, so a stone coming to rest is drawn once more, through its image.
    if (Noted(bounds ? *bounds : area_, Mix(key, still)) || !bounds) return;
    // A moving disc would need a new image in every frame, so it is filled straight into the
    // frame.
    if (!still) {
        TraceDisc(mesh, camera, world, {0, 0},
                  [&](const Vec2* points, std::size_t count, Tint color, bool smooth) {
                      FillConvex(points, count, color, smooth);
                  });
        return;
    }
    // Standing still, it is drawn through an image of its own, in whole frames and partial ones alike: redrawn under
    // something passing over it, it is one composite.
    const PixelRect box = Intersection(*bounds, area_);
    if (Empty(box) || !Redrawn(box)) return;
    // The key includes placement and camera, so an image found under it fits this very spot and
    // can be copied without scaling.
    const PixelImage* image = stones_.Find(key);
    if (image == nullptr) image = &stones_.Keep(key, DiscImage(mesh, camera, world, box));
    DrawPixels(*image, box.x, box.y, Tint{});
}

PixelImage Painter::DiscImage(const MeshRenderer& mesh, const Projection& camera, const Mat4& world,
                              const PixelRect& box) {
    // The pixels start at zero, so whatever the disc does not cover stays transparent.
    PixelImage image{box.width, box.height,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height))};
    // The target's clip is the whole box, not clip_, so the kept image is complete even when it is
    // made during a partial redraw.
    const PixelTarget target{image.pixels.data(), box.width, {0, 0, box.width, box.height}};
    TraceDisc(mesh, camera, world, {static_cast<float>(box.x), static_cast<float>(box.y)},
              [&](const Vec2* points, std::size_t count, Tint color, bool smooth) {
                  // Qualified because inside a method the plain name finds Painter's own
                  // FillConvex, which draws into the frame.
                  engine::FillConvex(target, points, count, color, smooth, convex_);
              });
    return image;
}

// Works out the shapes of a disc once for both ways of drawing it: `fill` decides whether they
// land in the frame or in an image. Points reach it less `origin`, which is zero for the frame and
// the box's corner for an image. They lie in buffers that are reused, so `fill` must not keep the
// pointers.
template <class Filling>
void Painter::TraceDisc(const MeshRenderer& mesh, const Projection& camera, const Mat4& world, Vec2 origin,
                        const Filling& fill) {
    // Rims wound about +y, so the +y cap, the -y cap reversed and each side quad all face the camera when
    // their winding on screen is positive.
    const float half = mesh.thickness * 0.5f;
    // A unit circle worked out on first use and shared by later discs. The negative angle gives
    // the winding described above; turning it round would swap which cap counts as facing.
    static const auto kRim = [] {
        std::array<Vec2, kDiscSegments> rim;
        for (int i = 0; i < kDiscSegments; ++i) {
            const float angle = -2.0f * kPi * static_cast<float>(i) / kDiscSegments;
            rim[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return rim;
    }();
    std::array<Vec3, 2 * kDiscSegments> points;
    for (int i = 0; i < kDiscSegments; ++i) {
        const float x = mesh.radius * kRim[static_cast<std::size_t>(i)].x;
        const float z = mesh.radius * kRim[static_cast<std::size_t>(i)].y;
        points[static_cast<std::size_t>(i)] = world.TransformPoint({x, half, z});
        points[static_cast<std::size_t>(i + kDiscSegments)] = world.TransformPoint({x, -half, z});
    }
    std::array<Vec2, 2 * kDiscSegments> pixels;
    if (!Project(camera, points.data(), points.size(), pixels.data())) return;
    for (Vec2& p : pixels) p = p - origin;
    const Vec2* top = pixels.data();
    const Vec2* bottom = pixels.data() + kDiscSegments;

    // Both caps list their corners in the same direction, so the lower one faces the camera when
    // its winding is negative. Seen exactly edge-on neither does, and the rim alone is drawn.
    const bool topFaces = Winding(top, kDiscSegments) > 0;
    const bool bottomFaces = Winding(bottom, kDiscSegments) < 0;
    // The rim takes its colour from the cap that shows: slot 1 when just the lower one does,
    // otherwise slot 0.
    const Color face = SlotColor(mesh, bottomFaces && !topFaces ? 1 : 0);
    const Tint rim = ToTint(Shaded(face, kRimShade));
    if (rim.a == 255) {
        // Opaque: the rim is whatever of the outline the facing cap leaves, as a convex solid shows its hull.
        std::array<Vec2, 2 * kDiscSegments + 1> hull;
        fill(hull.data(), HullOfCaps(top, bottom, hull.data()), rim, true);
    } else {
        // See-through: each facing side quad once, so nothing blends twice.
        for (int i = 0; i < kDiscSegments; ++i) {
            const int j = (i + 1) % kDiscSegments;
            // j wraps from 39 to 0 to close the ring. The order down, along and up gives a facing
            // side a positive winding.
            const Vec2 side[4] = {top[i], bottom[i], bottom[j], top[j]};
            if (Winding(side, 4) > 0) fill(side, 4, rim, false);
        }
    }
    // The mark lies on the cap at height `cap`, its up along +z on the +y cap and along -z on the -y cap, so that
    // either face, turned toward the camera about x, shows its mark upright.
    const auto mark = [&](const FaceMark* marked, float cap) {
        if (marked == nullptr) return;
        // Flips the mark's y to z between the caps; without it the lower cap's mark would stand
        // upside down.
        const float down = cap > 0 ? mesh.radius : -mesh.radius;
        for (const FaceMark::Piece& piece : marked->pieces) {
            markPoints_.clear();
            for (const Vec2 p : piece.points) {
                markPoints_.push_back(world.TransformPoint({p.x * mesh.radius, cap, p.y * down}));
            }
            markPixels_.resize(markPoints_.size());
            // Leaves the whole mark, not just this piece, once a point is too near.
            if (!Project(camera, markPoints_.data(), markPoints_.size(), markPixels_.data())) return;
            for (Vec2& p : markPixels_) p = p - origin;
            fill(markPixels_.data(), markPixels_.size(), ToTint(piece.color), true);
        }
    };
    // Caps come after the rim because the opaque rim was filled as the full outline and would
    // cover them. The marks in turn go on top of their cap.
    if (topFaces) {
        fill(top, kDiscSegments, ToTint(SlotColor(mesh, 0)), true);
        mark(SlotMark(mesh, 0), half);
    }
    if (bottomFaces) {
        fill(bottom, kDiscSegments, ToTint(SlotColor(mesh, 1)), true);
        mark(SlotMark(mesh, 1), -half);
    }
}

bool Painter::QuadCorners(const MeshRenderer& mesh, const Projection& camera, const Mat4& world, Vec2 (&p)[4]) const {
    const float hx = mesh.size.x * 0.5f, hy = mesh.size.y * 0.5f;
    const Vec3 corners[4] = {world.TransformPoint({-hx, -hy, 0}), world.TransformPoint({-hx, hy, 0}),
                             world.TransformPoint({hx, hy, 0}), world.TransformPoint({hx, -hy, 0})};
    // False for a quad seen from behind as well as for one too near, so quads have one visible
    // side. The corners come out as bottom-left, top-left, top-right, bottom-right, the order
    // Upright and GradientRows expect.
    return Project(camera, corners, 4, p) && Winding(p, 4) > 0;
}

bool Painter::CoveredByBackdrop(const Projection& camera) const {
    if (items_.empty()) return false;
    // The front is the farthest item only once DrawWorld has sorted the list. It is the first
    // thing painted, so it can stand in for the background.
    const WorldItem& farthest = items_.front();
    // An overlay item is drawn in the later pass, too late to serve as background.
    if (farthest.component->kind() != ComponentKind::Mesh || farthest.component->node().layer == Layers::kOverlay) {
        return false;
    }
    const auto& mesh = static_cast<const MeshRenderer&>(*farthest.component);
    Vec2 p[4];
    if (mesh.shape != MeshShape::Quad || !mesh.backdrop || !Gradient(mesh) ||
        !QuadCorners(mesh, camera, farthest.world, p) || !Upright(p)) {
        return false;
    }
    // Just the height is checked, since DrawQuad widens a backdrop to bound_ at the sides. Both
    // colours have to be opaque, or what was in the frame before would show through.
    const PixelRect rows = GradientRows(p);
    return ToTint(SlotColor(mesh, 0, "_Color1")).a == 255 && ToTint(SlotColor(mesh, 0, "_Color2")).a == 255 &&
           rows.y <= area_.y && rows.y + rows.height >= area_.y + area_.height;
}

void Painter::DrawQuad(const MeshRenderer& mesh, const Projection& camera, const Mat4& world) {
    Vec2 p[4];
    if (!QuadCorners(mesh, camera, world, p)) return;
    if (!Gradient(mesh)) {
        if (Upright(p)) {
            DrawUprightQuad(p, ToTint(SlotColor(mesh, 0)));
        } else {
            FillConvex(p, 4, ToTint(SlotColor(mesh, 0)));
        }
        return;
    }
    const Color topColor = SlotColor(mesh, 0, "_Color1"), bottomColor = SlotColor(mesh, 0, "_Color2");
    if (Upright(p)) {
        // Pixel y grows downward, so the top-left corner normally has the smaller y.
        const bool flipped = p[1].y > p[0].y;  // turned upside down about z
        PixelRect rows = GradientRows(p);
        // A backdrop paints the bars beside the screen as well, so a wider window shows the screen's own colours.
        const PixelRect screenClip = clip_;
        if (mesh.backdrop) {
            // The right edge is taken before x moves: x 100 and width 300 within bounds from 0 to
            // 500 give right 500, then x 0 and width 500.
            const int right = std::max(rows.x + rows.width, bound_.x + bound_.width);
            rows.x = std::min(rows.x, bound_.x);
            rows.width = right - rows.x;
            clip_ = bound_;
            SetClip(nullptr);
        }
        FillVerticalGradient(rows, flipped ? bottomColor : topColor, flipped ? topColor : bottomColor);
        if (mesh.backdrop) {
            // Puts the narrower clip back, or the items after the backdrop would spill into the
            // bars.
            clip_ = screenClip;
            SetClip(nullptr);
        }
        return;
    }
    // Follows the corner order of QuadCorners: bottom, top, top, bottom. The colours belong to the
    // corners, so a turned quad carries its gradient with it.
    const Tint colors[4] = {ToTint(bottomColor), ToTint(topColor), ToTint(topColor),
                                 ToTint(bottomColor)};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) vertices_.push_back({{p[i].x, p[i].y}, colors[i], {0, 0}});
    indices_.assign({0, 1, 2, 0, 2, 3});
    DrawGeometry(nullptr, vertices_, indices_);
}

// Its middle a plain fill, which costs a partial redraw little however it is cut up; only its smooth edges are
// filled as a polygon, drawn as they would be in the polygon whole.
void Painter::DrawUprightQuad(const Vec2 (&p)[4], Tint color) {
    const float left = std::min(p[0].x, p[2].x), right = std::max(p[0].x, p[2].x);
    const float top = std::min(p[0].y, p[1].y), bottom = std::max(p[0].y, p[1].y);
    // A pixel clear of every edge, its samples all inside.
    const int x0 = static_cast<int>(std::ceil(left)) + 1, x1 = static_cast<int>(std::floor(right)) - 1;
    const int y0 = static_cast<int>(std::ceil(top)) + 1, y1 = static_cast<int>(std::floor(bottom)) - 1;
    // Too small to have a middle: the polygon is filled in one go.
    if (x1 <= x0 || y1 <= y0) {
        FillConvex(p, 4, color);
        return;
    }
    FillRect({x0, y0, x1 - x0, y1 - y0}, color);
    const PixelRect around = Around(left, top, right, bottom);
    const int aroundRight = around.x + around.width, aroundBottom = around.y + around.height;
    // The strips above and below run the full width, those at the sides just between them. Neither
    // they nor the middle overlap, so a see-through colour is not blended twice.
    const PixelRect edges[4] = {{around.x, around.y, around.width, y0 - around.y},
                                {around.x, y1, around.width, aroundBottom - y1},
                                {around.x, y0, x0 - around.x, y1 - y0},
                                {x1, y0, aroundRight - x1, y1 - y0}};
    for (const PixelRect& edge : edges) {
        SetClip(&edge);
        // The whole polygon each time, with the clip choosing the strip, so the edge pixels get
        // the coverage they would have without the split.
        FillConvex(p, 4, color);
    }
    SetClip(nullptr);
}

void Painter::DrawBox(const MeshRenderer& mesh, const Projection& camera, const Mat4& world) {
    const Vec3 h = mesh.size * 0.5f;
    // Corner k has x, y, z signs from its bits 0, 1, 2; each face is wound about its outward normal.
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {0, 4, 6, 2},
                                         {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    std::array<Vec3, 8> corners;
    // The corners are projected once and shared by the faces that meet there, so neighbouring
    // faces join without gaps. k = 3 is +x, +y, -z.
    for (int k = 0; k < 8; ++k) {
        corners[static_cast<std::size_t>(k)] =
            world.TransformPoint({k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z});
    }
    std::array<Vec2, 8> pixels;
    if (!Project(camera, corners.data(), corners.size(), pixels.data())) return;
    const Color color = SlotColor(mesh, 0);
    const Vec3 eye = camera.eye;
    for (const auto& face : kFaces) {
        const Vec2 p[4] = {pixels[face[0]], pixels[face[1]], pixels[face[2]], pixels[face[3]]};
        // The faces of a convex box that face the camera do not overlap on screen, so dropping the
        // rest is enough and no sorting is needed.
        if (Winding(p, 4) <= 0) continue;
        // Faces turned away from the eye darken, so the box reads as a solid.
        const Vec3 a = corners[face[0]], b = corners[face[1]], c = corners[face[2]];
        const Vec3 normal = Normalized(Cross(b - a, c - a));
        // Halfway along the diagonal from a to c, which is the middle of the face.
        const Vec3 centre = (a + c) * 0.5f;
        const float facing = std::abs(Dot(normal, Normalized(eye - centre)));
        // Seen straight on, facing is 1 and the colour stays whole; at 0.5 it is scaled by 0.775,
        // and edge-on by 0.55.
        FillConvex(p, 4, ToTint(Shaded(color, 0.55f + 0.45f * facing)), false);
    }
}

void Painter::DrawSprite(const SpriteRenderer& sprite, const Projection& camera, const Mat4& world) {
    const float hx = sprite.size.x * 0.5f, hy = sprite.size.y * 0.5f;
    // Starts at the top left and goes round by the top right, unlike QuadCorners. There is no
    // winding test here, so a sprite turned away from the camera is still passed on to be drawn.
    const Vec3 corners[4] = {world.TransformPoint({-hx, hy, 0}), world.TransformPoint({hx, hy, 0}),
                             world.TransformPoint({hx, -hy, 0}), world.TransformPoint({-hx, -hy, 0})};
    Vec2 p[4];
    if (!Project(camera, corners, 4, p)) return;
    DrawPictureQuad(PictureFor(sprite.sprite), p, ToTint(sprite.color));
}

void Painter::DrawParticles(const ParticleEffect& effect, const Projection& camera) {
    if (!effect.shown) return;
    PictureEntry& picture = PictureFor(effect.sprite);
    // How many pixels one world unit spans at depth 1; dividing by the depth gives the size
    // further away. At 500, a particle of size 0.2 at depth 5 gets a radius of 10 pixels.
    const float pixelsAtDepthOne = camera.focal * letterbox_.scale;
    for (const Particle& particle : effect.particles()) {
        Vec2 centre;
        float depth = 0;
        // A particle too near is left out alone; the rest are still drawn.
        if (!Project(camera, &particle.position, 1, &centre, &depth)) continue;
        const float radius = std::max(particle.size * 0.5f * pixelsAtDepthOne / depth, 0.5f);
        const int left = PixelEdge(centre.x - radius), top = PixelEdge(centre.y - radius);
        // The width also serves as the height, so rounding cannot make the square uneven. Together
        // with the least radius above, a distant particle keeps at least one pixel.
        const int across = std::max(PixelEdge(centre.x + radius) - left, 1);
        DrawPicture(picture, {left, top, across, across}, ToTint(particle.color));
    }
}

void Painter::DrawTrail(const Trail& trail, const Projection& camera) {
    const auto& points = trail.points();
    if (points.size() < 2) return;
    const float pixelsAtDepthOne = camera.focal * letterbox_.scale;
    std::vector<Vec2> centres(points.size());
    std::vector<float> depths(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // One point too near drops the whole trail. The points are projected in a pass of their
        // own because each one's direction below needs the next one's place.
        if (!Project(camera, &points[i].position, 1, &centres[i], &depths[i])) return;
    }
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A trail time of zero would divide by zero, so every point then takes the end width and
        // colour.
        const float t = trail.time > 0 ? Clamp01(points[i].age / trail.time) : 1.0f;
        const float halfWidth = Lerp(trail.startWidth, trail.endWidth, t) * 0.5f * pixelsAtDepthOne / depths[i];
        // Across the ribbon: perpendicular to the direction through the neighbours.
        const Vec2 along = centres[std::min(i + 1, points.size() - 1)] - centres[i == 0 ? 0 : i - 1];
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Neighbours at the same pixel position give no direction; the ribbon then narrows to a
        // point here instead of dividing by zero.
        const Vec2 across = length > 0 ? Vec2{-along.y / length, along.x / length} : Vec2{0, 0};
        const Tint color = ToTint(Lerp(trail.startColor, trail.endColor, t));
        const Vec2 l = centres[i] + across * halfWidth, r = centres[i] - across * halfWidth;
        vertices_.push_back({{l.x, l.y}, color, {0, 0}});
        vertices_.push_back({{r.x, r.y}, color, {0, 0}});
        if (i > 0) {
            // Each point adds two vertices, so k is this point's first and k - 2 the previous
            // point's. For i = 1 the triangles are 0, 1, 2 and 1, 3, 2, both wound the same way.
            const int k = static_cast<int>(2 * i);
            indices_.insert(indices_.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    FillShaded(vertices_, indices_);
}

}  // namespace engine
