#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const RectTransform* ParentRect(const Node& node) {
    return node.parent() ? node.parent()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

Rect RectTransform::CanvasRect() const {
    const RectTransform* p = ParentRect(node());
    return Within(p != nullptr ? p->CanvasRect() : Rect{0, 0, scene().screenSize.x, scene().screenSize.y});
}

Rect RectTransform::Within(const Rect& parent) const {
    const Vec2 min{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 max{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vec2 size{max.x - min.x + sizeDelta.x, max.y - min.y + sizeDelta.y};
    const Vec2 reference{Lerp(min.x, max.x, pivot.x), Lerp(min.y, max.y, pivot.y)};
    const Vec2 offset{node().localPosition.x, node().localPosition.y};
    const Vec2 pivotPoint = reference + anchoredPosition + offset;
    return {pivotPoint.x - pivot.x * size.x, pivotPoint.y - pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::CanvasScale() const {
    Vec2 scale{node().localScale.x, node().localScale.y};
    if (const RectTransform* p = ParentRect(node())) scale = scale * p->CanvasScale();
    return scale;
}

Rect RectTransform::DrawnRect() const {
    // The chain of rects up to the first node without one, each worked out once from its parent's, outermost
    // first: the painter asks this of every image and text each frame.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* rt = this; rt != nullptr; rt = ParentRect(rt->node())) chain.push_back(rt);
    std::vector<Rect> own(chain.size());
    Rect parent{0, 0, scene().screenSize.x, scene().screenSize.y};
    for (std::size_t i = chain.size(); i-- > 0;) parent = own[i] = chain[i]->Within(parent);
    // Each ancestor scales about its own pivot: map the corners through the chain, innermost first.
    Rect r = own[0];
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const RectTransform& rt = *chain[i];
        const Vec2 pivotPoint{own[i].x + rt.pivot.x * own[i].width, own[i].y + rt.pivot.y * own[i].height};
        const Vec2 s{rt.node().localScale.x, rt.node().localScale.y};
        r = {pivotPoint.x + (r.x - pivotPoint.x) * s.x, pivotPoint.y + (r.y - pivotPoint.y) * s.y, r.width * s.x,
             r.height * s.y};
    }
    return r;
}

}  // namespace engine
