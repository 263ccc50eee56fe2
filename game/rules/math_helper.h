#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"

namespace game {

// A seed that differs from run to run: the wall clock's ticks.
std::uint32_t ClockSeed();

namespace MathHelper {

// In place, every order equally likely, drawn from the game's one random source so a seeded game repeats; an
// array of fewer than two entries draws nothing.
void Shuffle(std::vector<int>& array, engine::Random& random);

}  // namespace MathHelper
}  // namespace game
