#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_pose.h"
#include "engine/animation/animator_state.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Plays the controller's states on its node, one per layer; a later layer wins where two animate the same
// property. It writes in LateUpdate, so a Play from an Update or a sequence shows in the same frame, and it
// writes only what its playing states have tracks for: whatever else moves the node is left alone.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;  // scales every layer's time and fade; below 0 counts as 0
    // Each event once per pass over its time, every cycle of a looping state; may Play or CrossFade.
    std::function<void(std::string_view)> onEvent;
    // Where the node stood on Awake; position tracks add their offset to it.
    Vec3 restPosition;

    // Starts the state from normalizedTime; the first frame after shows that time unadvanced.
    // An unknown name does nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Blends, with a linear weight over `duration` seconds, from what the layer shows now (or the node
    // holds, for what the layer did not animate) into the state started from its beginning.
    void CrossFade(std::string_view stateName, float duration, int layer = 0);

    // Empty when nothing plays on the layer.
    std::string_view CurrentStateName(int layer = 0) const;
    // A looping state's position in its cycle; a finished state holds at 1.
    float NormalizedTime(int layer = 0) const;
    // A state is on the layer and, unless it loops, has not reached its end.
    bool IsPlaying(int layer = 0) const;

    void Awake() override;
    void LateUpdate(float dt) override;
    void ReportActivity(Activity& activity) const override;

private:
    struct Layer {
        std::shared_ptr<const AnimatorState> state;  // keeps its controller alive
        double time = 0;  // normalised; a looping state's stays within [0, 1)
        bool fresh = false;  // started since the last evaluation: show the start time unadvanced
        bool eventsAtStart = false;  // events exactly at the start time are still due
        float fadeDuration = 0;  // 0: no cross-fade
        float fadeElapsed = 0;
        Pose fadeFrom;
        Pose shown;  // what this layer showed at its last evaluation
    };
    struct FiredEvent {
        double at;
        std::string name;
    };

    Layer* LayerAt(int index);
    const Layer* FindLayer(int index) const;
    std::shared_ptr<const AnimatorState> Find(std::string_view stateName) const;
    void Enter(Layer& layer, std::shared_ptr<const AnimatorState> state, float normalizedTime) const;
    static void Advance(Layer& layer, double step, std::vector<FiredEvent>& fired);
    static Pose Evaluate(Layer& layer);

    std::vector<Layer> layers_;
    bool evaluating_ = false;
};

}  // namespace engine
