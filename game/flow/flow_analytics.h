#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/analytics.h"

namespace game {

inline constexpr const char* kGameStartedEvent = "game_started";
inline constexpr const char* kGameFinishedEvent = "game_finished";

// The level in decimal with at least five digits: 7 gives "00007", 123456 gives "123456".
std::string LevelString(std::int32_t level);

engine::AnalyticsEvent GameStartedEvent(std::int32_t level);
engine::AnalyticsEvent GameFinishedEvent(bool completed, double score, std::int32_t level);

}  // namespace game
