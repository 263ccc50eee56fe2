#pragma once

#include "engine/core/math.h"
#include "game/scene/scene_values.h"

namespace game::scene {

// The home tab's pawn shower: a few dozen small stones drifting down behind the tab, slow enough to watch, each
// falling out of sight onto a floor far below the screen where it rests, so the tab goes back to sleep.
inline constexpr int kShowerPawns = 30;
inline constexpr unsigned kShowerSeed = 2027;  // any: the same shower each run keeps screenshots repeatable
inline constexpr float kShowerZ = 4;           // behind the title, well before the background
// The spawner drops over a disc of radius 2 and from 5 above itself; scaled up, that spans most of the tab's
// width and starts just over its top edge.
inline constexpr float kShowerSpawnerScale = 1.6f;
inline constexpr float kShowerSpawnerY = 2;
inline constexpr float kShowerGravity = 1.6f;  // a fifth of the world's: a drift, not a drop
inline constexpr float kShowerPawnScale = 0.35f;
inline constexpr engine::Vec3 kShowerFloorPosition{0, -30, 0};
inline constexpr engine::Vec3 kShowerFloorSize{40, 1, 40};
// The board's stones, a pair to each template: the PawnColor of each one's front and back faces.
inline constexpr int kShowerFaces[2][2] = {{1, 0}, {3, 2}};

}  // namespace game::scene
