#include "game/scene/board_templates.h"

#include "engine/animation/animator.h"
#include "engine/effects/particle_effect.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/board/pawn.h"
#include "game/board/touch_tile.h"
#include "game/scene/animation_states.h"
#include "game/scene/level_kinds.h"
#include "game/scene/scene_values.h"

namespace game::scene {

engine::Node& BuildPawn(engine::Node& parent) {
    engine::Node& pawn = parent.CreateChild("Pawn");
    pawn.AddComponent<engine::BoxCollider>().size = kPawnColliderSize;
    pawn.AddComponent<engine::RigidBody>();
    engine::Node& mesh = pawn.CreateChild("mesh");
    mesh.localEulerAngles = {-90, 0, 0};
    auto& body = mesh.AddComponent<engine::MeshRenderer>();
    body.shape = engine::MeshShape::Disc;
    body.radius = kPawnRadius;
    body.thickness = kPawnThickness;
    mesh.AddComponent<engine::Animator>().controller = PawnStates();
    auto& turn = pawn.AddComponent<Pawn>();
    turn.zMax = kPawnZMax;
    turn.flipDuration = kPawnTurn;
    turn.zCurve = PawnLiftCurve();
    return pawn;
}

engine::Node& BuildTouchTile(engine::Node& parent) {
    engine::Node& tile = parent.CreateChild("TouchTile");
    tile.layer = kTouchTileLayer;
    auto& box = tile.AddComponent<engine::BoxCollider>();
    box.size = {1, 1, 0.1f};
    box.isTrigger = true;
    tile.AddComponent<TouchTile>();
    return tile;
}

engine::Node& BuildHalo(engine::Node& parent) {
    engine::Node& halo = parent.CreateChild("Halo");
    auto& sprite = halo.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "halo";
    sprite.size = {kHaloSize, kHaloSize};
    halo.AddComponent<engine::Animator>().controller = HaloStates();
    return halo;
}

engine::Node& BuildExplosion(engine::Node& parent) {
    engine::Node& node = parent.CreateChild("Explosion");
    node.SetActive(false);
    auto& burst = node.AddComponent<engine::ParticleEffect>();
    burst.count = 18;
    burst.sprite = "circle";
    return node;
}

}  // namespace game::scene
