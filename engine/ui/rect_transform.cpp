/*
 * Works out UI rectangles by climbing the parents. CanvasRect lays a node out inside its parent's
 * unscaled rect, and DrawnRect then applies the scales of the whole chain.
 */
#include "engine/ui/rect_transform.h"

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
    Rect parent{0, 0, scene().screenSize.x, scene().screenSize.y};
    // A parent without a RectTransform ends the climb, and the node is laid out against the whole
    // screen.
    if (const RectTransform* p = ParentRect(node())) parent = p->CanvasRect();
    const Vec2 min{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 max{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -100 give a width of 700; equal
    // anchors leave just sizeDelta.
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
    // Each ancestor scales about its own pivot: map the corners through the chain, innermost first.
    Rect r = CanvasRect();
    const Node* n = &node();
    while (n != nullptr) {
        const RectTransform* rt = n->GetComponent<RectTransform>();
        if (rt == nullptr) break;
        const Rect own = rt->CanvasRect();
        const Vec2 pivotPoint{own.x + rt->pivot.x * own.width, own.y + rt->pivot.y * own.height};
        const Vec2 s{n->localScale.x, n->localScale.y};
        // Scaling by 2 about a pivot at 50 turns a span from 0 to 100 into one from -50 to 150.
        r = {pivotPoint.x + (r.x - pivotPoint.x) * s.x, pivotPoint.y + (r.y - pivotPoint.y) * s.y, r.width * s.x,
             r.height * s.y};
        n = n->parent();
    }
    return r;
}

}  // namespace engine
