/*
 * Moves a node one step per frame and checks which points its trail keeps. A frame records the
 * node's world position if it has moved far enough, ages the points already there and drops those
 * past the trail's time. The scene stays active until the last point is gone, and activation
 * starts the trail empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/effects/trail.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A trail on a node under an offset parent, so recorded points are world positions.
struct TrailWorld {
    Scene scene;
    Node& node = MakeNode(scene);
    Trail& trail = node.AddComponent<Trail>();

    static Node& MakeNode(Scene& scene) {
        Node& parent = scene.root().CreateChild("board");
        // Gives world y = 10 while local y stays 0, which RecordedX checks. World x equals local
        // x.
        parent.localPosition = {0, 10, 0};
        return parent.CreateChild("flyer");
    }

    Activity MoveTo(float x) {
        node.localPosition.x = x;
        return scene.Frame(kFrame);
    }

    std::vector<float> RecordedX() const {
        std::vector<float> xs;
        for (const TrailPoint& p : trail.points()) {
            EXPECT_EQ(p.position.y, 10.0f);
            xs.push_back(p.position.x);
        }
        return xs;
    }
};

TEST(Trail, RecordsOnlyMovesBeyondTheMinimumDistanceFromTheLastPoint) {
    TrailWorld world;
    world.trail.time = 10;
    world.trail.minVertexDistance = 0.1f;
    for (float x : {0.0f, 0.04f, 0.08f, 0.12f, 0.3f, 0.35f, 0.25f, 0.19f}) world.MoveTo(x);
    // 0.04 and 0.08 are too near 0, and 0.12 is recorded although the last step was only 0.04.
    // After 0.3, both 0.35 and 0.25 are 0.05 away, while 0.19 is 0.11 away.
    EXPECT_EQ(world.RecordedX(), (std::vector<float>{0.0f, 0.12f, 0.3f, 0.19f}));
}

TEST(Trail, DropsPointsOlderThanItsTimeOldestFirst) {
    TrailWorld world;
    world.trail.time = 0.125f;  // seven and a half frames
    world.trail.minVertexDistance = 0;
    for (int i = 0; i < 20; ++i) world.MoveTo(static_cast<float>(i));

    const auto& points = world.trail.points();
    // The newest point has age 0 and the oldest kept is seven frames old, about 0.117 s. An eighth
    // frame would make 0.133 s, over the limit, so x = 12 to 19 remain.
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points.front().position.x, 12.0f);
    EXPECT_EQ(points.back().position.x, 19.0f);
    EXPECT_EQ(points.back().age, 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(points[i].age, points[i - 1].age);
    EXPECT_LE(points.front().age, world.trail.time);
}

TEST(Trail, ActivityLastsUntilTheLastPointHasAgedAwayAtRest) {
    TrailWorld world;
    world.trail.time = 0.125f;
    for (float x : {0.0f, 1.0f, 2.0f}) EXPECT_FALSE(world.MoveTo(x).Idle());
    int frames = 0;
    while (!world.scene.Frame(kFrame).Idle() && frames < 100) ++frames;
    // The last point is recorded at age 0, lasts seven frames at rest and is dropped in the
    // eighth, which reports idle and is not counted.
    EXPECT_EQ(frames, 7);
    EXPECT_TRUE(world.trail.points().empty());
    EXPECT_TRUE(world.scene.Frame(kFrame).Idle()) << "a node at rest does not restart its trail";

    EXPECT_FALSE(world.MoveTo(3.0f).Idle());
    EXPECT_EQ(world.RecordedX(), (std::vector<float>{3.0f}));
}

TEST(Trail, ActivationStartsEmptyWithNoStreakFromWhereItWasSwitchedOff) {
    TrailWorld world;
    world.trail.time = 10;
    for (float x : {0.0f, 1.0f, 2.0f}) world.MoveTo(x);
    world.node.SetActive(false);
    // Moved while switched off. If the old points or the last position at x = 2 survived, the
    // trail would stretch from there to 7.
    world.MoveTo(7.0f);
    world.node.SetActive(true);
    EXPECT_TRUE(world.trail.points().empty());

    world.scene.Frame(kFrame);
    EXPECT_EQ(world.RecordedX(), (std::vector<float>{7.0f}));
}

}  // namespace
}  // namespace engine
