/*
 * Builds the stones that fall behind the home tab. The decoration hangs from the scene root, and a
 * WorldAnchor on the tab's node ties it to the tab. Under it are a spawner, which gets two pawn
 * templates, and the floor that stops the stones.
 */
#include "game/scene/decor_screen.h"

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/menus/fake_gravity.h"
#include "game/menus/random_spawner.h"
#include "game/menus/world_anchor.h"
#include "game/scene/board_templates.h"
#include "game/scene/decor_values.h"

namespace game::scene {
namespace {

// The order matters: the first material is face 0, the second its back.
void AddStoneMesh(engine::Node& body, const std::shared_ptr<engine::Material>& front,
                  const std::shared_ptr<engine::Material>& back) {
    AddPawnMesh(body).sharedMaterials = {front, back};
}

// The materials are made once per template and held by the returned function, so its pawns share
// them: changing one recolours them all. The pair must be 0 or 1, a row of kShowerFaces.
engine::Template ShowerPawn(int pair) {
    auto front = std::make_shared<engine::Material>("shower_face0", kShowerFaces[pair][0]);
    auto back = std::make_shared<engine::Material>("shower_face1", kShowerFaces[pair][1]);
    return [front, back](engine::Node& parent) -> engine::Node& {
        engine::Node& pawn = parent.CreateChild("ShowerPawn");
        pawn.localScale = {kShowerPawnScale, kShowerPawnScale, kShowerPawnScale};
        pawn.AddComponent<engine::BoxCollider>().size = kPawnColliderSize;
        // World gravity is off because FakeGravity supplies the pull; with both on, the stones
        // would fall too fast.
        pawn.AddComponent<engine::RigidBody>().useGravity = false;
        pawn.AddComponent<FakeGravity>().gravity = kShowerGravity;
        AddStoneMesh(pawn, front, back);
        return pawn;
    };
}

// World decoration shown with, and placed by, an interface node.
engine::Node& AnchoredDecor(engine::Node& ui, const std::string& name, float z) {
    engine::Node& decor = ui.scene().root().CreateChild(name);
    auto& anchor = ui.AddComponent<WorldAnchor>();
    anchor.world = &decor;
    anchor.worldZ = z;
    // Starts in the tab's own state, so decoration built for a hidden tab does not show.
    decor.SetActive(ui.activeInHierarchy());
    return decor;
}

}  // namespace

void BuildHomeDecor(engine::Node& homeTab) {
    engine::Node& decor = AnchoredDecor(homeTab, "HomeDecor", kShowerZ);
    engine::Node& spawnerNode = decor.CreateChild("PawnShower");
    // The scale multiplies the spawner's own reach: a radius of 2 becomes 3.2, and its drop height
    // of 5 becomes 8, which is 10 above the decoration's origin.
    spawnerNode.localPosition = {0, kShowerSpawnerY, 0};
    spawnerNode.localScale = {kShowerSpawnerScale, kShowerSpawnerScale, kShowerSpawnerScale};
    auto& spawner = spawnerNode.AddComponent<RandomSpawner>();
    spawner.pawnTemplates = {ShowerPawn(0), ShowerPawn(1)};
    spawner.nbPawns = kShowerPawns;
    spawner.showerKey = kDevelopmentKeyMap.pawnShower;
    spawner.random.Seed(kShowerSeed);
    engine::Node& floor = decor.CreateChild("ShowerFloor");
    floor.localPosition = kShowerFloorPosition;
    floor.AddComponent<engine::BoxCollider>().size = kShowerFloorSize;
}

}  // namespace game::scene
