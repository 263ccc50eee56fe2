#pragma once

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"

namespace game::scene {

// The board's node templates. Effects are built switched off: they play when the board activates them.
engine::Node& BuildPawn(engine::Node& parent);
// A pawn's body, the disc child "mesh" that turns, at rest on face 0; every stone of the game is one.
engine::MeshRenderer& AddPawnMesh(engine::Node& pawn);
engine::Node& BuildTouchTile(engine::Node& parent);
engine::Node& BuildHalo(engine::Node& parent);
engine::Node& BuildPreviewGlow(engine::Node& parent);
engine::Node& BuildCursorMark(engine::Node& parent);
engine::Node& BuildExplosion(engine::Node& parent);
engine::Node& BuildBomb(engine::Node& parent);

// A particle burst's look; it plays each time its node is switched on.
struct BurstLook {
    int count;
    const char* sprite;
    engine::Color color;
    float speedMin, speedMax;
    float sizeMin, sizeMax;
    float lifetimeMin, lifetimeMax;
};
engine::Node& BuildBurst(engine::Node& parent, const char* name, const BurstLook& look);

}  // namespace game::scene
