/*
 * Drives components through each frame and through their birth and destruction. Nodes raise
 * structure_ when the tree changes, and GatherActive rebuilds the hook lists when it differs from
 * collected_. Components awaken as they are added, or from pendingAwake_ once the outermost
 * Instantiate has finished building. Nodes to be destroyed wait in pendingDestroy_ for
 * FlushDestroyed, because the lists hold raw pointers that must stay valid while hooks run.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {
namespace {

// Past this many physics steps in one frame the rest are dropped, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

Scene::Scene() : root_(std::make_unique<Node>(*this, "Scene", nullptr)) {}

Scene::~Scene() {
    // OnDestroy hooks run while the nodes and systems still exist. The root is then freed before
    // the systems, so component destructors can still reach them; default member destruction would
    // take the systems first.
    root_->DestroyComponents();
    root_.reset();
    systems_.clear();
}

Node& Scene::Instantiate(const Template& build, Node& parent) {
    ++building_;
    Node& built = build(parent);
    // Templates may instantiate others: a nested call brings the count from 2 back to 1 and leaves
    // its components queued for the outermost one.
    if (--building_ == 0) {
        std::vector<Component*> queued;
        // Swapped out first, as an Awake that calls Instantiate refills pendingAwake_ while this
        // loop runs.
        queued.swap(pendingAwake_);
        for (Component* c : queued) Awaken(*c);
    }
    return built;
}

Node& Scene::Instantiate(const Template& build, Node& parent, Vec3 localPosition) {
    // The position is set inside the wrapped template, hence before the queued Awake and OnEnable
    // calls, which may read it.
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
    // Nothing is lost here: PropagateActive calls Awaken again when the node is switched on.
    if (!c.node_->activeInHierarchy()) return;
    if (!c.awoken_) {
        if (building_ > 0) {
            // A node switched off and on again during the build brings the same component here
            // twice.
            if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &c) == pendingAwake_.end()) {
                pendingAwake_.push_back(&c);
            }
            return;
        }
        // Set before the call, so an Awake that toggles its own node cannot cause a second Awake.
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched the node off, and OnDisable has then already run; OnEnable must
        // not follow it.
        if (!c.node_->activeInHierarchy()) return;
    }
    c.OnEnable();
}

void Scene::NodeDestroyRequested(Node& node) { pendingDestroy_.push_back(&node); }

void Scene::CollectActive(Node& node) {
    // Ends the whole branch, since no descendant of an inactive node is active. A node's
    // components come before those of its children, which fixes the hook order.
    if (!node.activeInHierarchy()) return;
    for (const auto& owned : node.components_) {
        Component* c = owned.get();
        if (!c->started_) frameLists_.starting.push_back(c);
        if ((c->unusedHooks_ & Component::kNoUpdate) == 0) frameLists_.updating.push_back(c);
        if (c->sequences_) frameLists_.sequenced.push_back(c);
        if ((c->unusedHooks_ & Component::kNoLateUpdate) == 0) frameLists_.lateUpdating.push_back(c);
        if ((c->unusedHooks_ & Component::kNoReport) == 0) frameLists_.reporting.push_back(c);
    }
    for (const auto& child : node.children_) CollectActive(*child);
}

void Scene::GatherActive() {
    // collected_ starts at the largest value and structure_ near zero, so the first call gathers.
    if (collected_ != structure_) {
        frameLists_.starting.clear();
        frameLists_.updating.clear();
        frameLists_.sequenced.clear();
        frameLists_.lateUpdating.clear();
        frameLists_.reporting.clear();
        CollectActive(*root_);
        collected_ = structure_;
    }
}

namespace {

// Calls the hook on each component of the list in order, keeping only those that may still need it.
template <class Call, class Keep>
void EachKept(std::vector<Component*>& list, const Call& call, const Keep& keep) {
    std::size_t kept = 0;
    for (Component* c : list) {
        call(c);
        // Asked after the call, which may change the answer. Writing in place works because kept
        // never passes the reading position: dropping b from a, b, c moves c to the second slot.
        if (keep(c)) list[kept++] = c;
    }
    list.resize(kept);
}

}  // namespace

Activity Scene::Frame(float dt) {
    ++frame_;
    clock.BeginFrame(dt);

    // Gathered at the start, and not again until the frame's end: what its own hooks add or switch on waits for
    // the next frame, and destruction for the end of this one, so every pointer stays good until then.
    GatherActive();
    FrameLists& lists = frameLists_;
    // Checked at each call, not when gathering, so a hook that disables a later component takes
    // effect within the same pass.
    const auto live = [](const Component* c) { return c->enabled && c->node_->activeInHierarchy(); };
    const auto uses = [](std::uint8_t hook) {
        return [hook](const Component* c) { return (c->unusedHooks_ & hook) == 0; };
    };

    EachKept(
        lists.starting,
        [&](Component* c) {
            // A component that is disabled now stays in the list and gets Start in the first frame
            // that finds it live.
            if (c->awoken_ && !c->started_ && live(c)) {
                c->started_ = true;
                c->Start();
            }
        },
        [](const Component* c) { return !c->started_; });
    // By index, since a system's hook may create another through GetSystem and make the vector
    // reallocate.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EarlyUpdate(dt);

    fixedAccumulator_ += dt;
    int steps = 0;
    // The small margin lets a sum that rounding left just short still count as a step. With steps
    // of 1/60 s, a 0.04 s frame on an empty accumulator runs two and carries about 0.0067 s over.
    while (fixedAccumulator_ + 1e-6f >= fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedUpdate(fixedDeltaTime);
        fixedAccumulator_ -= fixedDeltaTime;
        ++steps;
    }
    // Drops the backlog: a 0.5 s stall is worth 30 steps, of which 8 run and the rest are
    // forgotten.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;

    EachKept(
        lists.updating,
        [&](Component* c) {
            if (c->started_ && live(c)) c->Update(dt);
        },
        uses(Component::kNoUpdate));
    for (Component* c : lists.sequenced) {
        // Tests the node but not enabled, so sequences of a disabled component keep running.
        if (c->node_->activeInHierarchy()) c->sequences_->Tick(frame_, dt);
    }
    EachKept(
        lists.lateUpdating,
        [&](Component* c) {
            if (c->started_ && live(c)) c->LateUpdate(dt);
        },
        uses(Component::kNoLateUpdate));
    FlushDestroyed();
    input.EndFrame();

    Activity activity;
    // The flush may have freed components that the lists still point to, so they are gathered
    // again before the reports.
    GatherActive();
    EachKept(
        lists.reporting, [&](Component* c) { c->ReportActivity(activity); }, uses(Component::kNoReport));
    for (Component* c : lists.sequenced) c->sequences_->ReportActivity(activity);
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
        // Freeing the ancestor frees this node too; kept in the batch, it would get its destroy
        // hooks twice and then be used after it was freed.
        std::erase_if(batch, ancestorPending);
        StructureChanged();
        // Hooks run for the whole batch before any node is freed, so an OnDestroy can still reach
        // other nodes of the batch.
        for (Node* n : batch) n->DestroyComponents();
        for (Node* n : batch) {
            if (n->parent_ == nullptr) continue;
            auto& siblings = n->parent_->children_;
            std::erase_if(siblings, [n](const auto& c) { return c.get() == n; });
        }
    }
}

}  // namespace engine
