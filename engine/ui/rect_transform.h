#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Places a UI node inside its parent's rect, in canvas units, y up. The node's localPosition adds to
// anchoredPosition (animations offset through it) and its localScale scales about the pivot.
class RectTransform final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    ComponentKind kind() const override { return kKind; }
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // The rect in canvas units before scale.
    Rect CanvasRect() const;
    // Scale of the node and its UI ancestors.
    Vec2 CanvasScale() const;
    // The rect as drawn and hit: CanvasRect scaled about the pivot by the accumulated scale.
    Rect DrawnRect() const;

private:
    // The rect in canvas units before scale, within its parent's.
    Rect Within(const Rect& parent) const;
};

}  // namespace engine
