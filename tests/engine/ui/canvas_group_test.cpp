/*
 * Checks that a node's effective alpha is the product of the alphas of its own group and the
 * groups above it, or 1 where there are none.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_world.h"

namespace engine {
namespace {

TEST(CanvasGroup, NestedGroupsMultiplyTheirAlpha) {
    UiWorld world;
    Node& outer = world.canvas.CreateChild("outer");
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    Node& inner = outer.CreateChild("inner");
    inner.AddComponent<CanvasGroup>().alpha = 0.4f;
    Node& leaf = inner.CreateChild("leaf");
    Node& outside = world.canvas.CreateChild("outside");

    EXPECT_FLOAT_EQ(EffectiveAlpha(outer), 0.5f);
    EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 0.2f);
    EXPECT_FLOAT_EQ(EffectiveAlpha(outside), 1.0f);

    // A zero further up hides the leaf, whatever the inner group holds.
    outer.GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 0.0f);
}

}  // namespace
}  // namespace engine
