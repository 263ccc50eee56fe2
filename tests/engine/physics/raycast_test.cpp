/*
 * Casts rays at box colliders and checks which node is hit, where, how far away, and when nothing
 * is. The TouchGrid tests share a 6 x 6 board seen by a camera, and make their rays by projecting
 * a world point to the screen and back, which is the path a touch would take. The remaining tests
 * build a bare scene and give the ray directly. Solid blocks stand in front of the tiles, so a
 * test that finds a tile also shows that the layer mask has skipped its block.
 */
#include "engine/physics/raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/world/camera.h"
#include "tests/support/portrait_scene.h"

namespace engine {
namespace {

constexpr int kTouchLayer = 8;
constexpr int kSide = 6;
constexpr float kRayLength = 100;

// The board's touch targets: thin trigger boxes one unit apart at z = 0.5, narrower than a cell so a gap runs
// between them, with a solid block in front of each on the default layer.
class TouchGrid : public ::testing::Test {
protected:
    // The layer is named before a mask is asked for by that name. Tiles are stored row by row, the
    // order on which Tile relies to find them.
    void SetUp() override {
        scene.layers.Name(kTouchLayer, "TouchTile");
        Node& eye = scene.root().CreateChild("camera");
        eye.localPosition = {0, 0, -10};
        camera = &eye.AddComponent<Camera>();
        Node& board = scene.root().CreateChild("board");
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const Vec3 centre = CellCentre(row, column);
                Node& block = board.CreateChild("block");
                block.localPosition = centre;
                // At 0.4 deep and centred on z = 0, the block has its front at -0.2, nearer to the
                // camera than the tile's near face at 0.475.
                block.AddComponent<BoxCollider>().size = {0.9f, 1, 0.4f};
                Node& tile = board.CreateChild("tile " + std::to_string(row) + " " + std::to_string(column));
                tile.layer = kTouchLayer;
                tile.localPosition = centre + Vec3{0, 0, 0.5f};
                auto& box = tile.AddComponent<BoxCollider>();
                box.size = {0.9f, 0.9f, 0.05f};
                box.isTrigger = true;
                tiles.push_back(&tile);
            }
        }
    }

    // Row 0 is at the top and column 0 at the left: (0, 0) gives (-2.5, 2.5) and (2, 3) gives
    // (0.5, 0.5).
    static Vec3 CellCentre(int row, int column) {
        return {static_cast<float>(column) - 2.5f, 2.5f - static_cast<float>(row), 0};
    }
    Node& Tile(int row, int column) const { return *tiles[static_cast<std::size_t>(row * kSide + column)]; }

    // Goes from world to screen and back, so an error in either camera conversion would also make
    // these tests miss.
    Ray RayThrough(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        return camera->ScreenPointToRay({screen.x, screen.y});
    }
    LayerMask TouchMask() const { return scene.layers.GetMask({"TouchTile"}); }

    testing_support::PortraitScene scene;
    Camera* camera = nullptr;
    std::vector<Node*> tiles;
};

TEST_F(TouchGrid, EveryCellCentreOnScreenHitsItsOwnTile) {
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            SCOPED_TRACE(Tile(row, column).name);
            const Vec3 centre = CellCentre(row, column) + Vec3{0, 0, 0.5f};
            const Ray ray = RayThrough(centre);
            RaycastHit hit;
            ASSERT_TRUE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
            EXPECT_EQ(hit.node, &Tile(row, column));
            EXPECT_EQ(hit.collider, Tile(row, column).GetComponent<BoxCollider>());
            EXPECT_NEAR(hit.point.z, 0.475f, 1e-4f);  // the tile's near face
            // The ray is aimed at the tile's centre at z = 0.5 but enters its near face slightly
            // earlier, where it is closer to the axis. For x = 2.5 the shift is about 0.006, well
            // within the tolerance.
            EXPECT_NEAR(hit.point.x, centre.x, 0.05f);
            EXPECT_NEAR(hit.point.y, centre.y, 0.05f);
            EXPECT_NEAR(hit.distance, Length(hit.point - ray.origin), 1e-4f);
        }
    }
}

TEST_F(TouchGrid, PointsOutsideEveryTileMiss) {
    // Tiles are 0.9 wide with centres one unit apart, which leaves gaps of 0.1, for example from x
    // = -0.05 to 0.05. The outermost edges are at 2.95 from the middle, so 3.2 lies outside.
    const struct {
        const char* where;
        Vec3 world;
    } cases[] = {
        {"between two columns", {0, 0.5f, 0.5f}},
        {"between two rows", {0.5f, 0, 0.5f}},
        {"where four tiles meet", {0, 0, 0.5f}},
        {"left of the board", {-3.2f, 0.5f, 0.5f}},
        {"above the board", {0.5f, 3.2f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        RaycastHit hit;
        // An impossible distance marks the result beforehand, to show that a miss leaves it
        // untouched.
        hit.distance = -1;
        EXPECT_FALSE(Raycast(scene, RayThrough(c.world), hit, kRayLength, TouchMask()));
        EXPECT_EQ(hit.node, nullptr);
        EXPECT_EQ(hit.distance, -1);
    }
}

TEST_F(TouchGrid, LayerMaskChoosesWhatTheRayCanHit) {
    // Aimed at the block's centre, the ray goes on to cross the tile's plane near (0.52, 0.52),
    // still inside tile (2, 3), so the mask alone decides between the two.
    const Ray ray = RayThrough(CellCentre(2, 3));
    RaycastHit hit;

    ASSERT_TRUE(Raycast(scene, ray, hit, kRayLength, ~LayerMask{0}));
    EXPECT_EQ(hit.node->name, "block");  // in front of the tile
    EXPECT_NEAR(hit.point.z, -0.2f, 1e-4f);

    ASSERT_TRUE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
    EXPECT_EQ(hit.node, &Tile(2, 3));

    // A name that no layer has gives a mask that hits nothing, and so does a layer without nodes.
    EXPECT_FALSE(Raycast(scene, ray, hit, kRayLength, scene.layers.GetMask({"Unnamed"})));
    EXPECT_FALSE(Raycast(scene, ray, hit, kRayLength, LayerMask{1} << 9));
}

TEST_F(TouchGrid, MaxDistanceStopsTheRay) {
    const Ray ray = RayThrough(CellCentre(0, 0) + Vec3{0, 0, 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
    const float reach = hit.distance;
    // The limit is inclusive: a box at exactly the maximum distance is still hit, and one 0.01
    // beyond it is not.
    EXPECT_TRUE(Raycast(scene, ray, hit, reach, TouchMask()));
    EXPECT_FALSE(Raycast(scene, ray, hit, reach - 0.01f, TouchMask()));
}

TEST_F(TouchGrid, InactiveOrDisabledTilesAreNotHit) {
    const Ray ray = RayThrough(CellCentre(4, 1));
    RaycastHit hit;
    // Deactivating the node and disabling its collider are separate switches, and either has to
    // hide the tile. Switching the node back on in between shows that the first is reversible.
    Tile(4, 1).SetActive(false);
    EXPECT_FALSE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
    Tile(4, 1).SetActive(true);
    ASSERT_TRUE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
    EXPECT_EQ(hit.node, &Tile(4, 1));

    Tile(4, 1).GetComponent<BoxCollider>()->enabled = false;
    EXPECT_FALSE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
}

TEST_F(TouchGrid, DestroyedTilesAreForgotten) {
    const Ray ray = RayThrough(CellCentre(1, 1));
    Tile(1, 1).Destroy();
    // A whole frame runs between Destroy and the raycast, so the check makes no claim about the
    // frame in which the tile is destroyed.
    scene.Frame(scene.fixedDeltaTime);
    RaycastHit hit;
    EXPECT_FALSE(Raycast(scene, ray, hit, kRayLength, TouchMask()));
}

TEST(Raycast, NothingToHitWithoutColliders) {
    Scene scene;
    RaycastHit hit;
    EXPECT_FALSE(Raycast(scene, {{0, 0, -5}, {0, 0, 1}}, hit, kRayLength, ~LayerMask{0}));
}

// A box of local size 1 scaled to 4 x 0.2 and turned a quarter about z: tall and thin in the world.
TEST(Raycast, TestsTheBoxInItsNodesLocalSpace) {
    Scene scene;
    Node& holder = scene.root().CreateChild("holder");
    // The scales multiply to 4 x 0.2 x 1. After the quarter turn the bar spans x from 0.9 to 1.1
    // and y from -2 to 2.
    holder.localPosition = {1, 0, 0};
    holder.localScale = {2, 2, 2};
    Node& bar = holder.CreateChild("bar");
    bar.localEulerAngles = {0, 0, 90};
    bar.localScale = {2, 0.1f, 0.5f};
    bar.AddComponent<BoxCollider>().center = {0, 0, 0.5f};  // world z from 0 to 1

    // Without the turn the bar would span x from -1 to 3, so a test that ignored rotation would
    // wrongly hit at 2.5. Heights 1.8 and 2.2 lie either side of the end at 2. A ray that starts
    // inside the box reports no hit.
    const struct {
        const char* where;
        Vec3 origin;
        bool hits;
        float distance;
    } cases[] = {
        {"along its length", {1, 1.8f, -5}, true, 5},
        {"at its centre", {1, 0, -5}, true, 5},
        {"beside it, inside its unturned extent", {2.5f, 0, -5}, false, 0},
        {"past its end", {1, 2.2f, -5}, false, 0},
        {"from inside it", {1, 0, 0.5f}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        RaycastHit hit;
        ASSERT_EQ(Raycast(scene, {c.origin, {0, 0, 1}}, hit, kRayLength, ~LayerMask{0}), c.hits);
        // After a miss there is no node or point to compare.
        if (!c.hits) continue;
        EXPECT_EQ(hit.node, &bar);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.z, 0, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
