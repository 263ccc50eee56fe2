/*
 * Draws a canvas's node tree onto the frame. The walk goes down from the root, multiplying canvas
 * group alphas and narrowing clip_ at scroll views, and hands enabled images and texts to their
 * draw methods, which turn the node's rect into pixels through letterbox_. Later drawing depends
 * on clip_ and on the clip set from it, so whatever narrows either one puts it back before the
 * walk moves on.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Turns a negative width or height positive without moving the area covered: {10, 0, -4, 2}
// becomes {6, 0, 4, 2}. The size tests and edge arithmetic below count on this.
Rect Upright(Rect r) {
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    return r;
}

Tint Faded(Color c, float alpha) { return ToTint({c.r, c.g, c.b, c.a * alpha}); }

}  // namespace

// The walk applies the root's own group itself, so the starting alpha comes from the parent;
// starting from the root's would count a group of 0.5 on it twice, as 0.25.
void Painter::DrawCanvas(const Node& root) { DrawUiNode(root, root.parent() ? EffectiveAlpha(*root.parent()) : 1.0f); }

// Depth-first in child order, so later siblings draw on top; the alpha gathers the canvas groups on the way.
void Painter::DrawUiNode(const Node& node, float alpha) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    if (const auto* group = node.GetComponent<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0) return;
    for (const auto& owned : node.components()) {
        if (!owned->enabled) continue;
        const auto* image = ComponentAs<const Image>(owned.get());
        const auto* text = image != nullptr ? nullptr : ComponentAs<const Text>(owned.get());
        // BeginItem runs just for images and texts, and before any early return in the draw
        // methods, so a drawable that turns out to have nothing to show still takes its place.
        if ((image != nullptr || text != nullptr) && !BeginItem(owned.get())) continue;
        if (image != nullptr) {
            DrawImage(*image, alpha);
        } else if (text != nullptr) {
            DrawText(*text, alpha);
        }
    }
    // A scroll view shows its content only inside its own rect.
    const auto* scroll = node.GetComponent<ScrollRect>();
    const auto* rt = node.GetComponent<RectTransform>();
    // Kept on the call stack, so nested views each restore the clip they found. The node's own
    // image and text were drawn above, before the narrowing.
    const PixelRect outer = clip_;
    if (scroll != nullptr && rt != nullptr) {
        // A view outside the area drawn still walks its content: every drawable takes its place in the
        // frame's record in walk order, so skipping some would pair all later ones with the wrong record.
        clip_ = Intersection(clip_, letterbox_.ToPixels(Upright(rt->DrawnRect())));
        SetClip(nullptr);
    }
    for (const auto& child : node.children()) DrawUiNode(*child, alpha);
    if (!(clip_ == outer)) {
        clip_ = outer;
        SetClip(nullptr);
    }
}

void Painter::DrawImage(const Image& image, float alpha) {
    const auto* rt = image.node().GetComponent<RectTransform>();
    if (rt == nullptr) return;
    Rect r = Upright(rt->DrawnRect());
    PictureEntry& picture = PictureFor(image.sprite);
    if (image.preserveAspect) {
        // Pictures are square: the largest square centred in the rect.
        const float side = std::min(r.width, r.height);
        r = {r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side};
    }
    const PixelRect pixels = letterbox_.ToPixels(r);
    const Tint tint = Faded(image.color, alpha);
    const float fill = Clamp01(image.fillAmount);
    if (image.fillMethod == FillMethod::None || fill >= 1) {
        DrawPicture(picture, pixels, tint);
        return;
    }
    if (fill <= 0) return;
    if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
        // Cutting the drawn picture is the same as clipping it: the fill grows from the left, or from the bottom.
        PixelRect kept = pixels;
        if (image.fillMethod == FillMethod::Horizontal) {
            kept.width = PixelEdge(static_cast<float>(pixels.x) + static_cast<float>(pixels.width) * fill) - pixels.x;
        } else {
            // Pixel y grows downward, so the bottom edge stays and the top moves up: y 10, height
            // 100 and fill 0.25 give top 85 and height 25.
            const int top =
                PixelEdge(static_cast<float>(pixels.y + pixels.height) - static_cast<float>(pixels.height) * fill);
            kept = {pixels.x, top, pixels.width, pixels.y + pixels.height - top};
        }
        if (kept.width <= 0 || kept.height <= 0) return;
        SetClip(&kept);
        DrawPicture(picture, pixels, tint);
        SetClip(nullptr);
        return;
    }
    DrawRadial(picture, r, fill, tint);
}

// A pie from 12 o'clock, clockwise, its edge running along the rect.
void Painter::DrawRadial(PictureEntry& picture, Rect r, float fill, Tint tint) {
    const Vec2 topLeft = letterbox_.ToPixel({r.x, r.y + r.height});
    const Vec2 size{r.width * letterbox_.scale, r.height * letterbox_.scale};
    if (size.x <= 0 || size.y <= 0 || tint.a == 0) return;
    RasterTexture* texture = picture.solid ? nullptr : TextureFor(picture, std::max(size.x, size.y));
    if (texture == nullptr && !picture.solid) return;
    const Vec2 centre = topLeft + size * 0.5f;
    const float end = fill * 2 * kPi;
    // The angle from 12 o'clock to the top right corner: pi/4 for a square, more for a wide rect.
    // The other three corners follow by symmetry.
    const float corner = std::atan2(size.x, size.y);
    std::vector<float> angles{0};
    // Clockwise from the top right. In a square at fill 0.5, end is pi and the corners at pi/4 and
    // 3pi/4 join in; without them the outer edge would cut straight across the corners.
    for (const float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    const auto vertexAt = [&](Vec2 p) {
        return RasterVertex{{p.x, p.y}, tint, {(p.x - topLeft.x) / size.x, (p.y - topLeft.y) / size.y}};
    };
    vertices_.assign({vertexAt(centre)});
    indices_.clear();
    for (const float a : angles) {
        const Vec2 d{std::sin(a), -std::cos(a)};
        // The distance to the nearer of the side and the top or bottom line. A component close to
        // zero would divide by almost nothing, so that line gets 1e9 and loses the min.
        const float reach = std::min(std::abs(d.x) > 1e-6f ? size.x * 0.5f / std::abs(d.x) : 1e9f,
                                     std::abs(d.y) > 1e-6f ? size.y * 0.5f / std::abs(d.y) : 1e9f);
        vertices_.push_back(vertexAt(centre + d * reach));
        const int last = static_cast<int>(vertices_.size()) - 1;
        if (last >= 2) indices_.insert(indices_.end(), {0, last - 1, last});
    }
    DrawGeometry(texture, vertices_, indices_);
}

void Painter::DrawText(const Text& text, float alpha) {
    const auto* rt = text.node().GetComponent<RectTransform>();
    if (rt == nullptr || text.text.empty()) return;
    const Tint tint = Faded(text.color, alpha);
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * letterbox_.scale));
    if (pixelSize < 1 || tint.a == 0) return;
    // Laid out at the unscaled size; a scaled node stretches the finished picture, so a pop animation
    // neither opens new font sizes nor fills the cache.
    const int wrap = static_cast<int>(std::lround(rt->CanvasRect().width * letterbox_.scale));
    const int boxHeight = static_cast<int>(std::lround(rt->CanvasRect().height * letterbox_.scale));
    const FittedText fitted =
        FitText(texts_, {text.text, pixelSize, text.bold, std::max(wrap, 0), text.alignment}, boxHeight);
    const PixelImage* picture = fitted.picture;
    if (picture == nullptr) return;
    const Vec2 scale = rt->CanvasScale();
    const float width = static_cast<float>(picture->width) * std::abs(scale.x);
    const float height = static_cast<float>(picture->height) * std::abs(scale.y);
    const Rect r = Upright(rt->DrawnRect());
    const Vec2 topLeft = letterbox_.ToPixel({r.x, r.y + r.height});
    const Vec2 box{r.width * letterbox_.scale, r.height * letterbox_.scale};
    // Negative when the text is wider than its box: centred text then overhangs both sides
    // equally, and right-aligned text overhangs on the left.
    const float slack = box.x - width;
    const float left = topLeft.x + (text.alignment == TextAlign::Left    ? 0
                                    : text.alignment == TextAlign::Right ? slack
                                                                         : slack * 0.5f);
    const float top = topLeft.y + (box.y - height) * 0.5f;
    const int x0 = PixelEdge(left), y0 = PixelEdge(top);
    const int w = PixelEdge(left + width) - x0, h = PixelEdge(top + height) - y0;
    if (w <= 0 || h <= 0) return;
    // The key covers what shapes the pixels: text, fitted size, weight, alignment, wrap width and
    // tint; the place goes in as the rect. Anything new that changes the look has to be mixed in,
    // or a changed text would pass for the same one.
    std::uint64_t key = Mix(std::hash<std::string>{}(text.text), static_cast<std::uint32_t>(fitted.pixelSize));
    key = Mix(Mix(Mix(key, text.bold), static_cast<std::uint64_t>(text.alignment)), static_cast<std::uint32_t>(wrap));
    if (Noted({x0, y0, w, h}, Mix(key, ColorBits(tint))) || !Redrawn({x0, y0, w, h})) return;
    if (w == picture->width && h == picture->height) {
        DrawPixels(*picture, x0, y0, tint);
    } else {
        DrawResampled(*picture, {x0, y0, w, h}, tint);
    }
}

}  // namespace engine
