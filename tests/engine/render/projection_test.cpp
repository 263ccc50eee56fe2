/*
 * Checks that a projection taken from a camera maps world points to the same screen points as the
 * camera itself. The camera sits on a moved and turned parent, so the whole chain of transforms
 * counts.
 */
#include "engine/render/projection.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

TEST(Projection, LandsEveryPointExactlyWhereTheCameraDoes) {
    Scene scene;
    scene.screenSize = {720, 1280};
    Node& rig = scene.root().CreateChild("rig");
    rig.localPosition = {1, 2, -3};
    rig.localEulerAngles = {10, -20, 5};
    Node& eye = rig.CreateChild("eye");
    eye.localPosition = {0, 0, -7};
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 50;
    const Projection projection = Projection::Of(camera);
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{2.5f, -1.25f, 0.3f}, Vec3{-3, 4, 6}}) {
        // Compared exactly, without a tolerance, so even a different rounding between the two
        // paths fails the test.
        EXPECT_EQ(projection.ToScreen(p), camera.WorldToScreenPoint(p));
    }
    EXPECT_EQ(projection.eye, eye.WorldPosition());
}

}  // namespace
}  // namespace engine
