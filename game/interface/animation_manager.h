#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/single_instance.h"

namespace game {

// Two scale bumps any screen gives its buttons and counters. Bumps are never cancelled: two on one element run
// side by side and the later write of each frame wins.
class AnimationManager : public engine::SingleInstance<AnimationManager> {
public:
    // Normalised time to scale factor.
    engine::AnimationCurve buttonBumpCurve;
    float buttonBumpDuration = 0;
    engine::AnimationCurve elementBumpCurve;
    float elementBumpDuration = 0;

    void Awake() override { RegisterInstance(); }

    void ButtonBump(engine::Node& element);
    void ElementBump(engine::Node& element);

private:
    engine::Sequence Bump(engine::Node& element, const engine::AnimationCurve& curve, float duration);
};

}  // namespace game
