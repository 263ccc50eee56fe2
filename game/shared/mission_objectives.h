#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// Each list's entries, in the order of the profile's arrays of the same list.
enum class DailyObjectives : std::int32_t {
    Login,
    StandardLevelPlayed,
    BonusLevelPlayed,
    RefillLife,
    BlackPawn,
    Group10,
    FlipBoosterUsed,
    BombBoosterUsed,
    MonoBoosterUsed,
};

enum class WeeklyObjectives : std::int32_t {
    Login,
    StandardLevelCompleted,
    OrangePawn,
    Group15,
    ChainFlip,
    BoosterUsed,
};

enum class AllTimeObjectives : std::int32_t {
    YellowStars,
    GreenStars,
    RedStars,
    BoosterCollected,
    LevelReached,
    RankReached,
    CoinsSpent,
    HardLevelCompleted,
    SuperHardLevelCompleted,
    Pawn,
    Group20,
    RefillLife,
    Clean,
};

inline constexpr std::size_t kDailyObjectiveCount = 9;
inline constexpr std::size_t kWeeklyObjectiveCount = 6;
inline constexpr std::size_t kAllTimeObjectiveCount = 13;

}  // namespace game
