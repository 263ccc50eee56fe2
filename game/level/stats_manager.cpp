/*
 * Sums up a level's blasts and chain flips, and turns play events into mission counts. StartCounts
 * clears the sums, MovePlayed and ChainFlip add to them, and EndOfLevelCounts copies them out
 * without clearing. While achievements are locked, events return untouched counts, except that
 * ExitLevel still reports the sums.
 */
#include "game/level/stats_manager.h"

#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"
#include "game/rules/rank_ladder.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

constexpr std::int32_t kGroup10 = 10;
constexpr std::int32_t kGroup15 = 15;
constexpr std::int32_t kGroup20 = 20;

}  // namespace

bool StatsManager::Locked() { return PlayDataSP::instance->data().achievementsLocked; }

MissionCounts StatsManager::StartCounts(DailyObjectives played) {
    MissionCounts counts;
    if (Locked()) return counts;
    // Without this reset, the blasts of the previous level would be reported again with this one.
    // A locked start returns earlier and leaves the sums as they are.
    counters_ = {};
    counts[played] = 1;
    return counts;
}

MissionCounts StatsManager::LevelStarted() { return StartCounts(DailyObjectives::StandardLevelPlayed); }

MissionCounts StatsManager::BonusLevelStarted() { return StartCounts(DailyObjectives::BonusLevelPlayed); }

MissionCounts StatsManager::NextLevel(std::int32_t newYellowStars, std::int32_t redStarReward) const {
    if (Locked()) return {};
    const PlayerData& profile = PlayDataSP::instance->data();
    MissionCounts counts = EndOfLevelCounts();
    counts[WeeklyObjectives::StandardLevelCompleted] = 1;
    counts[AllTimeObjectives::YellowStars] = newYellowStars;
    counts[AllTimeObjectives::RedStars] = redStarReward;
    // The profile must still hold the level just won when this runs: winning level 7 reports 8.
    // Called after the win is applied, it would report one level too many, and the rank below
    // would count the reward twice.
    counts.levelReached = SaturatingAdd(profile.level, 1);
    counts.rankReached = RankIndex(SaturatingAdd(profile.redStars, redStarReward));
    switch (LevelManager::instance->difficulty) {
        case DifficultyLevel::Normal: break;
        case DifficultyLevel::Hard: counts[AllTimeObjectives::HardLevelCompleted] = 1; break;
        case DifficultyLevel::SuperHard: counts[AllTimeObjectives::SuperHardLevelCompleted] = 1; break;
    }
    return counts;
}

MissionCounts StatsManager::ExitLevel() const { return EndOfLevelCounts(); }

// Reads the sums without asking whether missions are locked, since the methods that add to them
// already do. NextLevel makes its own check before calling this.
MissionCounts StatsManager::EndOfLevelCounts() const {
    MissionCounts counts;
    counts[DailyObjectives::BlackPawn] = counters_.nbBlack;
    counts[DailyObjectives::Group10] = counters_.nbGroup10;
    counts[WeeklyObjectives::OrangePawn] = counters_.nbOrange;
    counts[WeeklyObjectives::Group15] = counters_.nbGroup15;
    counts[WeeklyObjectives::ChainFlip] = counters_.chainFlip;
    counts[AllTimeObjectives::Pawn] = counters_.nbAny;
    counts[AllTimeObjectives::Group20] = counters_.nbGroup20;
    counts[AllTimeObjectives::Clean] = counters_.nbClean;
    return counts;
}

MissionCounts StatsManager::RefillLives() const {
    MissionCounts counts;
    if (Locked()) return counts;
    counts[DailyObjectives::RefillLife] = 1;
    counts[AllTimeObjectives::CoinsSpent] = kLivesRefillPrice;
    counts[AllTimeObjectives::RefillLife] = 1;
    return counts;
}

MissionCounts StatsManager::ContinueCoins() const {
    MissionCounts counts;
    if (!Locked()) counts[AllTimeObjectives::CoinsSpent] = kContinuePrice;
    return counts;
}

MissionCounts StatsManager::BoosterPlayed(BoosterIndex booster) const {
    MissionCounts counts;
    if (Locked()) return counts;
    // Indexed by the booster's numeric value, so the entries must stay in BoosterIndex order. A
    // value outside 0 to 2, such as kNoBooster, would read outside the table.
    constexpr DailyObjectives kUsed[] = {DailyObjectives::FlipBoosterUsed, DailyObjectives::BombBoosterUsed,
                                         DailyObjectives::MonoBoosterUsed};
    counts[kUsed[static_cast<std::size_t>(booster)]] = 1;
    counts[WeeklyObjectives::BoosterUsed] = 1;
    counts[AllTimeObjectives::BoosterCollected] = 1;
    return counts;
}

void StatsManager::MovePlayed(std::int32_t count, PawnColor color, bool clean) {
    if (Locked()) return;
    if (color == PawnColor::Orange) {
        counters_.nbOrange = SaturatingAdd(counters_.nbOrange, count);
    } else if (color == PawnColor::Black) {
        counters_.nbBlack = SaturatingAdd(counters_.nbBlack, count);
    }
    // The thresholds overlap on purpose of the tests being separate: a blast of 16 adds one to
    // both nbGroup10 and nbGroup15 but not to nbGroup20. If it is black, nbBlack and nbAny also
    // grow by 16.
    if (count >= kGroup10) ++counters_.nbGroup10;
    if (count >= kGroup15) ++counters_.nbGroup15;
    if (count >= kGroup20) ++counters_.nbGroup20;
    counters_.nbAny = SaturatingAdd(counters_.nbAny, count);
    if (clean) ++counters_.nbClean;
}

void StatsManager::ChainFlip() {
    if (!Locked()) ++counters_.chainFlip;
}

}  // namespace game
