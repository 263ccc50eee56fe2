/*
 * Flies a TokenMover, built from its template under an offset board node, through a bare scene.
 * Send switches the token on, sets its start and calls Init, which draws a detour point beside and
 * below that start. Each scene frame then moves the token, first to the detour point and then to
 * its goal, where the callback receives the goal index and the increment. A quarter of a second
 * later the node switches itself off, unless it has been sent out again. The tests follow this
 * through the position, speed, step and trail after each frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/effects/trail.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/board/token_mover.h"
#include "game/scene/token_templates.h"
#include "game/scene/token_values.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWhite = 1;
constexpr int kOrange = 3;

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The board root sits off the origin, so positions are checked as world positions.
struct TokenFixture : ::testing::Test {
    engine::Scene scene;
    engine::Node* board = nullptr;
    engine::Node* node = nullptr;
    TokenMover* token = nullptr;
    std::vector<std::pair<int, int>> calls;
    // Starts above any real speed, so the first reading replaces it. FramesUntilArrived only ever
    // lowers it, so a test that measures several flights has to set it back itself.
    float lowestSpeed = 1e9f;

    const engine::Vec3 start{-2, -1.5f, -0.5f};
    const engine::Vec3 end{1.5f, 6, -0.5f};

    void SetUp() override {
        board = &scene.root().CreateChild("Board");
        board->localPosition = {0.5f, -1, 0};
        node = &scene.Instantiate(scene::BuildToken, *board);
        token = node->GetComponent<TokenMover>();
    }
    // The template leaves the node inactive, so it is switched on first. The start must be set
    // before Init, which places the detour point relative to it.
    void Send(engine::Vec3 from, engine::Vec3 to, int colour = kWhite) {
        node->SetActive(true);
        token->startPosition = from;
        token->Init(colour, to, [this](int goal, int increment) { calls.emplace_back(goal, increment); }, 2, 1);
    }
    // Frames until the token has arrived, or -1 past the limit; keeps the lowest speed seen on the way.
    int FramesUntilArrived(float dt = kFrame, int limit = 180) {
        for (int i = 1; i <= limit; ++i) {
            scene.Frame(dt);
            // Tested before the speed is read, so the speed on the arrival frame does not count
            // towards the lowest.
            if (token->finished) return i;
            lowestSpeed = std::min(lowestSpeed, token->speed);
        }
        return -1;
    }
    engine::Trail& trail() const { return *node->Find("Trail")->GetComponent<engine::Trail>(); }
};

TEST_F(TokenFixture, ArrivesOnTheCounterAndCallsBackOnceWithItsGoalAndIncrement) {
    Send(start, end);
    ExpectNear(node->WorldPosition(), start);
    EXPECT_GT(FramesUntilArrived(), 0);
    ExpectNear(node->WorldPosition(), end);
    EXPECT_GT(lowestSpeed, 0);
    ASSERT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 1}}));
    // Five frames are fewer than the 15 the token stays on after landing, so it is still active
    // here and could call back again if arrival were not handled once.
    for (int i = 0; i < 5; ++i) scene.Frame(kFrame);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TokenFixture, TakesThePictureAndGlowOfItsColour) {
    Send(start, end, kOrange);
    const auto* picture = node->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite, scene::kTokenSprites[kOrange]);
    EXPECT_EQ(picture->color, scene::kPawnColors[kOrange]);
    EXPECT_EQ(node->Find("Halo")->GetComponent<engine::SpriteRenderer>()->color, scene::kHaloColors[kOrange]);
}

TEST_F(TokenFixture, GroupTokenIsALargerStarOfTheSameFlight) {
    engine::Node& group = scene.Instantiate(scene::BuildGroupToken, *board);
    EXPECT_FALSE(group.activeSelf());
    EXPECT_FALSE(node->activeSelf());
    group.SetActive(true);
    auto& mover = *group.GetComponent<TokenMover>();
    mover.startPosition = {0, 0.6f, -0.5f};
    // The callback can be left empty because no frame runs and the token never arrives.
    mover.Init(kWhite, end, {}, 0, 1);
    const auto* picture = group.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite, "star");
    EXPECT_GT(picture->size.x, node->GetComponent<engine::SpriteRenderer>()->size.x);
    EXPECT_EQ(mover.startSpeed, token->startSpeed);
    EXPECT_EQ(mover.mult, token->mult);
}

TEST_F(TokenFixture, DetourPointLiesBesideAndBelowTheStart) {
    const float mult = token->mult;
    float leftmost = 0, rightmost = 0, lowest = 0;
    // Each seed gives one draw, and it is printed on failure so that the draw can be repeated. No
    // frame runs, so the values are those Init has just set.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        scene.random.Seed(seed);
        Send(start, end);
        const engine::Vec3 offset = token->middlePosition - start;
        ASSERT_LE(std::abs(offset.x), mult) << seed;
        ASSERT_LE(offset.y, 0) << seed;
        ASSERT_GE(offset.y, -mult) << seed;
        ASSERT_EQ(offset.z, 0) << seed;
        // Init also aims a token that is already on at its new detour point and puts it back to
        // the first leg.
        ASSERT_EQ(token->currentTarget, token->middlePosition);
        ASSERT_EQ(token->step, 0);
        leftmost = std::min(leftmost, offset.x);
        rightmost = std::max(rightmost, offset.x);
        lowest = std::min(lowest, offset.y);
    }
    // The draws cover their ranges, not one corner of them.
    EXPECT_LT(leftmost, -0.9f * mult);
    EXPECT_GT(rightmost, 0.9f * mult);
    EXPECT_LT(lowest, -0.9f * mult);
}

TEST_F(TokenFixture, WithoutDetourTurnsToTheCounterOnItsFirstFrameAndFliesStraight) {
    // Has to be zeroed before Send, since Init uses it for the draw. The detour point then equals
    // the start, so the first frame is spent on turning to the goal and the token does not move
    // yet.
    token->mult = 0;
    Send(start, end);
    EXPECT_EQ(token->middlePosition, start);
    scene.Frame(kFrame);
    EXPECT_EQ(token->step, 1);
    EXPECT_EQ(token->currentTarget, end);
    ExpectNear(node->WorldPosition(), start);

    const engine::Vec3 way = engine::Normalized(end - start);
    float remaining = engine::Length(end - start);
    while (!token->finished) {
        // Keeps the loop from running forever if the token never arrives.
        ASSERT_LT(scene.frameCount(), 180);
        scene.Frame(kFrame);
        const engine::Vec3 off = node->WorldPosition() - start;
        // With way of length 1, the length of the cross product is the distance from the straight
        // line: a token one unit to the side would give 1.
        ASSERT_NEAR(engine::Length(engine::Cross(off, way)), 0, 1e-4f);
        const float now = engine::Length(end - node->WorldPosition());
        // Strictly nearer on each frame, so neither a standstill nor an overshoot passes.
        ASSERT_LT(now, remaining);
        remaining = now;
    }
    ExpectNear(node->WorldPosition(), end);
}

TEST_F(TokenFixture, SwitchesOffAQuarterSecondAfterArrival) {
    Send(start, end);
    ASSERT_GT(FramesUntilArrived(), 0);
    // A quarter second is 15 frames at 60 per second: the token stays on for 14 of them and goes
    // off on the fifteenth, which is also the first idle frame.
    for (int i = 1; i < 15; ++i) {
        EXPECT_FALSE(scene.Frame(kFrame).Idle()) << i;
        ASSERT_TRUE(node->activeSelf()) << i;
    }
    EXPECT_TRUE(scene.Frame(kFrame).Idle());
    EXPECT_FALSE(node->activeSelf());
    ExpectNear(node->WorldPosition(), end);
}

TEST_F(TokenFixture, FliesAgainAfterSwitchingOffWithANewTrail) {
    Send(start, end);
    ASSERT_GT(FramesUntilArrived(), 0);
    while (node->activeSelf()) scene.Frame(kFrame);

    const engine::Vec3 second{2, -3, -0.5f};
    Send(second, end, kOrange);
    scene.Frame(kFrame);
    ASSERT_FALSE(trail().points().empty());
    // The tolerance applies to each axis and leaves room for the first frame's travel. A point
    // left from the last flight would lie near y = 6, about 9 away from the new start at y = -3.
    ExpectNear(trail().points().front().position, second + engine::Vec3{0, 0, scene::kTokenTrailZ}, 0.5f);
    EXPECT_GT(FramesUntilArrived(), 0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TokenFixture, SentAgainBeforeSwitchingOffKeepsFlyingAndForgetsTheOldTrail) {
    Send(start, end);
    ASSERT_GT(FramesUntilArrived(), 0);
    // Five of the 15 frames have passed, so the switch-off is still pending when the token is sent
    // again.
    for (int i = 0; i < 5; ++i) scene.Frame(kFrame);
    ASSERT_TRUE(node->activeSelf());
    ASSERT_FALSE(trail().points().empty());

    const engine::Vec3 second{2, -3, -0.5f};
    // The new goal lies 3.5 from the old one and the new start about 9, so a trail point within 3
    // of the old goal can only come from the last flight.
    Send(second, {-2, 6, -0.5f});
    scene.Frame(kFrame);
    for (const engine::TrailPoint& p : trail().points()) {
        EXPECT_GT(engine::Length(p.position - end), 3) << "a point of the last flight";
    }
    EXPECT_GT(FramesUntilArrived(), 0);
    EXPECT_TRUE(node->activeSelf()) << "the old switch-off was called off";
    EXPECT_EQ(calls.size(), 2u);
}

// The longest detour, a corner of the drawn range, braked over at the shipped values and at frame rates down to
// ten per second: the speed never drops to zero and the token always arrives.
TEST_F(TokenFixture, SpeedStaysPositiveOverTheLongestDetourWithTheShippedValues) {
    EXPECT_LT(scene::kTokenAcceleration1, 0) << "the detour is meant to brake";
    EXPECT_GT(scene::kTokenAcceleration2, 0);
    for (const float dt : {kFrame, 1.0f / 30, 0.1f}) {
        const float v0 = scene::kTokenStartSpeed;
        // Braking from v0 at a steady rate a covers v0² / 2a. Moving in frames, with the speed
        // lowered before each move, loses v0 * dt / 2 of that. What remains must exceed the
        // diagonal to the corner, mult * sqrt(2), or the token would stop short of its detour
        // point.
        EXPECT_GT(v0 * v0 / (2 * -scene::kTokenAcceleration1) - v0 * dt / 2, scene::kTokenMult * std::sqrt(2.0f));
        for (const float side : {-1.0f, 1.0f}) {
            Send(start, end);
            // Replaces the random detour by a bottom corner of its range. The current target is
            // set as well, since Init has already aimed the token at the drawn point.
            token->middlePosition = start + engine::Vec3{side * token->mult, -token->mult, 0};
            token->currentTarget = token->middlePosition;
            lowestSpeed = 1e9f;
            EXPECT_GT(FramesUntilArrived(dt), 0) << dt << " " << side;
            EXPECT_GT(lowestSpeed, 0) << dt << " " << side;
        }
    }
}

}  // namespace
}  // namespace game
