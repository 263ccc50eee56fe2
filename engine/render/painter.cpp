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
#include "engine/render/pictures.h"
#include "engine/render/shaded_triangles.h"
#include "engine/render/side_by_side.h"
#include "engine/ui/image.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Pictures are drawn by code at this size where a screen point is at most a pixel, and at twice it for each
// doubling past that, up to the largest, so they stay crisp on large screens.
constexpr int kPictureSize = 256;
constexpr int kLargestPictureSize = 1024;
constexpr int kSmallestLevel = 16;
constexpr std::size_t kTextCapacity = 256;
// Copies of the pictures on screen, resampled and tinted, hold at most half as many pixels as the frame, none
// more than a quarter of them.
PictureCache SizedPictures(const FrameBuffer& frame) {
    const std::size_t pixels = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    return PictureCache(pixels / 2, pixels / 4);
}

// std::lround's halves away from zero without its call: the fraction of a value this small is exact.
std::uint8_t ToByte(float channel) {
    const float v = Clamp01(channel) * 255;
    const auto whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

bool Solid(const Picture& picture) {
    return std::all_of(picture.pixels.begin(), picture.pixels.end(), [](std::uint32_t p) { return p == 0xffffffffu; });
}

bool SameColor(Tint a, Tint b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// An opaque rect smaller than this hides nothing: looking under it costs more than it saves.
constexpr long long kLeastCover = 64 * 64;

// Past this share of the screen, one pass over everything is cheaper than several over parts.
constexpr float kWholeRedrawShare = 0.6f;

// The discs kept as drawn: the board they stand on covers less than half the screen.
std::size_t DiscPixels(const FrameBuffer& frame) {
    return static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) / 2;
}

std::uint64_t Bits(const PixelRect& r) {
    const auto pair = [](int a, int b) { return std::uint64_t{static_cast<std::uint32_t>(a)} << 32 | static_cast<std::uint32_t>(b); };
    return Mix(pair(r.x, r.y), pair(r.width, r.height));
}
std::uint64_t Bits(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

Tint ToTint(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Painter::Painter(FrameBuffer frame, std::unique_ptr<Raster> raster, std::unique_ptr<TextRaster> text)
    : frame_(frame),
      raster_(std::move(raster)),
      text_(std::move(text)),
      texts_(*text_, kTextCapacity),
      sized_(SizedPictures(frame)),
      stones_(DiscPixels(frame)) {}

Painter::~Painter() { ReleasePictures(); }

void Painter::ReleasePictures() {
    pictures_.clear();
    picturesAhead_ = true;
    sized_ = SizedPictures(frame_);
}

// Each picture is drawn the first time it is needed, and each of its sizes a draw uses is kept for the painter's
// life; the others go at the end of the frame.
PictureEntry& Painter::PictureFor(std::string_view name) {
    // Looked up for every image of every frame: the names already drawn first, before the list of all.
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    if (!HasPicture(name)) return PictureFor("square");
    return AddPicture(name, engine::DrawPicture(name, pictureSize_));
}

PictureEntry& Painter::AddPicture(std::string_view name, Picture picture) {
    auto& [key, entry] = *pictures_.emplace(std::string(name), PictureEntry{}).first;
    entry.name = key;
    entry.solid = Solid(picture);  // drawn as plain fills, no pixels needed
    for (int size = picture.size, border = picture.border; !entry.solid; size = (size + 1) / 2, border /= 2) {
        entry.levels.push_back({{size, size, {}}, border});
        if (size <= kSmallestLevel) break;
    }
    if (!entry.solid) {
        entry.drawn.push_back(std::move(picture));
        drawnPictures_ = true;
    }
    entry.textures.resize(entry.levels.size());
    return entry;
}

const PictureLevel& Painter::LevelAt(PictureEntry& picture, std::size_t index) {
    PictureLevel& level = picture.levels[index];
    if (!level.image.pixels.empty()) return level;
    if (picture.drawn.empty()) {
        Picture drawn = engine::DrawPicture(picture.name, pictureSize_);
        for (std::size_t i = 0; i < index; ++i) drawn = Halve(drawn);
        level.image = Premultiplied(drawn);
    } else {
        // Halved on from the smallest drawn this frame, each size kept until the frame ends.
        while (picture.drawn.size() <= index) picture.drawn.push_back(Halve(picture.drawn.back()));
        level.image = Premultiplied(picture.drawn[index]);
    }
    return level;
}

RasterTexture* Painter::TextureFor(PictureEntry& picture, float pixels) {
    if (picture.levels.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(&LevelFor(picture.levels, pixels) - picture.levels.data());
    std::unique_ptr<RasterTexture>& texture = picture.textures[index];
    if (texture == nullptr) texture = raster_->MakeTexture(LevelAt(picture, index).image);
    return texture.get();
}

std::vector<PixelRect> Painter::Draw(Scene& scene) {
    const Letterbox fitted = Letterbox::Fit(scene.screenSize, frame_.width, frame_.height);
    // The screen laid out anew moves every pixel.
    if (fitted.scale != letterbox_.scale || !(fitted.offset == letterbox_.offset)) whole_ = true;
    letterbox_ = fitted;
    int pictureSize = kPictureSize;
    while (pictureSize < kLargestPictureSize && static_cast<float>(pictureSize) < kPictureSize * fitted.scale) {
        pictureSize *= 2;
    }
    if (pictureSize != pictureSize_) {
        ReleasePictures();
        pictureSize_ = pictureSize;
    }
    area_ = Intersection(letterbox_.Area(), {0, 0, frame_.width, frame_.height});
    if (picturesAhead_) DrawPicturesInView(scene);
    picturesAhead_ = false;
    const PixelRect whole{0, 0, frame_.width, frame_.height};
    recording_ = true;
    records_.records.clear();
    records_.parts.clear();
    keys_.clear();
    opaque_.clear();
    previous_ = nullptr;
    DrawScene(scene, whole);
    recording_ = false;
    redrawn_ = whole_ ? std::vector<PixelRect>{whole} : Damage(last_, records_, whole, kWholeRedrawShare);
    if (!redrawn_.empty()) {
        PixelRect around;
        for (const PixelRect& rect : redrawn_) around = Union(around, rect);
        GatherCovers(around);
        item_ = 0;
        DrawScene(scene, around);
    }
    last_.records.swap(records_.records);
    last_.parts.swap(records_.parts);
    lastKeys_.swap(keys_);
    lastOpaque_.swap(opaque_);
    stones_.Sweep();
    sized_.EndFrame();
    texts_.EndFrame();
    whole_ = false;
    if (drawnPictures_) {
        for (auto& [name, picture] : pictures_) picture.drawn = {};
        drawnPictures_ = false;
    }
    return redrawn_;
}

// The first frame, and the first at a new picture size, needs every picture in view at once: they are drawn side
// by side rather than one by one as the walk meets them.
void Painter::DrawPicturesInView(Scene& scene) {
    std::vector<std::string_view> names;
    const auto gather = [&names](const Node& node, const auto& self) -> void {
        if (!node.activeInHierarchy() || node.destroyed()) return;
        for (const auto& owned : node.components()) {
            const std::string* name = nullptr;
            if (const auto* image = ComponentAs<const Image>(owned.get())) name = &image->sprite;
            if (const auto* sprite = ComponentAs<const SpriteRenderer>(owned.get())) name = &sprite->sprite;
            if (name != nullptr && HasPicture(*name)) names.push_back(*name);
        }
        for (const auto& child : node.children()) self(*child, self);
    };
    gather(scene.root(), gather);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<Picture> drawn(names.size());
    SideBySide(names.size(), [&](std::size_t i) { drawn[i] = engine::DrawPicture(names[i], pictureSize_); });
    for (std::size_t i = 0; i < names.size(); ++i) AddPicture(names[i], std::move(drawn[i]));
}

void Painter::DrawScene(Scene& scene, const PixelRect& bound) {
    bound_ = bound;
    clip_ = bound;
    SetClip(nullptr);
    // The bars here; the screen itself is painted over whole by the world pass, within the same drawable.
    BeginItem(this);
    const Tint black{0, 0, 0, 255};
    FillRect({0, 0, frame_.width, area_.y}, black);
    FillRect({0, area_.y + area_.height, frame_.width, frame_.height - area_.y - area_.height}, black);
    FillRect({0, area_.y, area_.x, area_.height}, black);
    FillRect({area_.x + area_.width, area_.y, frame_.width - area_.x - area_.width, area_.height}, black);
    clip_ = Intersection(area_, bound);
    SetClip(nullptr);

    // The scene stands still between the walks of one frame: the drawables found by the first serve the others.
    if (recording_) {
        items_.clear();
        Collect(scene.root(), nullptr);
        canvases_ = CanvasesInDrawOrder(scene);
    }
    DrawWorld(scene);
    for (const Canvas* canvas : canvases_) DrawCanvas(canvas->node());
    DrawOverlay(scene);
    Flush();
}

bool Painter::BeginItem(const void* owner) {
    if (recording_) {
        records_.records.push_back(
            {owner, {}, Mix(Bits(previous_), 0), static_cast<std::uint32_t>(records_.parts.size()), 0});
        keys_.push_back(0);
        opaque_.emplace_back();
        previous_ = owner;
        return true;
    }
    return item_ < records_.records.size() && Redrawn(records_.records[item_++].bounds);
}

bool Painter::Replayed(std::uint64_t key) {
    const std::size_t index = records_.records.size() - 1;
    keys_.back() = key;
    if (key == 0 || whole_ || index >= last_.records.size() || lastKeys_[index] != key) return false;
    const DrawRecord& was = last_.records[index];
    DrawRecord& now = records_.records.back();
    if (was.owner != now.owner) return false;
    const auto first = last_.parts.begin() + was.firstPart;
    records_.parts.insert(records_.parts.end(), first, first + was.parts);
    now = {was.owner, was.bounds, was.digest, now.firstPart, was.parts};
    opaque_.back() = lastOpaque_[index];
    return true;
}

bool Painter::Noted(const PixelRect& bounds, std::uint64_t digest) {
    if (!recording_) return false;
    NotePart(bounds);
    NoteDigest(bounds, digest);
    return true;
}

void Painter::NoteDigest(const PixelRect& bounds, std::uint64_t digest) {
    DrawRecord& record = records_.records.back();
    // Where it lands and what clips it decide its pixels as much as what it draws.
    record.digest = Mix(Mix(Mix(record.digest, digest), Bits(bounds)), Bits(drawClip_));
}

// A part that adds nothing to the last one's area once joined to it is joined, so a disc's rim and face are one.
void Painter::NotePart(const PixelRect& bounds) {
    const PixelRect kept = Intersection(bounds, drawClip_);
    if (Empty(kept)) return;
    DrawRecord& record = records_.records.back();
    record.bounds = Union(record.bounds, kept);
    if (record.parts > 0) {
        PixelRect& last = records_.parts.back();
        const PixelRect joined = Union(last, kept);
        const auto area = [](const PixelRect& r) { return static_cast<long long>(r.width) * r.height; };
        if (area(joined) <= area(last) + area(kept)) {
            last = joined;
            return;
        }
    }
    records_.parts.push_back(kept);
    ++record.parts;
}

void Painter::NoteOpaque(const PixelRect& rect) {
    const PixelRect kept = Intersection(rect, drawClip_);
    // Hiding a small part of what lies under it saves less than looking for it costs.
    if (static_cast<long long>(kept.width) * kept.height < kLeastCover) return;
    PixelRect& opaque = opaque_.back();
    if (static_cast<long long>(kept.width) * kept.height > static_cast<long long>(opaque.width) * opaque.height) {
        opaque = kept;
    }
}

void Painter::GatherCovers(const PixelRect& around) {
    covers_.clear();
    coverStart_.assign(1, 0);
    within_.clear();
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const PixelRect kept = Intersection(opaque_[i], around);
        if (!Empty(kept)) within_.push_back({i, kept});
    }
    for (const PixelRect& rect : redrawn_) {
        for (const Cover& cover : within_) {
            const PixelRect kept = Intersection(cover.rect, rect);
            if (!Empty(kept)) covers_.push_back({cover.item, kept});
        }
        coverStart_.push_back(covers_.size());
    }
}

const PixelRect* Painter::CoverOf(std::size_t rect, const PixelRect& part) const {
    const PixelRect* best = nullptr;
    long long most = 0;
    // Drawing the drawable of record item_ - 1: only those after it lie over it, last in the list.
    for (std::size_t i = coverStart_[rect + 1]; i-- > coverStart_[rect] && covers_[i].item >= item_;) {
        const PixelRect hidden = Intersection(covers_[i].rect, part);
        const long long area = static_cast<long long>(hidden.width) * hidden.height;
        if (area > most) most = area, best = &covers_[i].rect;
    }
    // Drawing round a cover means up to four calls for one: worth it once the cover holds a quarter of the part.
    return 4 * most >= static_cast<long long>(part.width) * part.height && most > 0 ? best : nullptr;
}

bool Painter::Redrawn(const PixelRect& bounds) const {
    bool touched = false;
    EachClip(bounds, [&](const PixelRect&) { touched = true; });
    return touched;
}

template <class Drawing>
void Painter::EachClip(const PixelRect& bounds, const Drawing& draw) const {
    const PixelRect within = Intersection(bounds, drawClip_);
    if (Empty(within)) return;
    // In bands top to bottom: those ending above the bounds are passed over at once.
    const auto first = std::partition_point(redrawn_.begin(), redrawn_.end(),
                                            [&](const PixelRect& r) { return r.y + r.height <= within.y; });
    const auto end = std::find_if(first, redrawn_.end(),
                                  [&](const PixelRect& r) { return r.y >= within.y + within.height; });
    // Rects that together cover all of the bounds they touch are drawn into as one: a small primitive often
    // straddles the rects of its own tiles.
    // What a later drawable paints over whole is not drawn there: all of a part, or the part round it.
    PixelRect box;
    long long covered = 0;
    int touched = 0;
    bool hidden = false;
    const auto index = [&](auto it) { return static_cast<std::size_t>(it - redrawn_.begin()); };
    for (auto it = first; it != end; ++it) {
        const PixelRect part = Intersection(*it, within);
        if (Empty(part)) continue;
        if (const PixelRect* cover = CoverOf(index(it), part)) {
            hidden = true;
            if (Intersection(*cover, part) == part) continue;
        }
        box = Union(box, part);
        covered += static_cast<long long>(part.width) * part.height;
        ++touched;
    }
    if (touched == 0) return;
    if (!hidden && (touched == 1 || covered == static_cast<long long>(box.width) * box.height)) {
        draw(box);
        return;
    }
    for (auto it = first; it != end; ++it) {
        const PixelRect part = Intersection(*it, within);
        if (Empty(part)) continue;
        const PixelRect clip = Intersection(*it, drawClip_);
        const PixelRect* cover = CoverOf(index(it), part);
        if (cover == nullptr) {
            draw(clip);
            continue;
        }
        if (Intersection(*cover, part) == part) continue;
        // The bands above and below the cover, then what lies beside it.
        const PixelRect hole = Intersection(*cover, clip);
        const int holeBottom = hole.y + hole.height, clipRight = clip.x + clip.width;
        const PixelRect pieces[4] = {{clip.x, clip.y, clip.width, hole.y - clip.y},
                                     {clip.x, holeBottom, clip.width, clip.y + clip.height - holeBottom},
                                     {clip.x, hole.y, hole.x - clip.x, hole.height},
                                     {hole.x + hole.width, hole.y, clipRight - hole.x - hole.width, hole.height}};
        for (const PixelRect& piece : pieces) {
            if (!Empty(Intersection(piece, within))) draw(piece);
        }
    }
}

// The world's drawables, each with its node's matrix worked out on the way down; a canvas's tree is the UI pass's.
void Painter::Collect(const Node& node, const Mat4* parentWorld) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    const Mat4 world = parentWorld != nullptr ? *parentWorld * node.LocalMatrix() : node.LocalMatrix();
    const std::size_t before = items_.size();
    for (const auto& owned : node.components()) {
        const Component* c = owned.get();
        const ComponentKind kind = c->kind();
        if (kind == ComponentKind::Canvas) {
            items_.resize(before);
            return;
        }
        if (!c->enabled) continue;
        if (kind == ComponentKind::Mesh || kind == ComponentKind::Sprite || kind == ComponentKind::Particles ||
            kind == ComponentKind::Trail) {
            items_.push_back({0, c, world});
        }
    }
    for (const auto& child : node.children()) Collect(*child, &world);
}

void Painter::SetClip(const PixelRect* rect) {
    drawClip_ = rect != nullptr ? Intersection(clip_, *rect) : clip_;
    raster_->SetClip(drawClip_);
}

void Painter::FillConvex(const Vec2* points, std::size_t count, Tint color, bool smooth) {
    if (count < 3 || color.a == 0) return;
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    float left = top, right = bottom;
    std::uint64_t digest = Mix(ColorBits(color), smooth);
    for (std::size_t i = 0; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        digest = Mix(digest, PairBits(points[i].x, points[i].y));
    }
    const PixelRect around = Around(left, top, right, bottom);
    if (recording_ && color.a == 255 && (right - left) * (bottom - top) >= kLeastCover) {
        NoteOpaque(SolidInside(points, count));
    }
    if (Noted(around, digest) || !Redrawn(around)) return;
    Flush();
    EachClip(around, [&](const PixelRect& clip) { engine::FillConvex(Target(clip), points, count, color, smooth, convex_); });
}

// Straight into the frame: SDL's own fill streams past the cache, several times slower for rows like these.
void Painter::FillRect(const PixelRect& rect, Tint color) {
    if (rect.width <= 0 || rect.height <= 0 || color.a == 0) return;
    if (recording_ && color.a == 255) NoteOpaque(rect);
    if (Noted(rect, ColorBits(color))) return;
    Flush();
    EachClip(rect, [&](const PixelRect& clip) { Fill(Target(clip), rect, color); });
}

void Painter::Flush() {
    raster_->Flush();
}

void Painter::FillVerticalGradient(const PixelRect& rect, Color top, Color bottom) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (recording_ && ToTint(top).a == 255 && ToTint(bottom).a == 255) NoteOpaque(rect);
    if (Noted(rect, Mix(ColorBits(ToTint(top)), ColorBits(ToTint(bottom))))) return;
    Flush();
    // One fill per run of rows that round to the same colour: cheaper than shading triangles per pixel.
    EachClip(rect, [&](const PixelRect& clip) {
        const PixelTarget target = Target(clip);
        const int first = std::max(rect.y, clip.y), end = std::min(rect.y + rect.height, clip.y + clip.height);
        int runStart = first;
        Tint runColor{};
        for (int row = first; row <= end; ++row) {
            Tint c{};
            if (row < end) {
                const float t = (static_cast<float>(row - rect.y) + 0.5f) / static_cast<float>(rect.height);
                c = ToTint(Lerp(top, bottom, t));
            }
            if (row == first) runColor = c;
            if (row == end || !SameColor(c, runColor)) {
                Fill(target, {rect.x, runStart, rect.width, row - runStart}, runColor);
                runStart = row;
                runColor = c;
            }
        }
    });
}

void Painter::DrawPixels(const PixelImage& image, int x, int y, Tint tint) {
    Flush();
    EachClip({x, y, image.width, image.height},
             [&](const PixelRect& clip) { Composite(Target(clip), x, y, image, tint); });
}

void Painter::DrawResampled(const PixelImage& image, const PixelRect& rect, Tint tint, int sourceBorder, int destBorder) {
    Flush();
    EachClip(rect, [&](const PixelRect& clip) {
        CompositeResampled(Target(clip), rect, image, tint, sourceBorder, destBorder);
    });
}

void Painter::DrawPicture(PictureEntry& picture, const PixelRect& rect, Tint tint) {
    if (rect.width <= 0 || rect.height <= 0 || tint.a == 0) return;
    if (recording_) sized_.See(&picture, rect.width, rect.height, tint);
    if (Noted(rect, Mix(Bits(&picture), ColorBits(tint)))) return;
    if (picture.solid) {
        FillRect(rect, tint);
        return;
    }
    if (picture.levels.empty()) return;
    if (!Redrawn(rect)) return;
    // Far larger than the screen (a huge zoom): the raster scales straight into the frame instead of a resampled copy.
    const auto pixels = static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
    if (pixels > static_cast<std::size_t>(4 * frame_.width) * static_cast<std::size_t>(frame_.height)) {
        RasterTexture* texture = TextureFor(picture, static_cast<float>(std::max(rect.width, rect.height)));
        if (texture == nullptr) return;
        RasterInClips(rect, [&] { raster_->DrawScaled(*texture, rect, tint); });
        return;
    }
    const PictureFit fit = FitFor(picture.levels, rect.width, rect.height);
    const PictureLevel& level = LevelAt(picture, fit.level);
    const SizedCopy copy = sized_.Get(&picture, picture.levels, rect.width, rect.height, tint);
    if (copy.image == nullptr) {
        DrawResampled(level.image, rect, tint, fit.sourceBorder, fit.destBorder);
        return;
    }
    DrawPixels(*copy.image, rect.x, rect.y, copy.tinted ? Tint{} : tint);
}

void Painter::DrawPictureQuad(PictureEntry& picture, const Vec2 (&q)[4], Tint tint) {
    if (tint.a == 0) return;
    constexpr float kLevel = 0.01f;
    const bool upright = std::abs(q[0].y - q[1].y) < kLevel && std::abs(q[3].y - q[2].y) < kLevel &&
                         std::abs(q[0].x - q[3].x) < kLevel && std::abs(q[1].x - q[2].x) < kLevel && q[0].x < q[1].x &&
                         q[0].y < q[3].y;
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
    RasterTexture* texture = picture.solid ? nullptr : TextureFor(picture, across);
    if (texture == nullptr && !picture.solid) return;
    static constexpr float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) vertices_.push_back({{q[i].x, q[i].y}, tint, {u[i], v[i]}});
    indices_.assign({0, 1, 2, 0, 2, 3});
    DrawGeometry(texture, vertices_, indices_);
}

namespace {

// The pixels the triangles `from` ... `to` of the indices may touch.
PixelRect AroundTriangles(const std::vector<RasterVertex>& vertices, std::vector<int>::const_iterator from,
                          std::vector<int>::const_iterator to) {
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (auto v = from; v != to; ++v) {
        const Vec2 p = vertices[static_cast<std::size_t>(*v)].position;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return Around(left, top, right, bottom);
}

// A ribbon's quads, six indices each, the last maybe fewer.
template <class EachQuad>
void Quads(const std::vector<int>& indices, const EachQuad& each) {
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        each(indices.begin() + static_cast<std::ptrdiff_t>(i),
             indices.begin() + static_cast<std::ptrdiff_t>(std::min(i + 6, indices.size())));
    }
}

}  // namespace

bool Painter::NotedGeometry(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                            const std::vector<int>& indices, PixelRect& bounds) {
    bounds = AroundTriangles(vertices, indices.begin(), indices.end());
    if (!recording_) return false;
    std::uint64_t digest = Bits(texture);
    for (const RasterVertex& v : vertices) {
        digest = Mix(Mix(Mix(digest, PairBits(v.position.x, v.position.y)), ColorBits(v.color)),
                     PairBits(v.uv.x, v.uv.y));
    }
    for (const int i : indices) digest = Mix(digest, static_cast<std::uint32_t>(i));
    NoteDigest(bounds, digest);
    // A long ribbon touches little of its bounds: its parts are its quads.
    Quads(indices, [&](auto from, auto to) { NotePart(AroundTriangles(vertices, from, to)); });
    return true;
}

void Painter::DrawGeometry(RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                           const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    PixelRect bounds;
    if (NotedGeometry(texture, vertices, indices, bounds)) return;
    RasterInClips(bounds, [&] { raster_->DrawTriangles(texture, vertices, indices); });
}

// Our own fill, quad by quad into the rects each touches: SDL's software renderer blends each triangle through a
// copy of the rect around it.
void Painter::FillShaded(const std::vector<RasterVertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    PixelRect bounds;
    if (NotedGeometry(nullptr, vertices, indices, bounds) || !Redrawn(bounds)) return;
    Flush();
    Quads(indices, [&](auto from, auto to) {
        EachClip(AroundTriangles(vertices, from, to), [&](const PixelRect& clip) {
            FillShadedTriangles(Target(clip), vertices, &*from, static_cast<std::size_t>(to - from));
        });
    });
}

// Each call into the raster costs far more than its pixels here: it draws once into the rect around the redrawn
// rects it touches, and what it drew between them is put back as it was.
template <class Submit>
void Painter::RasterInClips(const PixelRect& bounds, const Submit& submit) {
    PixelRect box;
    int touched = 0;
    EachClip(bounds, [&](const PixelRect& clip) {
        box = Union(box, Intersection(clip, bounds));
        ++touched;
    });
    if (touched == 0) return;
    if (touched > 1) {
        Flush();
        kept_.resize(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height));
        CopyRect(box, box, true);
    }
    raster_->SetClip(box);
    submit();
    raster_->SetClip(drawClip_);
    if (touched == 1) return;
    Flush();
    EachClip(bounds, [&](const PixelRect& clip) { CopyRect(Intersection(clip, box), box, true); });
    CopyRect(box, box, false);
}

void Painter::CopyRect(const PixelRect& rect, const PixelRect& box, bool intoKept) {
    for (int row = rect.y; row < rect.y + rect.height; ++row) {
        std::uint32_t* frame = frame_.pixels + static_cast<std::ptrdiff_t>(row) * frame_.stride + rect.x;
        std::uint32_t* kept = kept_.data() + static_cast<std::ptrdiff_t>(row - box.y) * box.width + (rect.x - box.x);
        if (intoKept) {
            std::copy_n(frame, rect.width, kept);
        } else {
            std::copy_n(kept, rect.width, frame);
        }
    }
}

}  // namespace engine
