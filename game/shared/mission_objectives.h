#pragma once

#include <cstdint>

namespace game {

// Each value is also the index of its counter in the profile's list of the same kind.
enum class DailyObjectives : std::int32_t {
    Login = 0,
    StandardLevelPlayed = 1,
    BonusLevelPlayed = 2,
    RefillLife = 3,
    BlackPawn = 4,
    Group10 = 5,
    FlipBoosterUsed = 6,
    BombBoosterUsed = 7,
    MonoBoosterUsed = 8,
};

enum class WeeklyObjectives : std::int32_t {
    Login = 0,
    StandardLevelCompleted = 1,
    OrangePawn = 2,
    Group15 = 3,
    ChainFlip = 4,
    BoosterUsed = 5,
};

enum class AllTimeObjectives : std::int32_t {
    YellowStars = 0,
    GreenStars = 1,
    RedStars = 2,
    BoosterCollected = 3,
    LevelReached = 4,
    RankReached = 5,
    CoinsSpent = 6,
    HardLevelCompleted = 7,
    SuperHardLevelCompleted = 8,
    Pawn = 9,
    Group20 = 10,
    RefillLife = 11,
    Clean = 12,
};

}  // namespace game
