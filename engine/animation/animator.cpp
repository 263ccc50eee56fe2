/*
 * Drives layered animation states on one node. Play and CrossFade resolve a name through the
 * controller and hand the state to Enter, which resets the layer's clock. LateUpdate then moves
 * the layers' clocks on, calls the event handler, samples and blends the layers into one pose in
 * index order, and writes that pose to the node. ReportActivity asks for further frames while a
 * visible change is still to come.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/node.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// Requiring a positive duration here keeps a zero-length state out of the wrapping code, so it
// ends at 1 even when marked as looping.
bool Loops(const AnimatorState& state) { return state.loop && state.duration > 0; }

// Faded out or shrunk to nothing, on the node or above it: a loop there changes no pixel.
bool Shown(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (n->localScale.x == 0 || n->localScale.y == 0) return false;
    }
    return EffectiveAlpha(node) > 0;
}

float PositionIn(const AnimatorState& state, double time) {
    return static_cast<float>(Loops(state) ? time : std::min(time, 1.0));
}

}  // namespace

void Animator::Awake() { restPosition = node().localPosition; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    auto state = Find(stateName);
    // The layer is looked up only once the state is known, because LayerAt grows the list and an
    // unknown name must leave it unchanged.
    Layer* target = state ? LayerAt(layer) : nullptr;
    if (target != nullptr) Enter(*target, std::move(state), normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer) {
    // Written as a negation so that NaN, like zero or less, starts the state without a fade.
    if (!(duration > 0)) {
        Play(stateName, layer);
        return;
    }
    auto state = Find(stateName);
    Layer* target = state ? LayerAt(layer) : nullptr;
    if (target == nullptr) return;
    // The starting pose must be taken before Enter replaces the state, and the fade fields set
    // after it, since Enter clears them. Laying the last shown pose over the node's values lets a
    // fade begun in the middle of another start from the blended result.
    Pose from = ReadPose(node(), restPosition, AnimatedChannels(*state));
    Overlay(from, target->shown);
    Enter(*target, std::move(state), 0);
    target->fadeFrom = from;
    target->fadeDuration = duration;
}

std::string_view Animator::CurrentStateName(int layer) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr && found->state ? std::string_view(found->state->name) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr && found->state ? static_cast<float>(found->time) : 0.0f;
}

bool Animator::IsPlaying(int layer) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr && found->state && (Loops(*found->state) || found->time < 1);
}

void Animator::LateUpdate(float dt) {
    if (layers_.empty()) return;
    const double step = std::max(0.0, static_cast<double>(dt) * speed);
    std::vector<FiredEvent> fired;
    // Clocks advance and events are collected before any handler runs: a handler may call Play,
    // which can resize layers_ and would invalidate this loop's reference.
    for (Layer& layer : layers_) Advance(layer, step, fired);

    // A Play from an event handler shows in this frame, so it must not stand still in the next.
    evaluating_ = true;
    if (!fired.empty() && onEvent) {
        const auto handler = onEvent;  // the handler may replace onEvent
        for (const FiredEvent& event : fired) handler(event.name);
    }
    Pose pose;
    for (Layer& layer : layers_) {
        if (layer.state) Overlay(pose, Evaluate(layer));
    }
    evaluating_ = false;
    WritePose(node(), restPosition, pose);
}

void Animator::ReportActivity(Activity& activity) const {
    if (!enabled) return;
    for (const Layer& layer : layers_) {
        if (!layer.state || layer.state->tracks.empty()) continue;
        // A hidden loop asks for no frames, but a state that ends does so even while hidden, until
        // its time reaches 1.
        const bool running = Loops(*layer.state) ? Shown(node()) : layer.time < 1;
        const bool moving = speed > 0 && (running || layer.fadeDuration > 0);
        if (layer.fresh || moving) {
            activity.RequestFrame();
            return;
        }
    }
}

Animator::Layer* Animator::LayerAt(int index) {
    if (index < 0) return nullptr;
    if (layers_.size() <= static_cast<std::size_t>(index)) layers_.resize(static_cast<std::size_t>(index) + 1);
    return &layers_[static_cast<std::size_t>(index)];
}

const Animator::Layer* Animator::FindLayer(int index) const {
    if (index < 0 || layers_.size() <= static_cast<std::size_t>(index)) return nullptr;
    return &layers_[static_cast<std::size_t>(index)];
}

std::shared_ptr<const AnimatorState> Animator::Find(std::string_view stateName) const {
    const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
    if (state == nullptr) return nullptr;
    // Shares ownership of the whole controller while pointing at one state inside it, so replacing
    // the controller does not leave a layer with a dangling state.
    return std::shared_ptr<const AnimatorState>(controller, state);
}

void Animator::Enter(Layer& layer, std::shared_ptr<const AnimatorState> state, float normalizedTime) const {
    layer.state = std::move(state);
    double time = std::max(0.0, static_cast<double>(normalizedTime));
    if (layer.state->duration <= 0) {
        time = 1;
    } else if (Loops(*layer.state)) {
        // A loop keeps just the fraction: a start at 2.25 becomes 0.25.
        time -= std::floor(time);
    } else {
        time = std::min(time, 1.0);
    }
    layer.time = time;
    layer.fresh = !evaluating_;
    layer.eventsAtStart = true;
    layer.fadeDuration = 0;
    layer.fadeElapsed = 0;
}

void Animator::Advance(Layer& layer, double step, std::vector<FiredEvent>& fired) {
    if (!layer.state) return;
    const AnimatorState& state = *layer.state;
    const bool loops = Loops(state);
    const double from = layer.time;
    double to = from;
    if (layer.fresh) {
        layer.fresh = false;
    } else {
        // Time is normalised but the fade runs in seconds: a step of 0.5 moves a 2-second state by
        // 0.25 and its fade by 0.5.
        if (state.duration > 0) to += step / state.duration;
        if (layer.fadeDuration > 0) layer.fadeElapsed += static_cast<float>(step);
    }
    if (!loops) to = std::min(to, 1.0);

    // A looping state's time starts each frame within its first cycle, so the cycles crossed are 0 to floor(to).
    const std::size_t firstFired = fired.size();
    const double lastCycle = loops ? std::floor(to) : 0;
    // Going from 0.9 to 2.2, an event at 0.1 is tested at 0.1, 1.1 and 2.1; the last two fire, and
    // the layer's time wraps to 0.2.
    for (double cycle = 0; !state.events.empty() && cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : state.events) {
            const double at = cycle + event.normalizedTime;
            // An event exactly at from already fired when the previous frame ended there, so it
            // counts again only on the first advance after Enter.
            const bool reached = at > from || (layer.eventsAtStart && at == from);
            if (reached && at <= to) fired.push_back({at, event.name});
        }
    }
    // Puts events into time order within this layer's own part of the list; times of different
    // layers are not comparable.
    std::stable_sort(fired.begin() + static_cast<std::ptrdiff_t>(firstFired), fired.end(),
                     [](const FiredEvent& a, const FiredEvent& b) { return a.at < b.at; });

    layer.eventsAtStart = false;
    layer.time = loops ? to - std::floor(to) : to;
}

Pose Animator::Evaluate(Layer& layer) {
    Pose pose = SamplePose(*layer.state, PositionIn(*layer.state, layer.time));
    if (layer.fadeDuration > 0) {
        // Elapsed time is still 0 on the first evaluation, so the weight starts at 0 and the old
        // pose shows unchanged.
        const float weight = std::min(1.0f, layer.fadeElapsed / layer.fadeDuration);
        for (std::size_t i = 0; i < kChannelCount; ++i) {
            if (pose.animated[i]) pose.values[i] = Lerp(layer.fadeFrom.values[i], pose.values[i], weight);
        }
        if (weight >= 1) layer.fadeDuration = 0;
    }
    layer.shown = pose;
    return pose;
}

}  // namespace engine
