#pragma once

#include <vector>

namespace engine {

// Tangents are slopes in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A cubic Hermite curve through its keys, flat before the first key and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorted by time here; keys of equal time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value);
    // A straight line between the two points: both tangents are the slope.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Starts and stops with zero slope.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // After any keys of the same time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }

    // 0 with no keys; the first or last value outside the keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
