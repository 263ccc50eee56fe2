#pragma once

#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/single_instance.h"

namespace engine {
class Animator;
}

namespace game {

// Two scale bumps any screen gives its buttons and counters. Bumps are never cancelled: two on one element run
// side by side and the later write of each frame wins. With less motion a bump is a fade: the element dims as far
// as it would have swelled and comes back, at its own size, in the same time.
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
    engine::Sequence Fade(engine::Node& element, const engine::AnimationCurve& curve, float duration);
};

// Plays a bump state of an animator, or with less motion an element's fade in its place.
void PlayBump(engine::Animator& animator, const std::string& state);

}  // namespace game
