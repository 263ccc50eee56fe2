#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"

namespace game {

// A seed that differs from run to run: the wall clock's ticks.
std::uint32_t ClockSeed();

namespace MathHelper {

// The one generator every Shuffle draws from, seeded from the clock at first use.
engine::Random& ShuffleRandom();

// In place, every order equally likely; an array of fewer than two entries draws nothing.
void Shuffle(std::vector<int>& array);

}  // namespace MathHelper
}  // namespace game
