/*
 * Drives menu decoration components through whole scene frames and checks what they leave on
 * nodes: angles, velocities, positions and child counts. A test builds a scene, sets the
 * component's fields, runs one frame to start it, then advances simulated time with RunFor. The
 * frame result matters too: a component with nothing left to do must let the scene go idle. The
 * last test needs no scene and compares the development keys with one another.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/menus/auto_rotate.h"
#include "game/menus/fake_gravity.h"
#include "game/menus/random_spawner.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Advances the scene in steps of dt until the given time is covered. The small margin absorbs the
// rounding of the summed steps: twenty steps of 0.1 may add up to just under 2, and without it one
// extra frame would run.
void RunFor(engine::Scene& scene, float seconds, float dt = kFrame) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) scene.Frame(dt);
}

// The angle follows the time since the start, whatever the frame rate; a hidden window stops the turn and its frames.
TEST(AutoRotate, TurnsByElapsedTimeAtAnyFrameRateAndRestsWhileHidden) {
    engine::Vec3 angles[2];
    for (const int i : {0, 1}) {
        engine::Scene scene;
        engine::Node& node = scene.root().CreateChild("Stone");
        node.localEulerAngles = {10, 0, 0};
        auto& spin = node.AddComponent<AutoRotate>();
        spin.speed = 30;
        spin.axis = {1, 2, 0};
        // This first frame only starts the turn. Counting it would add 0.5 degrees to x, ten times
        // the tolerance below.
        scene.Frame(kFrame);
        RunFor(scene, 2, i == 0 ? kFrame : 0.1f);
        angles[i] = node.localEulerAngles;
        EXPECT_TRUE(scene.Frame(0).needsFrame);
        scene.shown = false;
        const engine::Vec3 before = node.localEulerAngles;
        EXPECT_TRUE(scene.Frame(kFrame).Idle());
        EXPECT_EQ(node.localEulerAngles.x, before.x);
    }
    // The axis is used at its own length, not normalised: 30 degrees a second for 2 seconds gives
    // 60 on x and, with the axis's 2, 120 on y. The turn is added to the starting 10.
    EXPECT_NEAR(angles[0].x, 10 + 60, 0.05f);
    EXPECT_NEAR(angles[0].y, 120, 0.1f);
    EXPECT_NEAR(angles[1].x, angles[0].x, 0.05f);
    EXPECT_NEAR(angles[1].y, angles[0].y, 0.1f);
}

// Its own pull over the body's mass, with the world's gravity off; the body rests on the floor and the scene sleeps.
TEST(FakeGravity, PullsAtItsStrengthOverTheMassUntilTheBodyLands) {
    engine::Scene scene;
    engine::Node& floor = scene.root().CreateChild("Floor");
    floor.localPosition = {0, -50, 0};
    floor.AddComponent<engine::BoxCollider>().size = {4, 1, 4};
    engine::Node& pawn = scene.root().CreateChild("Pawn");
    pawn.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
    auto& body = pawn.AddComponent<engine::RigidBody>();
    body.useGravity = false;
    body.mass = 2;
    pawn.AddComponent<FakeGravity>().gravity = 3;
    scene.Frame(kFrame);
    const float start = body.velocity.y;
    RunFor(scene, 1);
    // A pull of 3 over a mass of 2 is 1.5 units a second squared, so one second adds -1.5. The
    // start is read after the first frame to leave that frame's share out.
    EXPECT_NEAR(body.velocity.y - start, -1.5f, 0.05f);
    EXPECT_TRUE(scene.Frame(kFrame).needsFrame);
    RunFor(scene, 10);
    // The floor's top is at -50 + 0.5 and the pawn's half height is 0.5, hence -49. Falling 49
    // units at 1.5 takes about 8.1 seconds, within the 11 run here.
    EXPECT_NEAR(pawn.localPosition.y, -49, 1e-3f);
    EXPECT_TRUE(scene.Frame(kFrame).Idle());
}

struct ShowerFixture : ::testing::Test {
    engine::Scene scene;
    std::set<int> templatesUsed;
    RandomSpawner* spawner = nullptr;

    void SetUp() override {
        engine::Node& node = scene.root().CreateChild("Spawner");
        spawner = &node.AddComponent<RandomSpawner>();
        for (const int kind : {0, 1}) {
            // The kind is captured by value because the loop variable is gone when the spawner
            // calls the template.
            spawner->pawnTemplates.push_back([this, kind](engine::Node& parent) -> engine::Node& {
                templatesUsed.insert(kind);
                return parent.CreateChild(kind == 0 ? "Light" : "Dark");
            });
        }
        spawner->nbPawns = 20;
    }
};

TEST_F(ShowerFixture, DropsItsPawnsOneEveryTenthOfASecondOverADiscAbove) {
    scene.Frame(kFrame);
    ASSERT_NE(spawner->parent, nullptr);
    EXPECT_EQ(spawner->parent->children().size(), 1u);
    // One pawn came with the first frame; those due at 0.1 to 0.9 seconds make ten.
    RunFor(scene, 0.95f);
    EXPECT_EQ(spawner->parent->children().size(), 10u);
    // The twentieth pawn is due at 1.9 seconds and the run ends near 2.45, so this also shows that
    // the shower stops at nbPawns.
    RunFor(scene, 1.5f);
    ASSERT_EQ(spawner->parent->children().size(), 20u);
    for (const auto& pawn : spawner->parent->children()) {
        const engine::Vec3 p = pawn->localPosition;
        // The templates make bare nodes without a body, so a pawn still stands where it was
        // dropped: at height 5, within a radius of 2.
        EXPECT_EQ(p.y, 5);
        EXPECT_LE(p.x * p.x + p.z * p.z, 4.0001f);
    }
    EXPECT_EQ(templatesUsed, (std::set<int>{0, 1}));
}

// A press mid-shower clears the old container; both showers then fill the new one.
TEST_F(ShowerFixture, ItsKeyStartsAnotherShowerBesideTheFirst) {
    spawner->showerKey = scene::kDevelopmentKeyMap.pawnShower;
    scene.Frame(kFrame);
    RunFor(scene, 0.45f);
    // Kept for comparing addresses only; its container is cleared by the key press, so it must not
    // be read afterwards.
    engine::Node* first = spawner->parent;
    scene.input.PressKey(scene::kDevelopmentKeyMap.pawnShower);
    scene.Frame(kFrame);
    EXPECT_NE(spawner->parent, first);
    RunFor(scene, 3);
    // By 0.45 seconds the first shower had dropped 5 of its 20 pawns. Its other 15 land in the new
    // container beside the second shower's 20.
    EXPECT_EQ(spawner->parent->children().size(), 20u + 15u);
    EXPECT_EQ(scene.root().Find("Spawner")->children().size(), 1u);
}

TEST(DevelopmentKeys, EachAidHasAKeyOfItsOwn) {
    const DevelopmentKeyMap& keys = scene::kDevelopmentKeyMap;
    const engine::Key all[] = {keys.rebuildBoard, keys.keepLayout, keys.reloadLayout, keys.newLayout, keys.pawnShower};
    // The set drops duplicates, so equal sizes mean distinct keys. A key added to the map is
    // covered only once it is listed in the array above.
    EXPECT_EQ(std::set<engine::Key>(std::begin(all), std::end(all)).size(), std::size(all));
    EXPECT_EQ(keys.pawnShower, engine::Key::S);
}

}  // namespace
}  // namespace game
