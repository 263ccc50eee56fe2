#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "engine/animation/animator_state.h"
#include "engine/core/math.h"

namespace engine {

class Node;

// The single floats an animator writes; a Scale track fans out to the three scale axes.
enum class Channel {
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationX,
    RotationY,
    RotationZ,
    PositionX,
    PositionY,
    PositionZ,
    ColorR,
    ColorG,
    ColorB,
    Alpha,
};
inline constexpr std::size_t kChannelCount = 13;
using ChannelMask = std::bitset<kChannelCount>;

// Values for the channels in `animated`; positions are offsets from the animator's rest position.
struct Pose {
    std::array<float, kChannelCount> values{};
    ChannelMask animated;

    void Set(Channel channel, float value);
};

ChannelMask AnimatedChannels(const AnimatorState& state);
// The state's tracks at a normalised position in [0, 1].
Pose SamplePose(const AnimatorState& state, float position);
// What the node shows now on the masked channels; colour channels read white without a Graphic.
Pose ReadPose(const Node& node, Vec3 restPosition, ChannelMask mask);
// `over` wins where both animate a channel.
void Overlay(Pose& base, const Pose& over);
// Writes only the animated channels; colour channels need a Graphic on the node.
void WritePose(Node& node, Vec3 restPosition, const Pose& pose);

}  // namespace engine
