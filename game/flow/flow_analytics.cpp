/*
 * Builds the analytics events for a level's start and end, both carrying the level as the same
 * padded text.
 */
#include "game/flow/flow_analytics.h"

#include <cstdio>

namespace game {

std::string LevelString(std::int32_t level) {
    char text[16];
    // The longest 32-bit value takes eleven characters and a terminator, so sixteen bytes never
    // truncate.
    std::snprintf(text, sizeof text, "%05d", static_cast<int>(level));
    return text;
}

engine::AnalyticsEvent GameStartedEvent(std::int32_t level) {
    return {kGameStartedEvent, {{"level", LevelString(level)}}};
}

engine::AnalyticsEvent GameFinishedEvent(bool completed, double score, std::int32_t level) {
    return {kGameFinishedEvent, {{"completed", completed}, {"score", score}, {"level", LevelString(level)}}};
}

}  // namespace game
