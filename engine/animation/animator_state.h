#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"

namespace engine {

enum class AnimatedProperty {
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,  // all three axes
    RotationX,  // local Euler angles, degrees
    RotationY,
    RotationZ,
    PositionX,  // an offset from where the node stood when its animator woke
    PositionY,
    PositionZ,
    Alpha,  // of the node's Graphic colour
    ColorR,
    ColorG,
    ColorB,
};

// One property over the state's normalised time [0, 1].
struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Scale;
    AnimationCurve curve;
};

struct AnimationEvent {
    float normalizedTime = 0;
    std::string name;
};

// A state of zero duration shows its end at once and ends, looping or not.
struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;  // a later track wins over an earlier one for the same axis
    std::vector<AnimationEvent> events;
};

// Shared by every animator that plays these states.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;

    const AnimatorState* FindState(std::string_view stateName) const {
        for (const AnimatorState& state : states) {
            if (state.name == stateName) return &state;
        }
        return nullptr;
    }
};

}  // namespace engine
