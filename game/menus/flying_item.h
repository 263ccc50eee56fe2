#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// A picture flying across the menu from one canvas point to another on a shallow arc, easing in and out; on
// arrival it tells its receiver and goes. It lives under a container node, so clearing the container drops it.
class FlyingItem : public engine::Component {
public:
    engine::Vec2 from;  // canvas points
    engine::Vec2 to;
    float duration = 0;
    float arcHeight = 0;  // canvas units above the straight line, halfway
    std::function<void()> onArrival;

    void Start() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override { activity.RequestFrame(); }

private:
    void Place() const;
    float elapsed_ = 0;
};

}  // namespace game
