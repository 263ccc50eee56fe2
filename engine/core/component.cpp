/*
 * Connects a component to its scene through its node, and to a sequence runner that is created
 * only at the first accepted start. Until then, stopping does nothing and the running query
 * answers false.
 */
#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

Scene& Component::scene() const { return node_->scene(); }

SequenceId Component::StartSequence(Sequence sequence) {
    if (!node_->activeInHierarchy()) return 0;
    if (!sequences_) {
        sequences_ = std::make_unique<SequenceRunner>();
        scene().StructureChanged();  // the scene ticks the components that have sequences
    }
    return sequences_->Start(std::move(sequence), scene().frameCount());
}

void Component::StopSequence(SequenceId id) {
    if (sequences_) sequences_->Stop(id);
}

void Component::StopAllSequences() {
    if (sequences_) sequences_->StopAll();
}

bool Component::IsSequenceRunning(SequenceId id) const { return sequences_ && sequences_->IsRunning(id); }

void SequenceHandle::Start(Component& owner, Sequence sequence) {
    // Stops the held sequence first, while id_ still names it.
    Reset();
    owner_ = &owner;
    id_ = owner.StartSequence(std::move(sequence));
}

void SequenceHandle::Reset() {
    // The handle keeps a plain pointer, so the owner must still exist here.
    if (owner_ != nullptr) owner_->StopSequence(id_);
    owner_ = nullptr;
    id_ = 0;
}

}  // namespace engine
