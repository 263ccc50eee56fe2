#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/activity.h"
#include "engine/core/sequence.h"

namespace engine {

class Node;
class Scene;

// The kinds of component the painter draws or reads on every frame, told apart by a call instead of a cast: each
// such class is final and names its kind as kKind.
enum class ComponentKind : std::uint8_t {
    Other, Mesh, Sprite, Particles, Trail, Canvas, Image, Text, CanvasGroup, ScrollRect, RectTransform, BoxCollider, RigidBody
};

// Behaviour attached to a node. The scene calls the hooks; a component never calls its own.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    Scene& scene() const;

    bool enabled = true;  // a disabled component gets no Update; its sequences go on

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks left as they are here tell the scene so the first time they run: it calls them no more.
    virtual void Update(float /*dt*/) { unusedHooks_ |= kNoUpdate; }
    // After every Update and every sequence of the frame.
    virtual void LateUpdate(float /*dt*/) { unusedHooks_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Anything still moving asks for the next frame, so an idle scene can sleep.
    virtual void ReportActivity(Activity& /*activity*/) const { unusedHooks_ |= kNoReport; }
    virtual ComponentKind kind() const { return ComponentKind::Other; }

    // Runs the sequence at once until its first wait. Refused (0) while the node is inactive.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

private:
    friend class Node;
    friend class Scene;
    enum : std::uint8_t { kNoUpdate = 1, kNoLateUpdate = 2, kNoReport = 4 };
    Node* node_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    mutable std::uint8_t unusedHooks_ = 0;  // the kNo bits of the hooks this class leaves as they are
    std::unique_ptr<SequenceRunner> sequences_;
};

// One sequence of an owner that stops with its handle: starting another, resetting or destroying the handle stops
// the one it held, so no stop and reset pair can be forgotten. It holds nothing once its owner stopped them all.
class SequenceHandle {
public:
    SequenceHandle() = default;
    SequenceHandle(const SequenceHandle&) = delete;
    SequenceHandle& operator=(const SequenceHandle&) = delete;
    ~SequenceHandle() { Reset(); }

    void Start(Component& owner, Sequence sequence);
    void Reset();
    bool Running() const { return owner_ != nullptr && owner_->IsSequenceRunning(id_); }

private:
    Component* owner_ = nullptr;
    SequenceId id_ = 0;
};

}  // namespace engine
