#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// The levels whose start the tutorial takes over: the scripted first level, then the information screens, each
// with its panel of the tutorial.
inline constexpr std::int32_t kLessonLevel = 1;
struct InfoScreenLevel {
    std::int32_t level;
    std::size_t panel;
};
inline constexpr std::array<InfoScreenLevel, 3> kInfoScreenLevels = {{{4, 7}, {7, 8}, {11, 9}}};

constexpr const InfoScreenLevel* InfoScreenOf(std::int32_t level) {
    const auto* found = std::find_if(kInfoScreenLevels.begin(), kInfoScreenLevels.end(),
                                     [level](const InfoScreenLevel& info) { return info.level == level; });
    return found == kInfoScreenLevels.end() ? nullptr : found;
}

constexpr bool HasInfoPanel(std::int32_t level) { return level == kLessonLevel || InfoScreenOf(level) != nullptr; }

}  // namespace game
