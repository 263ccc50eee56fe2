#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

// Lets the pointer drag its content child inside its own rect (the view) along the enabled axes. The content
// never leaves a gap at either end; content smaller than the view sits at its start (top, or left). On release
// the content coasts on, slowing down by `deceleration`. Content outside the view takes no presses; draw it clipped.
class ScrollRect final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::ScrollRect;
    ComponentKind kind() const override { return kKind; }
    RectTransform* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    float deceleration = 0.135f;  // fraction of the fling speed left after one second

    // 1 with the content's top at the view's top, 0 with its bottom at the view's bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // 0 with the content's left edge at the view's left, 1 with its right edge at the view's right.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    // Moves the content so that a rect of it, as drawn, stands inside the view on the enabled axes (as far as the
    // content's ends allow): the keys' focus goes to a button scrolled out of view.
    void ScrollIntoView(const Rect& drawn);

    Vec2 velocity() const { return velocity_; }  // of the content, in its parent's units per second

    void LateUpdate(float dt) override;
    void OnDisable() override;
    void ReportActivity(Activity& activity) const override;

private:
    friend class UiEvents;
    void BeginDrag(Vec2 pointer);
    void DragTo(Vec2 pointer, float dt);
    void EndDrag() { dragging_ = false; }
    // Moves the content back within bounds on the enabled axes; returns how far it moved.
    Vec2 Clamp();

    bool dragging_ = false;
    Vec2 lastPointer_;
    Vec2 velocity_;
};

}  // namespace engine
