#pragma once

// How autoplay paces its taps, with the reason for the number.
namespace game::scene {

// A look at the screen before each tap, as a quick player takes; a demo can be followed, a soak run stays fast.
inline constexpr double kAutoplayPause = 0.4;

}  // namespace game::scene
