/*
 * Drops unit-sized bodies onto a fixed blocker and checks where they come to rest, how long they
 * take and when the scene reports itself idle. Each test builds its own Board, steps it with
 * Scene::Frame, usually through RunUntilIdle, and then reads positions straight from the nodes.
 * Idleness matters as much as position, since a scene that goes idle too early would leave a body
 * hanging and one that never does would keep asking for frames. Resting heights are compared
 * exactly, because they are multiples of a half and have exact float values.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kOnBlocker = -2.5f;  // a unit body standing on the blocker, whose top is at -3

// A board's bottom blocker under six columns one unit wide; bodies one unit tall and exactly as wide as a column,
// so neighbouring columns share an edge.
struct Board {
    Board() {
        Node& blocker = scene.root().CreateChild("blocker");
        // Centred at -3.5 and one unit tall, the blocker has its top at -3. Its width of 6 covers
        // x from -3 to 3, so the column centres run from -2.5 to 2.5.
        blocker.localPosition = {0, -3.5f, 0};
        blocker.AddComponent<BoxCollider>().size = {6, 1, 1};
    }

    // Makes a collider without a body, which stays where it is put and can serve as a ledge.
    // AddBody adds the RigidBody that lets it fall.
    Node& AddBox(float x, float y) {
        Node& node = scene.root().CreateChild("box");
        node.localPosition = {x, y, 0};
        node.AddComponent<BoxCollider>().size = {1, 1, 0.4f};
        return node;
    }
    RigidBody& AddBody(float x, float y) { return AddBox(x, y).AddComponent<RigidBody>(); }

    // Frames until the scene goes idle.
    int RunUntilIdle(int limit = 1000) {
        // Counts from 1, so the returned number includes the idle frame itself. Reaching the limit
        // is a non-fatal failure, and the checks after it still run.
        for (int frame = 1; frame <= limit; ++frame) {
            if (scene.Frame(kStep).Idle()) return frame;
        }
        ADD_FAILURE() << "still active after " << limit << " frames";
        return limit;
    }

    Scene scene;
};

float Y(const RigidBody& body) { return body.node().localPosition.y; }

TEST(RigidBody, ColumnDroppedFromAboveStacksOneUnitApartInAnyOrderOfCreation) {
    const struct {
        const char* name;
        // The cases cover gaps, exact contact, overlap and full coincidence, since the stacking
        // order must not depend on which body was created first unless the heights are equal.
        std::vector<float> heights;  // in order of creation
    } cases[] = {
        {"lowest first", {2, 3.5f, 5, 6.5f}},
        {"highest first", {6.5f, 5, 3.5f, 2}},
        {"mixed", {5, 2, 6.5f, 3.5f}},
        {"touching", {3, 1, 2, 0}},
        {"overlapping", {0.8f, 0, 0.4f}},
        {"all in one place", {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        std::vector<RigidBody*> bodies;
        for (float h : c.heights) bodies.push_back(&board.AddBody(0.5f, h));
        board.RunUntilIdle();

        // From the bottom: by starting height, ties by order of creation.
        std::vector<std::size_t> order(bodies.size());
        // Sorts indices, not heights, so that each body can still be found by its order of
        // creation. For "mixed", {5, 2, 6.5, 3.5}, the order is 1, 3, 0, 2: body 1 rests at -2.5,
        // body 3 at -1.5, body 0 at -0.5 and body 2 at 0.5.
        std::iota(order.begin(), order.end(), 0);
        // The sort must be stable, because with equal heights the body created first is expected
        // at the bottom.
        std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return c.heights[a] < c.heights[b]; });
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_EQ(Y(*bodies[order[k]]), kOnBlocker + static_cast<float>(k)) << "body " << order[k];
            EXPECT_EQ(bodies[order[k]]->velocity.y, 0);
        }
    }
}

TEST(RigidBody, TouchingBodiesFallTogetherWithoutOpeningGaps) {
    Board board;
    std::vector<RigidBody*> column;
    for (int k = 0; k < 3; ++k) column.push_back(&board.AddBody(0.5f, static_cast<float>(k)));
    for (int frame = 0; frame < 120; ++frame) {
        board.scene.Frame(kStep);
        // The spacing is checked after every frame, not just at the end, as a gap that opened in
        // the fall would have closed again on landing. The 120 frames are two seconds, well beyond
        // the fall of 2.5 units.
        for (std::size_t k = 1; k < column.size(); ++k) ASSERT_NEAR(Y(*column[k]) - Y(*column[k - 1]), 1, 1e-5f);
    }
    EXPECT_EQ(Y(*column[0]), kOnBlocker);
}

TEST(RigidBody, BodyStartingInsideTheOneBelowIsPushedOntoItsTop) {
    Board board;
    RigidBody& below = board.AddBody(0.5f, kOnBlocker);
    // The lower body is already at rest and the scene idle before the overlapping ones are added,
    // so a settled scene must notice them.
    ASSERT_TRUE(board.scene.Frame(kStep).Idle());
    // Its bottom is at -2.7, inside the lower body, whose top is at -2. One frame has to lift its
    // centre from -2.2 to -1.5.
    RigidBody& sunk = board.AddBody(0.5f, -2.2f);
    // Here the overlap is with the blocker: the bottom is at -3.4 and the blocker's top at -3, so
    // the body rises to -2.5.
    RigidBody& inBlocker = board.AddBody(1.5f, -2.9f);
    board.scene.Frame(kStep);
    EXPECT_EQ(Y(below), kOnBlocker);
    EXPECT_EQ(Y(sunk), kOnBlocker + 1);
    EXPECT_EQ(Y(inBlocker), kOnBlocker);
}

TEST(RigidBody, KinematicBodyHoldsTheBodiesAboveUntilSwitchedOff) {
    Board board;
    RigidBody& holder = board.AddBody(0.5f, 0);
    holder.isKinematic = true;
    // A kinematic body must ignore its own velocity, so this downward speed should have no effect
    // while the flag is set.
    holder.velocity = {0, -5, 0};
    RigidBody& a = board.AddBody(0.5f, 3);
    RigidBody& b = board.AddBody(0.5f, 5);
    board.RunUntilIdle();
    EXPECT_EQ(Y(holder), 0);
    EXPECT_EQ(Y(a), 1);
    EXPECT_EQ(Y(b), 2);

    holder.isKinematic = false;
    // Clears the speed set above, so the holder starts its fall from rest.
    holder.velocity = {};
    // Switching the flag off has to wake a scene that had gone idle, with the two bodies above
    // falling along with the holder.
    EXPECT_FALSE(board.scene.Frame(kStep).Idle());
    board.RunUntilIdle();
    EXPECT_EQ(Y(holder), kOnBlocker);
    EXPECT_EQ(Y(a), kOnBlocker + 1);
    EXPECT_EQ(Y(b), kOnBlocker + 2);
}

TEST(RigidBody, NeighbouringColumnsDoNotHoldEachOtherUp) {
    Board board;
    // The middle column fills x from -1 to 0 and reaches up to 0. The outer bodies start above
    // that height and share its edges, so if touching sides counted as overlap they would stop at
    // 0.5 instead of -2.5.
    for (int k = 0; k < 3; ++k) board.AddBody(-0.5f, kOnBlocker + static_cast<float>(k));
    RigidBody& left = board.AddBody(-1.5f, 1.5f);
    RigidBody& right = board.AddBody(0.5f, 0.7f);
    board.RunUntilIdle();
    EXPECT_EQ(Y(left), kOnBlocker);
    EXPECT_EQ(Y(right), kOnBlocker);
}

TEST(RigidBody, BodyMovesOnlyAlongYAndStaysUpright) {
    Board board;
    RigidBody& body = board.AddBody(1.25f, 2);
    Node& node = body.node();
    // An offset in z, a turn about y and a narrower footprint leave the height of the box alone,
    // so it still rests at the usual level.
    node.localPosition.z = 0.3f;
    node.localEulerAngles = {0, 45, 0};
    node.localScale = {0.8f, 1, 0.8f};
    // The sideways speeds must be ignored: x and z are compared exactly with their starting
    // values.
    body.velocity = {3, 0, -2};
    board.RunUntilIdle();
    EXPECT_EQ(node.localPosition.x, 1.25f);
    EXPECT_EQ(node.localPosition.z, 0.3f);
    EXPECT_EQ(node.localEulerAngles, (Vec3{0, 45, 0}));
    EXPECT_EQ(node.localScale, (Vec3{0.8f, 1, 0.8f}));
    EXPECT_EQ(node.localPosition.y, kOnBlocker);
}

TEST(RigidBody, TriggersAndInactiveCollidersAreNotSolid) {
    Board board;
    // The trigger is centred at 0, which is also where the body rests in the second half, so a
    // trigger must not push out a body that lies inside it either.
    board.AddBox(0.5f, 0).GetComponent<BoxCollider>()->isTrigger = true;
    Node& ledge = board.AddBox(0.5f, -1);
    ledge.SetActive(false);
    RigidBody& body = board.AddBody(0.5f, 3);
    board.RunUntilIdle();
    EXPECT_EQ(Y(body), kOnBlocker);

    // The ledge is centred at -1 with its top at -0.5, so once active it stops the body at 0,
    // above the blocker.
    ledge.SetActive(true);
    body.node().localPosition.y = 3;
    board.RunUntilIdle();
    EXPECT_EQ(Y(body), -1 + 1.0f);
}

// The board's refill: everything held still, one body blasted away and reused as a new one dropped on top.
TEST(RigidBody, BodiesAboveARemovedOneCloseTheGapAndAReusedOneLandsOnTop) {
    Board board;
    std::vector<RigidBody*> column;
    for (int k = 0; k < 3; ++k) column.push_back(&board.AddBody(0.5f, kOnBlocker + static_cast<float>(k)));
    ASSERT_TRUE(board.scene.Frame(kStep).Idle());

    // Everything is frozen before the bottom body goes, so the two above keep their places over
    // the gap and the scene stays idle for all ten frames.
    for (RigidBody* body : column) body->isKinematic = true;
    column[0]->node().SetActive(false);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(board.scene.Frame(kStep).Idle());
    EXPECT_EQ(Y(*column[2]), kOnBlocker + 2);

    for (RigidBody* body : column) body->isKinematic = false;
    // The body is moved while still inactive, so it comes back already above the others. At 2 it
    // is higher than the top one at -0.5 and therefore lands last.
    column[0]->node().localPosition.y = 2;
    column[0]->node().SetActive(true);
    board.RunUntilIdle();
    EXPECT_EQ(Y(*column[1]), kOnBlocker);
    EXPECT_EQ(Y(*column[2]), kOnBlocker + 1);
    EXPECT_EQ(Y(*column[0]), kOnBlocker + 2);
}

TEST(RigidBody, DestroyedBodiesLeaveTheStack) {
    Board board;
    RigidBody& bottom = board.AddBody(0.5f, kOnBlocker);
    RigidBody& top = board.AddBody(0.5f, kOnBlocker + 1);
    bottom.node().Destroy();
    board.RunUntilIdle();
    // If the destroyed body still counted as support, the top one would stay at -1.5.
    EXPECT_EQ(Y(top), kOnBlocker);
}

TEST(RigidBody, AsksForFramesWhileFallingAndNoneAtRest) {
    Board board;
    RigidBody& body = board.AddBody(0.5f, 2);
    float last = Y(body);
    int frames = 0;
    while (!board.scene.Frame(kStep).Idle()) {
        // A frame that reports activity has to bring the body lower, so the scene may not stay
        // awake without movement.
        ASSERT_LT(Y(body), last);
        last = Y(body);
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(Y(body), kOnBlocker);
    // The loop doesn't count the idle frame that ends it, hence the 1 added. The fall from 2 to
    // -2.5 takes about 0.96 seconds, or some 57 frames, and two frames of slack allow for stepping
    // in whole frames.
    EXPECT_NEAR((frames + 1) * kStep, std::sqrt(2 * 4.5f / 9.81f), 2 * kStep);  // a free fall of 4.5 units
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(board.scene.Frame(kStep).Idle());
    EXPECT_EQ(Y(body), kOnBlocker);
}

// Moves a body from Update, as game code would, once per request: moveTo is emptied after use, so
// later frames leave the body to physics. The body pointer must be set before moveTo is.
struct Mover : Component {
    RigidBody* body = nullptr;
    std::optional<float> moveTo;
    void Update(float) override {
        if (moveTo) body->node().localPosition.y = *moveTo;
        moveTo.reset();
    }
};

TEST(RigidBody, BodyPutInTheAirByCodeKeepsTheSceneAwake) {
    Board board;
    RigidBody& base = board.AddBody(0.5f, kOnBlocker);
    RigidBody& body = board.AddBody(1.5f, kOnBlocker);
    auto& mover = board.scene.root().CreateChild("mover").AddComponent<Mover>();
    mover.body = &body;
    ASSERT_TRUE(board.scene.Frame(kStep).Idle());

    mover.moveTo = 3;  // after this frame's physics step
    // Physics has seen the body at rest in this frame and Update lifts it afterwards, so the frame
    // must still report activity or nobody would run the one that lets it fall.
    EXPECT_FALSE(board.scene.Frame(kStep).Idle());
    board.RunUntilIdle();
    EXPECT_EQ(Y(body), kOnBlocker);

    // The body now stands on base in the next column. Being moved is no reason to stay awake if
    // there is nowhere to fall.
    body.node().localPosition = {0.5f, kOnBlocker + 1, 0};  // exactly where it would come to rest
    EXPECT_TRUE(board.scene.Frame(kStep).Idle());
    EXPECT_EQ(Y(body), kOnBlocker + 1);
    EXPECT_EQ(Y(base), kOnBlocker);
}

TEST(RigidBody, FallFollowsTheWorldsGravityAndTheBodysVelocity) {
    // The expected times solve the fall of 4.5 units from 2 to -2.5. Thrown down at 5, the body
    // solves 5t + 4.905t² = 4.5, about 0.58 seconds; without gravity it covers 4.5 at a steady 3
    // in 1.5 seconds.
    const struct {
        const char* name;
        float gravity;
        bool useGravity;
        float startVelocity;
        float seconds;  // to fall 4.5 units
    } cases[] = {
        {"default gravity", -9.81f, true, 0, std::sqrt(2 * 4.5f / 9.81f)},
        {"stronger gravity", -20, true, 0, std::sqrt(2 * 4.5f / 20)},
        {"thrown down", -9.81f, true, -5, (-5 + std::sqrt(25 + 2 * 9.81f * 4.5f)) / 9.81f},
        {"no gravity, steady speed", -9.81f, false, -3, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.scene.GetSystem<PhysicsWorld>().gravity = {0, c.gravity, 0};
        RigidBody& body = board.AddBody(0.5f, 2);
        body.useGravity = c.useGravity;
        body.velocity.y = c.startVelocity;
        const int frames = board.RunUntilIdle();
        EXPECT_EQ(Y(body), kOnBlocker);
        EXPECT_NEAR(frames * kStep, c.seconds, 2 * kStep);
    }
}

TEST(RigidBody, StillBodyWithoutGravityHangsAndBodyWithoutColliderIsLeftAlone) {
    Board board;
    RigidBody& floating = board.AddBody(0.5f, 2);
    floating.useGravity = false;
    Node& bare = board.scene.root().CreateChild("bare");
    bare.localPosition = {1.5f, 2, 0};
    // A RigidBody with no BoxCollider has no extent to rest on, so it must neither fall nor keep
    // the scene active.
    bare.AddComponent<RigidBody>();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(board.scene.Frame(kStep).Idle());
    EXPECT_EQ(Y(floating), 2);
    EXPECT_EQ(bare.localPosition.y, 2);
}

// Six columns of bodies at uneven heights, frames of uneven length, and code meddling half-way.
std::vector<std::uint32_t> RunScenario() {
    Board board;
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 24; ++i) {
        // i % 6 picks one of six columns. Since 7 and 24 share no factor, (i * 7) % 24 gives 24
        // different heights from 0 to 8.51, with some bodies overlapping and others far apart.
        bodies.push_back(&board.AddBody(static_cast<float>(i % 6) - 2.5f, 0.37f * static_cast<float>((i * 7) % 24)));
    }
    const float frameTimes[] = {1.0f / 60, 1.0f / 30, 1.0f / 45, 1.0f / 120};
    std::vector<std::uint32_t> trace;
    for (int frame = 0; frame < 300; ++frame) {
        // For ten frames everything is held still while one body is switched off and another is
        // put at 9; frame 110 releases them all and brings the first back.
        if (frame == 100) {
            for (RigidBody* body : bodies) body->isKinematic = true;
            bodies[3]->node().SetActive(false);
            bodies[10]->node().localPosition.y = 9;
        }
        if (frame == 110) {
            for (RigidBody* body : bodies) body->isKinematic = false;
            bodies[3]->node().SetActive(true);
        }
        board.scene.Frame(frameTimes[frame % 4]);
        for (const RigidBody* body : bodies) {
            // Bits are recorded instead of floats, so that even 0 and -0 would count as different.
            trace.push_back(std::bit_cast<std::uint32_t>(body->node().localPosition.y));
            trace.push_back(std::bit_cast<std::uint32_t>(body->velocity.y));
        }
    }
    return trace;
}

// The two runs use separate boards in one process, so a result that depended on leftover state or
// on memory addresses could differ between them.
TEST(PhysicsWorld, IdenticalRunsGiveIdenticalPositionsBitForBit) { EXPECT_EQ(RunScenario(), RunScenario()); }

}  // namespace
}  // namespace engine
