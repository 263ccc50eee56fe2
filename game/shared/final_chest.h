#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Past the ladder's top, every 100 more red stars pay for one more chest.
inline constexpr std::int32_t kLadderTop = 2000;
inline constexpr std::int32_t kRedStarsPerChest = 100;

// Red stars past the top not yet paid for by a chest. In 64 bits: a count read from a damaged file may be
// anything, and its product must not wrap round into a fortune.
constexpr std::int64_t ExtraRedStars(std::int32_t redStars, std::int32_t chestsOpened) {
    return std::int64_t{redStars} - std::int64_t{kRedStarsPerChest} * chestsOpened - kLadderTop;
}

constexpr std::int32_t ChestCount(std::int32_t redStars, std::int32_t chestsOpened) {
    const std::int64_t chests = ExtraRedStars(redStars, chestsOpened) / kRedStarsPerChest;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(chests, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The most chests a count of red stars can have opened.
constexpr std::int32_t ChestsPaidFor(std::int32_t redStars) { return std::max(ChestCount(redStars, 0), 0); }

}  // namespace game
