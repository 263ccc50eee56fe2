/*
 * Builds the drift of small stones behind the home tab. BuildHomeDecor makes one world node tied
 * to the tab by a WorldAnchor, then hangs a spawner and a floor under it. The spawner is given
 * recipes, not stones: each template makes a stone when called, with a gravity of its own and two
 * materials shared by the stones of that pair.
 */
#include "game/scene/decor_screen.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/board/face_symbols.h"
#include "game/menus/fake_gravity.h"
#include "game/menus/random_spawner.h"
#include "game/menus/world_anchor.h"
#include "game/scene/board_templates.h"
#include "game/scene/decor_values.h"
#include "game/scene/symbol_values.h"

namespace game::scene {
namespace {

void AddStoneMesh(engine::Node& body, const std::shared_ptr<engine::Material>& front,
                  const std::shared_ptr<engine::Material>& back) {
    AddPawnMesh(body).sharedMaterials = {front, back};
}

// A stone of the pair whose faces' materials are `front` and `back`.
engine::Template ShowerPawn(const engine::MaterialRef& front, const engine::MaterialRef& back) {
    // Captured by value: the template outlives the loop that made the materials, and its shared
    // pointers keep them alive.
    return [front, back](engine::Node& parent) -> engine::Node& {
        engine::Node& pawn = parent.CreateChild("ShowerPawn");
        pawn.localScale = {kShowerPawnScale, kShowerPawnScale, kShowerPawnScale};
        pawn.AddComponent<engine::BoxCollider>().size = kPawnColliderSize;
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
    // The decor hangs from the scene root, so it does not inherit the tab's active state and must
    // start with a copy of it.
    decor.SetActive(ui.activeInHierarchy());
    return decor;
}

}  // namespace

void BuildHomeDecor(engine::Node& homeTab) {
    engine::Node& decor = AnchoredDecor(homeTab, "HomeDecor", kShowerZ);
    engine::Node& spawnerNode = decor.CreateChild("PawnShower");
    spawnerNode.localPosition = {0, kShowerSpawnerY, 0};
    // Scaled by 1.6, the disc of radius 2 becomes 3.2 wide each way, and the drop starts at 2 + 5
    // * 1.6 = 10 above the decor's origin.
    spawnerNode.localScale = {kShowerSpawnerScale, kShowerSpawnerScale, kShowerSpawnerScale};
    auto& spawner = spawnerNode.AddComponent<RandomSpawner>();
    auto& symbols = decor.AddComponent<FaceSymbols>();
    for (const auto& pair : kShowerFaces) {
        std::array<engine::MaterialRef, 2> faces;
        for (std::size_t face = 0; face < faces.size(); ++face) {
            const int color = pair[face];
            // The pair {1, 0} gives a front in kPawnColors[1] and a back in kPawnColors[0].
            faces[face] = std::make_shared<engine::Material>("shower_face" + std::to_string(face), kPawnColors[color]);
            symbols.faces.push_back({faces[face], FaceMarks()[static_cast<std::size_t>(color)]});
        }
        spawner.pawnTemplates.push_back(ShowerPawn(faces[0], faces[1]));
    }
    spawner.nbPawns = kShowerPawns;
    spawner.showerKey = kDevelopmentKeyMap.pawnShower;
    spawner.random.Seed(kShowerSeed);
    engine::Node& floor = decor.CreateChild("ShowerFloor");
    // Under the decor, not the spawner, whose scale would stretch the floor and push it lower.
    floor.localPosition = kShowerFloorPosition;
    floor.AddComponent<engine::BoxCollider>().size = kShowerFloorSize;
}

}  // namespace game::scene
