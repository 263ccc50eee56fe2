#pragma once

namespace game::scene {

// The gap between a flip's two pulses follows the flip on show: the first level turns its stones slower.
inline constexpr float kFlipPulseGapFirstLevel = 0.3f;
inline constexpr float kFlipPulseGap = 0.25f;

}  // namespace game::scene
