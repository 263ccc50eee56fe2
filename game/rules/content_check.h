#pragma once

#include <string>
#include <vector>

#include "engine/platform/assets.h"

namespace game {

// Every level record and one-move layout the game may load, each that does not load named with its file and why.
// Empty when the game has all it plays.
std::vector<std::string> ContentProblems(const engine::Assets& assets);

}  // namespace game
