#include "engine/core/scene.h"

#include <algorithm>

namespace engine {
namespace {

// Past this many physics steps in one frame the rest are dropped, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

Scene::Scene() : root_(std::make_unique<Node>(*this, "Scene", nullptr)) {}

Scene::~Scene() {
    root_->DestroyComponents();
    root_.reset();
    systems_.clear();
}

Node& Scene::Instantiate(const Template& build, Node& parent) {
    ++building_;
    Node& built = build(parent);
    if (--building_ == 0) {
        std::vector<Component*> queued;
        queued.swap(pendingAwake_);
        for (Component* c : queued) Awaken(*c);
    }
    return built;
}

Node& Scene::Instantiate(const Template& build, Node& parent, Vec3 localPosition) {
    return Instantiate(
        [&](Node& p) -> Node& {
            Node& built = build(p);
            built.localPosition = localPosition;
            return built;
        },
        parent);
}

void Scene::ComponentAdded(Component& component) { Awaken(component); }

void Scene::Awaken(Component& c) {
    if (!c.node_->activeInHierarchy()) return;
    if (!c.awoken_) {
        if (building_ > 0) {
            if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &c) == pendingAwake_.end()) {
                pendingAwake_.push_back(&c);
            }
            return;
        }
        c.awoken_ = true;
        c.Awake();
        if (!c.node_->activeInHierarchy()) return;
    }
    c.OnEnable();
}

void Scene::NodeDestroyRequested(Node& node) { pendingDestroy_.push_back(&node); }

void Scene::CollectActive(Node& node) {
    if (!node.activeInHierarchy()) return;
    for (const auto& c : node.components_) frameComponents_.push_back(c.get());
    for (const auto& child : node.children_) CollectActive(*child);
}

const std::vector<Component*>& Scene::ActiveComponents() {
    if (collected_ != structure_) {
        frameComponents_.clear();
        CollectActive(*root_);
        collected_ = structure_;
    }
    return frameComponents_;
}

Activity Scene::Frame(float dt) {
    ++frame_;
    clock.BeginFrame(dt);

    // Gathered at the start, and not again until the frame's end: what its own hooks add or switch on waits for
    // the next frame, and destruction for the end of this one, so every pointer stays good until then.
    const std::vector<Component*>& components = ActiveComponents();
    const auto live = [](const Component* c) { return c->enabled && c->node_->activeInHierarchy(); };

    for (Component* c : components) {
        if (c->awoken_ && !c->started_ && live(c)) {
            c->started_ = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EarlyUpdate(dt);

    fixedAccumulator_ += dt;
    int steps = 0;
    while (fixedAccumulator_ + 1e-6f >= fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedUpdate(fixedDeltaTime);
        fixedAccumulator_ -= fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;

    for (Component* c : components) {
        if (c->started_ && live(c)) c->Update(dt);
    }
    for (Component* c : components) {
        if (c->sequences_ && c->node_->activeInHierarchy()) c->sequences_->Tick(frame_, dt);
    }
    for (Component* c : components) {
        if (c->started_ && live(c)) c->LateUpdate(dt);
    }
    FlushDestroyed();
    input.EndFrame();

    Activity activity;
    for (Component* c : ActiveComponents()) {
        c->ReportActivity(activity);
        if (c->sequences_) c->sequences_->ReportActivity(activity);
    }
    for (const auto& [type, system] : systems_) system->ReportActivity(activity);
    return activity;
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<Node*> batch;
        batch.swap(pendingDestroy_);
        // A node whose ancestor goes too is taken with the ancestor.
        const auto ancestorPending = [](const Node* n) {
            for (const Node* p = n->parent_; p != nullptr; p = p->parent_) {
                if (p->destroyPending_) return true;
            }
            return false;
        };
        std::erase_if(batch, ancestorPending);
        StructureChanged();
        for (Node* n : batch) n->DestroyComponents();
        for (Node* n : batch) {
            if (n->parent_ == nullptr) continue;
            auto& siblings = n->parent_->children_;
            std::erase_if(siblings, [n](const auto& c) { return c.get() == n; });
        }
    }
}

}  // namespace engine
