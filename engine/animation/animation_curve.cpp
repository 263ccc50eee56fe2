/*
 * Keeps keyframes in time order and evaluates the cubic between the two keys around a requested
 * time. The constructor sorts and AddKey inserts at the right place, so Evaluate can find its
 * segment by binary search. The static factories merely choose keys and tangents for that
 * constructor.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

bool EarlierThan(float time, const Keyframe& key) { return time < key.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two points at the same time have no slope to divide out, so the tangents become 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key.time, EarlierThan), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as negations so that NaN lands on the first key rather than past the last.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;

    // The returns above leave time strictly inside the keys, so both neighbours exist and d is
    // above 0 even where keys share a time. Keys at 0 and 2 with time 0.5 give s = 0.25.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, EarlierThan);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *std::prev(next);
    const float d = k1.time - k0.time;
    const float s = (time - k0.time) / d;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent;
}

}  // namespace engine
