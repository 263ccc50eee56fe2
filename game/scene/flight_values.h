#pragma once

#include "engine/core/math.h"
#include "game/scene/board_templates.h"
#include "game/scene/scene_values.h"

// The flying reward items' scene values, with the reason for each number.
namespace game::scene {

// Every flight must land within the pause that follows it: a win's last star within the second after the
// delay that follows it, a chain's stars well before the move ends. The scatter leg is at most
// hypot(kItemExplosionRadius, kItemStartZOffset) = 0.86 long, and braking from kItemStartSpeed at
// |kItemAcceleration1| covers 1.25 before the speed would reach zero, so the scatter never creeps; it takes about
// 0.22 s and leaves the item at about 2.8 units per second. The longest way to a counter on screen is under 8
// units, which kItemAcceleration2 covers in about 0.78 s: about 1 s in all. A test flies every start to every
// counter and holds each flight to its budget.
inline constexpr float kItemStartSpeed = 5.0f;
// The burst brakes, so the items seem to hang a moment before they head for the counter.
inline constexpr float kItemAcceleration1 = -10.0f;
inline constexpr float kItemAcceleration2 = 22.0f;
// Clear of the start, so a burst of stars reads as several.
inline constexpr float kItemExplosionRadius = 0.8f;
// Toward the camera: the stars grow a little as they burst out.
inline constexpr float kItemStartZOffset = -0.3f;
inline constexpr bool kItemHalfCircle = true;
// In front of the tokens, so a star is never hidden by one.
inline constexpr float kItemZ = -1.0f;

// As large as the counter's own star, with a soft glow that reads on the dark panel.
inline constexpr float kYellowStarItemSize = 0.5f;
inline constexpr float kYellowStarItemHaloSize = 1.2f;
inline constexpr engine::Color kYellowStarItemColor = engine::Rgb(0xf7c948);
inline constexpr engine::Color kYellowStarItemHaloColor = engine::Rgb(0xffe9a0, 0.8f);
// Just behind the star (z points away from the camera), so the star draws over its glow.
inline constexpr float kItemHaloZ = 0.02f;

// Fireworks of stars over the board at a win, wide and slow enough to fill the board and still be falling as
// the stars fly.
inline constexpr BurstLook kWinParticles{.count = 40, .sprite = "star", .color = engine::Rgb(0xffe27a),
                                         .speedMin = 3, .speedMax = 8, .sizeMin = 0.15f, .sizeMax = 0.35f,
                                         .lifetimeMin = 0.8f, .lifetimeMax = 1.4f};
inline constexpr engine::Vec3 kWinParticlesPosition{0, 1.2f, -1.5f};

}  // namespace game::scene
