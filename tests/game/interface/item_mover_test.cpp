#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "game/interface/item_mover.h"
#include "game/scene/item_templates.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ItemFixture : ::testing::Test {
    engine::Scene scene;
    engine::Node* bin = &scene.root().CreateChild("InGameBin");
    std::vector<int> calls;

    ItemMover& Make() { return *scene.Instantiate(scene::BuildItemYellowStar, *bin).GetComponent<ItemMover>(); }
    ItemMover& Send(engine::Vec3 from, engine::Vec3 to, ItemMover* made = nullptr) {
        ItemMover& item = made ? *made : Make();
        item.Init(from, to, [this](int increment) { calls.push_back(increment); }, 1);
        return item;
    }
    void Fly(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) scene.Frame(kFrame);
    }
};

// The scatter point never lies on the target's side of the start, whatever the draw.
TEST_F(ItemFixture, TheHalfCircleScatterAlwaysFacesAwayFromTheTarget) {
    const engine::Vec3 from{0, 0, -1}, to{2, 5, -1};
    const engine::Vec3 way = engine::Normalized(to - from);
    for (int i = 0; i < 500; ++i) {
        const ItemMover& item = Send(from, to);
        const engine::Vec3 offset = item.middlePos - from;
        EXPECT_LE(offset.x * way.x + offset.y * way.y, 1e-6f);
        EXPECT_FLOAT_EQ(item.middlePos.z, from.z + item.startZOffset);
    }
}

// With no way to face away from, the offset stays as drawn: anywhere on the ring between 0.75 and 1 radius.
TEST_F(ItemFixture, StartAndEndTogetherKeepTheOffsetAsDrawn) {
    const engine::Vec3 at{1, 1, -1};
    bool above = false, below = false;
    for (int i = 0; i < 200; ++i) {
        const ItemMover& item = Send(at, at);
        const engine::Vec3 offset = item.middlePos - at;
        const float r = std::hypot(offset.x, offset.y);
        EXPECT_GE(r, 0.75f * item.explosionRadius - 1e-5f);
        EXPECT_LE(r, item.explosionRadius + 1e-5f);
        above = above || offset.y > 0;
        below = below || offset.y < 0;
    }
    EXPECT_TRUE(above && below);
}

// A braking leg creeps on at the least speed rather than stopping or turning back, and still lands, once.
TEST_F(ItemFixture, ABrakingItemCreepsOnAndLandsExactlyOnce) {
    ItemMover& item = Make();
    item.acceleration1 = item.acceleration2 = -100;
    item.explosionRadius = 0;
    item.startZOffset = 0;
    item.startSpeed = 0.5f;
    Send({0, 0, -1}, {0, 0.02f, -1}, &item);
    Fly(0.5f);
    EXPECT_FLOAT_EQ(item.speed, ItemMover::kMinSpeed);
    EXPECT_TRUE(calls.empty());
    Fly(6);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_FALSE(item.node().activeSelf());
    Fly(1);
    EXPECT_EQ(calls, std::vector<int>{1});
}

// The container goes with its screen: an item under it that has not landed never calls back.
TEST_F(ItemFixture, AnItemWhoseContainerGoesNeverCallsBack) {
    Send({0, 0, -1}, {0, 6, -1});
    Fly(0.1f);
    bin->SetActive(false);
    bin->Destroy();
    Fly(2);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game
