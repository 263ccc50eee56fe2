#pragma once

#include <cstdint>

namespace game {

// 0 to 6 count blasted pawns of their colours; 7 to 13 count blasts reaching the level's group size.
enum class Goal : std::int32_t {
    Black = 0,
    White = 1,
    Blue = 2,
    Orange = 3,
    BlackWhite = 4,
    BlueOrange = 5,
    BlackWhiteBlueOrange = 6,
    GroupBlack = 7,
    GroupWhite = 8,
    GroupBlue = 9,
    GroupOrange = 10,
    GroupBlackWhite = 11,
    GroupBlueOrange = 12,
    GroupBlackWhiteBlueOrange = 13,
};

enum class DifficultyLevel : std::int32_t { Normal = 0, Hard = 1, SuperHard = 2 };

enum class GameMode : std::int32_t { Collect = 0, BigGroups = 1, OneMove = 2, Survival = 3 };

// The same booster numbering everywhere; the reverse booster is granted as BoosterMono.
enum class BoosterIndex : std::int32_t { Flip = 0, Bomb = 1, Reverse = 2 };

// Main-menu tabs; background destinations add the two kinds of level.
enum class ScreenIndex : std::int32_t { Home = 0, Missions = 1, Ranks = 2, StandardLevel = 3, BonusLevel = 4 };

}  // namespace game
