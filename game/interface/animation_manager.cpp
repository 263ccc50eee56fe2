#include "game/interface/animation_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "game/profile/desktop_settings.h"

namespace game {
namespace {

// A bump that swells by a tenth dims a quarter instead; none dims more than half.
constexpr float kDimPerSwell = 2.5f;
constexpr float kMostDim = 0.5f;

}  // namespace

void AnimationManager::ButtonBump(engine::Node& element) {
    StartSequence(LessMotion() ? Fade(element, buttonBumpCurve, buttonBumpDuration)
                               : Bump(element, buttonBumpCurve, buttonBumpDuration));
}

void AnimationManager::ElementBump(engine::Node& element) {
    StartSequence(LessMotion() ? Fade(element, elementBumpCurve, elementBumpDuration)
                               : Bump(element, elementBumpCurve, elementBumpDuration));
}

engine::Sequence AnimationManager::Bump(engine::Node& element, const engine::AnimationCurve& curve, float duration) {
    element.localScale = {1, 1, 1};
    for (float t = 0; t < duration; t += scene().clock.deltaTime) {
        const float s = curve.Evaluate(t / duration);
        element.localScale = {s, s, 1};
        co_await engine::NextFrame();
    }
    element.localScale = {1, 1, 1};
}

// The fade dims the element through a canvas group of its own, made the first time, so what it holds keeps its
// colours.
engine::Sequence AnimationManager::Fade(engine::Node& element, const engine::AnimationCurve& curve, float duration) {
    auto* group = element.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = &element.AddComponent<engine::CanvasGroup>();
    for (float t = 0; t < duration; t += scene().clock.deltaTime) {
        const float swell = std::abs(curve.Evaluate(t / duration) - 1);
        group->alpha = 1 - std::min(swell * kDimPerSwell, kMostDim);
        co_await engine::NextFrame();
    }
    group->alpha = 1;
}

void PlayBump(engine::Animator& animator, const std::string& state) {
    if (LessMotion() && AnimationManager::instance != nullptr) {
        AnimationManager::instance->ElementBump(animator.node());
    } else {
        animator.Play(state, 0, 0);
    }
}

}  // namespace game
