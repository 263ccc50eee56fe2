#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace game {

// The levels that open with a panel of the tutorial: the scripted first level, then the information screens.
inline constexpr std::array<std::int32_t, 4> kInfoPanelLevels = {1, 4, 7, 11};

constexpr bool HasInfoPanel(std::int32_t level) {
    return std::find(kInfoPanelLevels.begin(), kInfoPanelLevels.end(), level) != kInfoPanelLevels.end();
}

}  // namespace game
