/*
 * Builds the nodes a board is made of: each builder hangs a new child on the given parent,
 * attaches its components, sets them up and returns the node or, for the pawn's body, its
 * renderer. The pawn's disc and the halo also get the animator controllers whose states the board
 * can play. Nodes that must not show or play at once come back inactive, and it is for the caller
 * to switch them on.
 */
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
namespace {

// The bomb's fire over the stones' own burst: fewer, larger and faster sparks, in a warm colour no stone has.
constexpr BurstLook kBombLook{.count = 12, .sprite = "spark", .color = engine::Rgb(0xffd84a), .speedMin = 3,
                              .speedMax = 7, .sizeMin = 0.2f, .sizeMax = 0.4f, .lifetimeMin = 0.4f,
                              .lifetimeMax = 0.8f};

}  // namespace

engine::Node& BuildPawn(engine::Node& parent) {
    engine::Node& pawn = parent.CreateChild("Pawn");
    pawn.AddComponent<engine::BoxCollider>().size = kPawnColliderSize;
    pawn.AddComponent<engine::RigidBody>();
    // The animator goes on the mesh child, beside the renderer, and not on the pawn's own node,
    // which holds the collider and the rigid body.
    AddPawnMesh(pawn).node().AddComponent<engine::Animator>().controller = PawnStates();
    auto& turn = pawn.AddComponent<Pawn>();
    turn.zMax = kPawnZMax;
    turn.flipDuration = kPawnTurn;
    turn.zCurve = PawnLiftCurve();
    return pawn;
}

engine::MeshRenderer& AddPawnMesh(engine::Node& pawn) {
    engine::Node& mesh = pawn.CreateChild("mesh");
    mesh.localEulerAngles = {-90, 0, 0};  // at rest on face 0
    auto& body = mesh.AddComponent<engine::MeshRenderer>();
    body.shape = engine::MeshShape::Disc;
    body.radius = kPawnRadius;
    body.thickness = kPawnThickness;
    return body;
}

engine::Node& BuildTouchTile(engine::Node& parent) {
    engine::Node& tile = parent.CreateChild("TouchTile");
    tile.layer = kTouchTileLayer;
    auto& box = tile.AddComponent<engine::BoxCollider>();
    // A cell is one unit wide, so tiles on neighbouring cells meet without gap or overlap.
    box.size = {1, 1, 0.1f};
    box.isTrigger = true;
    tile.AddComponent<TouchTile>();
    return tile;
}

engine::Node& BuildHalo(engine::Node& parent) {
    engine::Node& halo = parent.CreateChild("Halo");
    auto& sprite = halo.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "halo";
    // The size at scale 1: the halo's states scale from here, so "halo_hint" at 1.3 shows it 1.3
    // times as wide.
    sprite.size = {kHaloSize, kHaloSize};
    halo.AddComponent<engine::Animator>().controller = HaloStates();
    return halo;
}

// Shares the halo's sprite at its own size but has no animator, so no state changes its scale or
// alpha.
engine::Node& BuildPreviewGlow(engine::Node& parent) {
    engine::Node& glow = parent.CreateChild("PreviewGlow");
    auto& sprite = glow.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "halo";
    sprite.size = {kPreviewGlowSize, kPreviewGlowSize};
    return glow;
}

engine::Node& BuildCursorMark(engine::Node& parent) {
    engine::Node& mark = parent.CreateChild("CursorMark");
    auto& sprite = mark.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "focus_ring";
    sprite.size = {kCursorSize, kCursorSize};
    sprite.color = kKeyMarkColor;
    mark.SetActive(false);
    return mark;
}

engine::Node& BuildExplosion(engine::Node& parent) {
    engine::Node& node = parent.CreateChild("Explosion");
    // Switched off before the effect is added, so the effect never sits on an active node while
    // half set up.
    node.SetActive(false);
    auto& burst = node.AddComponent<engine::ParticleEffect>();
    burst.count = 18;
    burst.sprite = "circle";
    return node;
}

// Sets every field the look holds, where the explosion sets only count and sprite and leaves the
// rest at the component's defaults. The bomb's look gives 12 sparks with speeds from 3 to 7.
engine::Node& BuildBurst(engine::Node& parent, const char* name, const BurstLook& look) {
    engine::Node& node = parent.CreateChild(name);
    node.SetActive(false);
    auto& burst = node.AddComponent<engine::ParticleEffect>();
    burst.count = look.count;
    burst.sprite = look.sprite;
    burst.startColor = look.color;
    burst.speedMin = look.speedMin;
    burst.speedMax = look.speedMax;
    burst.sizeMin = look.sizeMin;
    burst.sizeMax = look.sizeMax;
    burst.lifetimeMin = look.lifetimeMin;
    burst.lifetimeMax = look.lifetimeMax;
    return node;
}

engine::Node& BuildBomb(engine::Node& parent) { return BuildBurst(parent, "Bomb", kBombLook); }

}  // namespace game::scene
