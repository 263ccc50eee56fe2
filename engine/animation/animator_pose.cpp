/*
 * Translates between animation tracks, poses and the floats on a node and its Graphic. Tracks are
 * expanded into channels, sampled into a Pose, and merged with Overlay; WritePose then stores the
 * result, while ReadPose goes the other way to capture a starting point for a fade. Channel
 * numbers double as indices into the values and the mask, so the code depends on the order of the
 * Channel enum.
 */
#include "engine/animation/animator_pose.h"

#include "engine/core/node.h"
#include "engine/graphics/graphic.h"

namespace engine {
namespace {

struct ChannelRange {
    Channel first;
    std::size_t count;
};

ChannelRange ChannelsOf(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::ScaleX: return {Channel::ScaleX, 1};
    case AnimatedProperty::ScaleY: return {Channel::ScaleY, 1};
    case AnimatedProperty::ScaleZ: return {Channel::ScaleZ, 1};
    // A span of three works because the scale axes are adjacent in Channel, in X, Y, Z order.
    case AnimatedProperty::Scale: return {Channel::ScaleX, 3};
    case AnimatedProperty::RotationX: return {Channel::RotationX, 1};
    case AnimatedProperty::RotationY: return {Channel::RotationY, 1};
    case AnimatedProperty::RotationZ: return {Channel::RotationZ, 1};
    case AnimatedProperty::PositionX: return {Channel::PositionX, 1};
    case AnimatedProperty::PositionY: return {Channel::PositionY, 1};
    case AnimatedProperty::PositionZ: return {Channel::PositionZ, 1};
    case AnimatedProperty::Alpha: return {Channel::Alpha, 1};
    case AnimatedProperty::ColorR: return {Channel::ColorR, 1};
    case AnimatedProperty::ColorG: return {Channel::ColorG, 1};
    case AnimatedProperty::ColorB: return {Channel::ColorB, 1};
    }
    // A value outside the enum gives an empty range, so callers' loops do nothing with it.
    return {Channel::ScaleX, 0};
}

std::size_t Index(Channel channel) { return static_cast<std::size_t>(channel); }

// Const or not, as the node and graphic are; null for a colour channel without a Graphic.
template <class N, class G>
auto* Field(N& node, G* graphic, Channel channel) {
    switch (channel) {
    case Channel::ScaleX: return &node.localScale.x;
    case Channel::ScaleY: return &node.localScale.y;
    case Channel::ScaleZ: return &node.localScale.z;
    case Channel::RotationX: return &node.localEulerAngles.x;
    case Channel::RotationY: return &node.localEulerAngles.y;
    case Channel::RotationZ: return &node.localEulerAngles.z;
    case Channel::PositionX: return &node.localPosition.x;
    case Channel::PositionY: return &node.localPosition.y;
    case Channel::PositionZ: return &node.localPosition.z;
    default: break;
    }
    // The cast gives this return the same pointer type as the others, const or not, which the
    // deduced return type requires.
    if (graphic == nullptr) return static_cast<decltype(&graphic->color.r)>(nullptr);
    switch (channel) {
    case Channel::ColorR: return &graphic->color.r;
    case Channel::ColorG: return &graphic->color.g;
    case Channel::ColorB: return &graphic->color.b;
    default: return &graphic->color.a;
    }
}

// Positions alone are relative. ReadPose subtracts this value and WritePose adds it back: with a
// rest x of 100, a node at 130 reads as 30 and is written as 130 again.
float RestOf(Vec3 restPosition, Channel channel) {
    switch (channel) {
    case Channel::PositionX: return restPosition.x;
    case Channel::PositionY: return restPosition.y;
    case Channel::PositionZ: return restPosition.z;
    default: return 0;
    }
}

bool AnyColour(const ChannelMask& mask) {
    // Scans to the end because the colour channels and Alpha come last in Channel; a channel added
    // after them would count as colour too. A false result spares the callers the Graphic lookup.
    for (std::size_t i = Index(Channel::ColorR); i < kChannelCount; ++i) {
        if (mask[i]) return true;
    }
    return false;
}

}  // namespace

void Pose::Set(Channel channel, float value) {
    values[Index(channel)] = value;
    animated.set(Index(channel));
}

ChannelMask AnimatedChannels(const AnimatorState& state) {
    ChannelMask mask;
    for (const AnimationTrack& track : state.tracks) {
        const ChannelRange range = ChannelsOf(track.property);
        for (std::size_t i = 0; i < range.count; ++i) mask.set(Index(range.first) + i);
    }
    return mask;
}

Pose SamplePose(const AnimatorState& state, float position) {
    Pose pose;
    for (const AnimationTrack& track : state.tracks) {
        const ChannelRange range = ChannelsOf(track.property);
        // The curve is evaluated once and its value given to the track's whole range. A later
        // track on the same channel overwrites it.
        const float value = track.curve.Evaluate(position);
        for (std::size_t i = 0; i < range.count; ++i) pose.Set(static_cast<Channel>(Index(range.first) + i), value);
    }
    return pose;
}

Pose ReadPose(const Node& node, Vec3 restPosition, ChannelMask mask) {
    const Graphic* graphic = AnyColour(mask) ? node.GetComponent<Graphic>() : nullptr;
    Pose pose;
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        if (!mask[i]) continue;
        const auto channel = static_cast<Channel>(i);
        const float* field = Field(node, graphic, channel);
        // Without a Graphic a colour channel reads 1, so a fade still has a defined start value.
        pose.Set(channel, field != nullptr ? *field - RestOf(restPosition, channel) : 1.0f);
    }
    return pose;
}

void Overlay(Pose& base, const Pose& over) {
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        if (over.animated[i]) base.values[i] = over.values[i];
    }
    // Channels absent from over keep their value and flag in base, so lower layers show through.
    base.animated |= over.animated;
}

void WritePose(Node& node, Vec3 restPosition, const Pose& pose) {
    Graphic* graphic = AnyColour(pose.animated) ? node.GetComponent<Graphic>() : nullptr;
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        if (!pose.animated[i]) continue;
        const auto channel = static_cast<Channel>(i);
        // A colour channel on a node without a Graphic has no field and is skipped.
        if (float* field = Field(node, graphic, channel)) *field = RestOf(restPosition, channel) + pose.values[i];
    }
}

}  // namespace engine
