/*
 * Scales an element along a curve, one frame at a time, in a sequence that both public bumps start
 * with their own curve and duration.
 */
#include "game/interface/animation_manager.h"

#include "engine/core/scene.h"

namespace game {

void AnimationManager::ButtonBump(engine::Node& element) {
    StartSequence(Bump(element, buttonBumpCurve, buttonBumpDuration));
}

void AnimationManager::ElementBump(engine::Node& element) {
    StartSequence(Bump(element, elementBumpCurve, elementBumpDuration));
}

engine::Sequence AnimationManager::Bump(engine::Node& element, const engine::AnimationCurve& curve, float duration) {
    element.localScale = {1, 1, 1};
    for (float t = 0; t < duration; t += scene().clock.deltaTime) {
        const float scale = curve.Evaluate(t / duration);
        element.localScale = {scale, scale, scale};
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches duration, so the curve's end value is not read; this restores
    // full size.
    element.localScale = {1, 1, 1};
}

}  // namespace game
