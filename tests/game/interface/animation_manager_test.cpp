#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/interface/animation_manager.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The curve's scale over the bump, then exactly back to rest; a second bump on the same element runs beside the
// first, and the later one's write is what shows.
TEST(AnimationManager, ABumpScalesByItsCurveAndEndsAtRestAlongsideAnother) {
    engine::Scene scene;
    auto& bumps = scene.root().CreateChild("Managers").AddComponent<AnimationManager>();
    bumps.buttonBumpCurve = engine::AnimationCurve::Linear(0, 1, 1, 2);
    bumps.buttonBumpDuration = 0.5f;
    bumps.elementBumpCurve = engine::AnimationCurve::Constant(3);
    bumps.elementBumpDuration = 1;
    engine::Node& button = scene.root().CreateChild("Button");
    button.localScale = {0.5f, 0.5f, 0.5f};

    bumps.ButtonBump(button);
    EXPECT_EQ(button.localScale, (engine::Vec3{1, 1, 1}));
    for (int i = 0; i < 15; ++i) scene.Frame(kFrame);
    EXPECT_NEAR(button.localScale.x, 1.5f, 0.01f);
    EXPECT_EQ(button.localScale.x, button.localScale.y);
    bumps.ElementBump(button);
    scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(button.localScale.x, 3);
    for (int i = 0; i < 60; ++i) scene.Frame(kFrame);
    EXPECT_EQ(button.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(scene.Frame(kFrame).Idle());
    // A second copy removes itself.
    scene.root().CreateChild("Extra").AddComponent<AnimationManager>();
    scene.Frame(kFrame);
    EXPECT_EQ(AnimationManager::instance, &bumps);
    EXPECT_EQ(scene.root().Find("Extra"), nullptr);
}

}  // namespace
}  // namespace game
