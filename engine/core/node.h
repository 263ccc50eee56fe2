#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

// A scene node: name, transform, layer, active flag, components and children.
class Node {
public:
    Node(Scene& scene, std::string name, Node* parent);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    // An index into the 32 names in Layers. It is not inherited: a new child starts at 0 whatever
    // its parent's layer is.
    int layer = 0;
    Vec3 localPosition;
    Vec3 localEulerAngles;  // degrees
    Vec3 localScale{1, 1, 1};

    Scene& scene() const { return *scene_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // The reference stays good while more children are added, since the vector holds pointers; it
    // ends when the node is destroyed.
    Node& CreateChild(std::string childName);
    // Direct child by name, or a "a/b/c" path; nodes waiting for destruction are not found.
    Node* Find(std::string_view path) const;

    bool activeSelf() const { return activeSelf_; }
    // True only if this node and all its ancestors are switched on; kept up to date by
    // PropagateActive rather than worked out here.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Destroys this node and its subtree at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyPending_; }

    // On an active node, outside Scene::Instantiate, Awake and OnEnable have already run when this
    // returns, so what they need must go in as constructor arguments.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Matches by dynamic_cast, so asking for a base class finds a derived component; the first one
    // added wins.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Appends to `out` without clearing it, parents before their children.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Worked out again only when the position, angles or scale changed since it last was.
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);

private:
    friend class Scene;
    void AttachComponent(std::unique_ptr<Component> component);
    void PropagateActive(bool parentActive);
    void DestroyComponents();

    Scene* scene_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_;
    bool destroyPending_ = false;
    mutable std::array<float, 9> localKey_{};  // position, angles and scale of the matrix below, bit for bit
    mutable Mat4 local_;
    mutable bool localKnown_ = false;
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

// The component as a T, or null: by its kind where T names one, else by a cast.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (requires { T::kKind; }) {
        return c->kind() == T::kKind ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
