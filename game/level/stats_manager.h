#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "game/profile/mission_counts.h"
#include "game/shared/board_types.h"
#include "game/shared/level_types.h"

namespace game {

// What one level's blasts and chain flips come to, handed to the missions when the level ends.
struct LevelCounters {
    std::int32_t nbBlack = 0;    // pawns blasted in black groups
    std::int32_t nbOrange = 0;   // pawns blasted in orange groups
    std::int32_t nbAny = 0;      // pawns blasted
    std::int32_t nbGroup10 = 0;  // blasts of 10 pawns or more
    std::int32_t nbGroup15 = 0;
    std::int32_t nbGroup20 = 0;
    std::int32_t chainFlip = 0;
    std::int32_t nbClean = 0;    // clean moves
    friend bool operator==(const LevelCounters&, const LevelCounters&) = default;
};

// Turns play into the mission counters, but only once the missions tab is open; a level that ends still hands
// over its sums, which stayed at zero if it was played locked.
// The profile is changed only by its own operations: each event returns what it adds, and the caller hands that
// over with the change it makes to the profile anyway, so the two are saved together.
class StatsManager : public engine::SingleInstance<StatsManager> {
public:
    void Awake() override { RegisterInstance(); }

    const LevelCounters& counters() const { return counters_; }

    // A level's sums start from nothing; the level itself counts as played.
    MissionCounts LevelStarted();
    MissionCounts BonusLevelStarted();
    // A standard level won with these stars, the profile as the win leaves it, and the level's sums.
    MissionCounts NextLevel(std::int32_t newYellowStars, std::int32_t redStarReward) const;
    // A level left without a win, or a bonus level at its end: its sums, locked or not.
    MissionCounts ExitLevel() const;
    MissionCounts RefillLives() const;
    MissionCounts ContinueCoins() const;
    MissionCounts BoosterPlayed(BoosterIndex booster) const;

    // Summed until the level ends. A bonus level's move is never reported clean.
    void MovePlayed(std::int32_t count, PawnColor color, bool clean);
    void ChainFlip();

private:
    static bool Locked();
    MissionCounts StartCounts(DailyObjectives played);
    MissionCounts EndOfLevelCounts() const;

    LevelCounters counters_;
};

}  // namespace game
