/*
 * Checks the scene: the order in which components' hooks run, when nodes are woken and destroyed,
 * how nodes are found by name, and how positions follow parents. Nodes hang from scene.root(), and
 * each call to Frame runs one step and returns an Activity that tells whether another frame is
 * needed soon. Some work happens at once, such as Awake on an active node, while destruction waits
 * for the end of the frame; much of what is checked here rests on that difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/single_instance.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Log : Component {
    // Points at a list owned by the test, which must outlive the scene because OnDisable and
    // OnDestroy write to it during teardown.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    Log(std::vector<std::string>& o, std::string t) : out(&o), tag(std::move(t)) {}
    void Awake() override { out->push_back(tag + ".Awake"); }
    void OnEnable() override { out->push_back(tag + ".OnEnable"); }
    void Start() override { out->push_back(tag + ".Start"); }
    void Update(float) override { out->push_back(tag + ".Update"); }
    void OnDisable() override { out->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { out->push_back(tag + ".OnDestroy"); }
};

// Looks up its child in Awake, as managers and pawns do.
struct FindsChild : Component {
    Node* child = nullptr;
    void Awake() override { child = node().Find("mesh"); }
};

TEST(Scene, LifecycleRunsInOrderAndWaitsForActivation) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Node& a = scene.root().CreateChild("a");
    a.AddComponent<Log>(log, "a");
    Node& b = scene.root().CreateChild("b");
    // Switched off before it gets its component, so not even Awake runs in the two frames that
    // follow.
    b.SetActive(false);
    b.AddComponent<Log>(log, "b");
    scene.Frame(kFrame);
    scene.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    log.clear();
    b.SetActive(true);
    a.SetActive(false);
    scene.Frame(kFrame);
    // Awake and OnEnable come with the activation, before a is switched off; Start waits for the
    // frame, where b gets its first Update too.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.OnDisable", "b.Start", "b.Update"}));
}

TEST(Scene, TemplatesWakeOnceTheirWholeSubtreeExists) {
    Scene scene;
    const Template pawn = [](Node& parent) -> Node& {
        Node& root = parent.CreateChild("pawn");
        // Added before the mesh child exists. If Awake ran here, as it does for a component added
        // to an active node directly, Find would come back with null; Instantiate has to hold it
        // back until the template returns.
        root.AddComponent<FindsChild>();
        root.CreateChild("mesh");
        return root;
    };
    Node& built = scene.Instantiate(pawn, scene.root(), {1, 2, 3});
    EXPECT_NE(built.GetComponent<FindsChild>()->child, nullptr);
    EXPECT_EQ(built.localPosition, (Vec3{1, 2, 3}));
}

TEST(Scene, DestroyTakesTheSubtreeAtTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    struct DestroysInUpdate : Component {
        Node* target = nullptr;
        void Update(float) override {
            if (target) target->Destroy();
            // Cleared so that a later frame cannot call Destroy through a pointer to a node that
            // is gone.
            target = nullptr;
        }
    };
    Node& parent = scene.root().CreateChild("parent");
    parent.AddComponent<Log>(log, "parent");
    parent.CreateChild("child").AddComponent<Log>(log, "child");
    scene.root().CreateChild("killer").AddComponent<DestroysInUpdate>().target = &parent;
    scene.Frame(kFrame);  // the parent still updates in the frame that destroys it
    EXPECT_EQ(scene.root().Find("parent"), nullptr);
    // The last four entries are the teardown: the child goes before its parent, and each is
    // disabled before it is destroyed.
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "parent.Update"), log.end());
}

TEST(Scene, FindSkipsANodeWaitingForDestructionAndFindsItsReplacement) {
    Scene scene;
    Node& old = scene.root().CreateChild("Board");
    // No frame runs in this test, so the old node is still waiting in the tree when its namesake
    // is created, and Find must pass over it.
    old.Destroy();
    Node& fresh = scene.root().CreateChild("Board");
    EXPECT_EQ(scene.root().Find("Board"), &fresh);
    fresh.CreateChild("Pawn").CreateChild("mesh");
    EXPECT_NE(scene.root().Find("Board/Pawn/mesh"), nullptr);
    EXPECT_EQ(scene.root().Find("Board/Pawn/none"), nullptr);
}

struct Manager : SingleInstance<Manager> {
    void Awake() override { RegisterInstance(); }
};

TEST(Scene, ASecondManagerDestroysItsOwnNodeAndTheSceneClearsTheInstance) {
    {
        // The inner block ends the scene's life before the last check, which reads the static
        // instance after teardown.
        Scene scene;
        Manager& first = scene.root().CreateChild("one").AddComponent<Manager>();
        // Its Awake runs inside AddComponent and finds the place taken. The instance stays with
        // the first, and the second's node goes at the end of the next frame.
        scene.root().CreateChild("two").AddComponent<Manager>();
        EXPECT_EQ(Manager::instance, &first);
        scene.Frame(kFrame);
        EXPECT_EQ(scene.root().Find("two"), nullptr);
        EXPECT_NE(scene.root().Find("one"), nullptr);
        EXPECT_EQ(Manager::instance, &first);
    }
    EXPECT_EQ(Manager::instance, nullptr);
}

// Counts its own per-frame hooks; a plain component beside it has none of its own.
struct Counts : Component {
    int updates = 0, lateUpdates = 0;
    bool busy = true;
    void Update(float) override { ++updates; }
    void LateUpdate(float) override { ++lateUpdates; }
    // Asks for another frame while busy, which is what keeps Idle() false for the first five
    // frames.
    void ReportActivity(Activity& activity) const override {
        if (busy) activity.RequestFrame();
    }
};

Sequence WaitFrames(int frames, int& resumed) {
    // Each pass waits one frame, so the count goes up once, in the frame where the last wait ends.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    ++resumed;
}

// The scene stops calling the hooks a component leaves as they are, but never those it has, nor a sequence a
// component starts long after its first frames.
TEST(Scene, HooksAComponentHasRunEveryFrameAndALateFirstSequenceToo) {
    Scene scene;
    Node& node = scene.root().CreateChild("node");
    Component& plain = node.AddComponent<Component>();
    Counts& counts = node.AddComponent<Counts>();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(scene.Frame(kFrame).Idle());
    EXPECT_EQ(counts.updates, 5);
    EXPECT_EQ(counts.lateUpdates, 5);
    counts.busy = false;
    EXPECT_TRUE(scene.Frame(kFrame).Idle());

    int resumed = 0;
    // Started after six frames on a component with no hooks of its own. The seventh frame ends the
    // first wait and the eighth the second, so resumed is 0 and then 1, and updates stands at 5 +
    // 1 + 2 = 8.
    plain.StartSequence(WaitFrames(2, resumed));
    EXPECT_FALSE(scene.Frame(kFrame).Idle());
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(scene.Frame(kFrame).Idle());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(counts.updates, 8);

    // Switched off and on again, the node's components are gathered anew with what they were found to have.
    node.SetActive(false);
    // A frame with the node off adds no update, so the count goes from 8 to 9 only once it is on
    // again.
    scene.Frame(kFrame);
    node.SetActive(true);
    counts.busy = true;
    EXPECT_FALSE(scene.Frame(kFrame).Idle());
    EXPECT_EQ(counts.updates, 9);
}

TEST(Scene, WorldPositionsFollowTheParents) {
    Scene scene;
    Node& parent = scene.root().CreateChild("parent");
    parent.localPosition = {1, 2, 3};
    parent.localScale = {2, 2, 2};
    parent.localEulerAngles = {0, 0, 90};
    Node& child = parent.CreateChild("child");
    child.localPosition = {1, 0, 0};
    const Vec3 world = child.WorldPosition();
    // Scale comes first, then rotation, then the move: {1, 0, 0} doubles to {2, 0, 0}, turns 90
    // degrees about z to {0, 2, 0}, and lands at {1, 4, 3} after adding the parent's position.
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);
    EXPECT_NEAR(world.z, 3, 1e-5);
    child.SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(child.WorldPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.WorldPosition().y, 0, 1e-5);
}

}  // namespace
}  // namespace engine
