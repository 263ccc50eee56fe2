#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace engine {

// A template builds a node subtree under the given parent and returns its root.
using Template = std::function<Node&(Node& parent)>;

// The scene of nodes and the services every component shares: clock, randomness, input, layers, systems.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Node& root() { return *root_; }

    Clock clock;
    Random random;
    Input input;
    Layers layers;
    Vec2 screenSize;  // screen points; the game sets its canvas
    int targetFrameRate = 60;
    bool shown = true;  // false while the window is hidden or minimised: nothing needs drawing
    float fixedDeltaTime = 1.0f / 60.0f;

    // Awake runs once the whole subtree exists, so a component may look up its children.
    Node& Instantiate(const Template& build, Node& parent);
    Node& Instantiate(const Template& build, Node& parent, Vec3 localPosition);

    // One frame: Start, systems, fixed steps, Update, sequences, LateUpdate, then pending destructions.
    Activity Frame(float dt);
    std::int64_t frameCount() const { return frame_; }
    // Ends destructions requested outside a frame (at start-up).
    void FlushDestroyed();

    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;

private:
    friend class Node;
    friend class Component;
    void ComponentAdded(Component& component);
    void Awaken(Component& component);
    void NodeDestroyRequested(Node& node);
    // A node or component came, went, or was switched on or off: the components of active nodes are gathered anew.
    void StructureChanged() { ++structure_; }
    // The components of active nodes in walk order, gathered again only when the structure changed since, each
    // in the lists of the hooks it may need: a pass over a list drops those it found to need the hook no more.
    struct FrameLists {
        std::vector<Component*> starting, updating, sequenced, lateUpdating, reporting;
    };
    void GatherActive();
    void CollectActive(Node& node);

    std::unique_ptr<Node> root_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<Component*> pendingAwake_;
    std::vector<Node*> pendingDestroy_;
    FrameLists frameLists_;
    std::uint64_t structure_ = 0;
    std::uint64_t collected_ = ~std::uint64_t{0};  // the structure frameLists_ was gathered for
    int building_ = 0;
    std::int64_t frame_ = 0;
    float fixedAccumulator_ = 0;
};

template <class T>
T& Scene::GetSystem() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(created));
    return ref;
}

template <class T>
T* Scene::FindSystem() const {
    for (const auto& [type, system] : systems_) {
        if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    }
    return nullptr;
}

}  // namespace engine
