/*
 * Builds one pawn from the scene's own template and checks its flips by running frames until the
 * scene goes idle. The turn is seen on the child node called mesh, whose rotation and position
 * must come back exactly, since small leftovers would add up over many flips. Timing is measured
 * by counting frames.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/board/pawn.h"
#include "game/game.h"
#include "game/scene/board_templates.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct PawnFixture : ::testing::Test {
    engine::Scene scene;
    Pawn* pawn = nullptr;
    engine::Node* mesh = nullptr;

    void SetUp() override {
        engine::Node& node = scene.Instantiate(scene::BuildPawn, scene.root());
        node.GetComponent<engine::RigidBody>()->isKinematic = true;  // no board to rest on
        pawn = node.GetComponent<Pawn>();
        mesh = node.Find("mesh");
    }
    // Returns the number of frames run, the first idle one included, or -1 if the scene is still
    // busy at the limit. The default of 200 frames is over three seconds.
    int FramesUntilStill(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            if (scene.Frame(kFrame).Idle()) return i;
        }
        return -1;
    }
};

TEST_F(PawnFixture, TwoHalfTurnsComeBackToTheStartingRotationExactly) {
    const engine::Vec3 start = mesh->localEulerAngles;
    pawn->Flip();
    FramesUntilStill();
    EXPECT_FLOAT_EQ(mesh->localEulerAngles.x, 90);  // the other face
    EXPECT_EQ(mesh->localPosition, (engine::Vec3{}));
    pawn->Flip();
    FramesUntilStill();
    EXPECT_EQ(mesh->localEulerAngles, start);
    EXPECT_EQ(mesh->localPosition, (engine::Vec3{}));
}

TEST_F(PawnFixture, FlipAndBackEndsAsItStartedAfterTwoHalfTurns) {
    const engine::Vec3 start = mesh->localEulerAngles;
    pawn->DoubleFlip();
    float deepest = 0;
    int frames = 0;
    while (frames < 100) {
        ++frames;
        if (scene.Frame(kFrame).Idle()) break;
        // Records the lowest z during the move. The lift goes towards negative z, so the peak is
        // compared with -zMax, with room for a peak that falls between two frames.
        deepest = std::min(deepest, mesh->localPosition.z);
    }
    EXPECT_EQ(mesh->localEulerAngles, start);
    EXPECT_EQ(mesh->localPosition, (engine::Vec3{}));
    EXPECT_NEAR(deepest, -pawn->zMax, 0.05f);
    // The allowance covers the closing idle frame and the rounding of each half turn to whole
    // frames.
    EXPECT_NEAR(frames * kFrame, 2 * pawn->flipDuration, 2.5f * kFrame);
}

TEST_F(PawnFixture, AHalfTurnLastsTheFlipDuration) {
    // At 60 frames a second these are 15 and 18 frames. Setting the second duration on a pawn that
    // has already flipped shows that the field is read again for a later flip.
    for (const float duration : {0.25f, 0.3f}) {
        pawn->flipDuration = duration;
        pawn->Flip();
        const int frames = FramesUntilStill();
        EXPECT_NEAR(frames * kFrame, duration, 1.5f * kFrame) << duration;
    }
}

}  // namespace
}  // namespace game
