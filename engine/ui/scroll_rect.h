#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

// Drags its content child vertically (or horizontally) inside its own rect, and keeps it within bounds.
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    float deceleration = 0.135f;  // fraction of the fling speed left after one second

    // Normalised position: 1 at the top (left), 0 at the bottom (right).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void LateUpdate(float dt) override;
    void ReportActivity(Activity& activity) const override;

private:
    friend class UiEvents;
    bool dragging_ = false;
    Vec2 lastPointer_;
    Vec2 velocity_;
};

}  // namespace engine
