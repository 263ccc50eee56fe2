/*
 * Maintains the node tree and tells the scene whenever its shape or activity changes. Parents own
 * children and components, while the links to parent and scene are plain pointers. A change made
 * here calls StructureChanged, so the scene gathers its component lists anew before it next uses
 * them. Destroy merely marks and queues a node; the scene later calls DestroyComponents on it and
 * then frees it.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cstring>

#include "engine/core/scene.h"

namespace engine {

Node::Node(Scene& scene, std::string nodeName, Node* parent)
    : name(std::move(nodeName)),
      scene_(&scene),
      parent_(parent),
      activeInHierarchy_(parent == nullptr || parent->activeInHierarchy_) {}

Node::~Node() = default;

Node& Node::CreateChild(std::string childName) {
    children_.push_back(std::make_unique<Node>(*scene_, std::move(childName), this));
    scene_->StructureChanged();
    return *children_.back();
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->destroyPending_ || child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss below one child does not end the search: with two siblings named "a", "a/b" is
        // tried in the first and then in the second.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    PropagateActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

void Node::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Stops where the effective state stays the same, so a child switched off itself stays off,
    // with its whole subtree, when its parent comes on.
    if (now == activeInHierarchy_) return;
    // Set before the hooks run, since Awaken ignores components whose node is not active.
    activeInHierarchy_ = now;
    scene_->StructureChanged();
    if (now) {
        // Walked by index because a hook may add a component, and the growing vector would
        // invalidate iterators.
        for (std::size_t i = 0; i < components_.size(); ++i) scene_->Awaken(*components_[i]);
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            // An inactive node runs no sequences, as when its owner is switched off mid-way.
            c.StopAllSequences();
            // A component still queued by Instantiate has had no OnEnable, so it gets no OnDisable
            // either.
            if (c.awoken_) c.OnDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(now);
}

void Node::Destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    scene_->NodeDestroyRequested(*this);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    // Must precede ComponentAdded, which reads node_ to see whether the component can awaken.
    component->node_ = this;
    components_.push_back(std::move(component));
    scene_->StructureChanged();
    scene_->ComponentAdded(*components_.back());
}

void Node::DestroyComponents() {
    for (auto& child : children_) child->DestroyComponents();
    for (auto& c : components_) {
        c->StopAllSequences();
        if (c->awoken_) {
            // An inactive node already sent OnDisable when it was switched off.
            if (activeInHierarchy_) c->OnDisable();
            c->OnDestroy();
        }
    }
}

Mat4 Node::LocalMatrix() const {
    const std::array<float, 9> key{localPosition.x,    localPosition.y,    localPosition.z,
                                   localEulerAngles.x, localEulerAngles.y, localEulerAngles.z,
                                   localScale.x,       localScale.y,       localScale.z};
    // Compares bits, not values: -0.0 after 0.0 counts as a change, while an unchanged NaN does
    // not force new work each call.
    if (!localKnown_ || std::memcmp(key.data(), localKey_.data(), sizeof key) != 0) {
        local_ = Mat4::Trs(localPosition, localEulerAngles, localScale);
        localKey_ = key;
        localKnown_ = true;
    }
    return local_;
}

Mat4 Node::WorldMatrix() const {
    const Mat4 local = LocalMatrix();
    // Only the local matrix is cached, so each call multiplies up the whole parent chain and a
    // moved ancestor shows at once.
    return parent_ ? parent_->WorldMatrix() * local : local;
}

Vec3 Node::WorldPosition() const { return parent_ ? parent_->WorldMatrix().TransformPoint(localPosition) : localPosition; }

void Node::SetWorldPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldMatrix().AffineInverse().TransformPoint(world) : world;
}

}  // namespace engine
