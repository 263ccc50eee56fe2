/*
 * Checks a simulated player, its goal arithmetic and its win statistics. Games plays one level
 * many times and returns a tally, and the tests compare tallies across policies and allowances.
 * The seed is pinned, so results repeat, yet a change to the rules or to the order of random draws
 * can shift them, hence the inequalities. GoalsLeft and BotTally get hand-made numbers instead.
 */
#include "game/rules/player_bot.h"

#include <gtest/gtest.h>

#include "game/rules/board_rows.h"
#include "game/scene/level_kinds.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

constexpr MoveThresholds kShipped = scene::kMoveThresholds;

// The enumerator's value is the row index, so the table must keep the order of LevelKind.
const LevelKindTraits& Kind(LevelKind kind) { return scene::kLevelKinds[static_cast<std::size_t>(kind)]; }

BotTally Games(const LevelData& data, BotPolicy policy, BotAllowance allowance = {}, std::int32_t games = 300,
               LevelKind kind = LevelKind::Standard) {
    PlayerBot bot(kShipped);
    engine::Random random{3};
    return PlayGames(bot, data, Kind(kind), policy, allowance, games, random);
}

TEST(GoalsLeft, CountsABlastAsTheTokensDo) {
    GoalsLeft goals = GoalsLeft::Of(
        {{Goal::White, Goal::BlackWhite, Goal::GroupWhite}, {0, 0, 10}, {5, 20, 2}, DifficultyLevel::Hard, 20});
    // Twelve whites overshoot the white goal, which takes its 5 and no more; the pair takes 12 of
    // 20, and the blast is one group of the two wanted.
    EXPECT_DOUBLE_EQ(goals.ShareTaken(1, 12), 5.0 / 5 + 12.0 / 20 + 1.0 / 2);
    EXPECT_DOUBLE_EQ(goals.ShareTaken(0, 9), 9.0 / 20);  // black counts for the pair alone, and 9 is no group
    goals.Collect(1, 12);
    EXPECT_EQ(goals.nbByGoal, (std::vector<std::int32_t>{0, 8, 1}));
    // Shares are of the starting count: the pair has 8 left, so ten whites take 8 of 20, not 8 of
    // 8.
    EXPECT_DOUBLE_EQ(goals.ShareTaken(1, 10), 8.0 / 20 + 1.0 / 2);  // a met goal takes nothing more
    // Three blacks bring the pair from 8 to 5; ten whites then overshoot it, and the count stops
    // at zero.
    goals.Collect(0, 3);
    goals.Collect(1, 10);
    EXPECT_FALSE(goals.Remaining());
    EXPECT_EQ(goals.nbByGoal, (std::vector<std::int32_t>{0, 0, 0}));
}

// The policies rank as players do, and buying moves or boosters only helps.
TEST(PlayerBot, GreedyBeatsRandomAndLookingAheadBeatsGreedy) {
    const LevelData hard{{Goal::Orange, Goal::GroupBlackWhite}, {0, 10}, {110, 5}, DifficultyLevel::Hard, 18};
    const BotTally random = Games(hard, BotPolicy::Random);
    const BotTally greedy = Games(hard, BotPolicy::Greedy);
    const BotTally lookahead = Games(hard, BotPolicy::Lookahead, {}, 150);
    EXPECT_LT(random.WinRate() + 0.2, greedy.WinRate());
    EXPECT_LT(greedy.WinRate() + 0.1, lookahead.WinRate());
    // {2, 0} grants two continues a game and no boosters, hence the bound of 2 * games below.
    const BotTally continued = Games(hard, BotPolicy::Greedy, {2, 0});
    EXPECT_GT(continued.WinRate(), greedy.WinRate());
    EXPECT_GT(continued.continuesUsed, 0);
    EXPECT_LE(continued.continuesUsed, 2 * continued.games);
    EXPECT_EQ(random.games, random.wins + random.stuck + random.outOfMoves);
}

// A single pair on a small board sticks often; boosters spent as a player would unstick it.
TEST(PlayerBot, BoostersUnstickABoard) {
    const LevelData survival{{Goal::BlackWhiteBlueOrange}, {0}, {60}, DifficultyLevel::Normal, 10};
    const BotTally plain = Games(survival, BotPolicy::Greedy, {}, 300, LevelKind::SurvivalBonus);
    const BotTally helped = Games(survival, BotPolicy::Greedy, {0, 3}, 300, LevelKind::SurvivalBonus);
    // Enough plain games must stick for the halving below to mean something.
    ASSERT_GT(plain.stuck, 30);
    EXPECT_LT(helped.stuck, plain.stuck / 2);
    EXPECT_GT(helped.boostersUsed, 0);
}

TEST(PlayerBot, TheFirstLevelStartsOnTheLessonBoard) {
    PlayerBot bot(kShipped);
    // Three whites in a single move: the first tap has to win, whatever the seed.
    const LevelData one{{Goal::White}, {0}, {3}, DifficultyLevel::Normal, 1};
    // The lesson's first tap blasts three whites; the greedy player finds a move at least as good.
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        engine::Random random{seed};
        EXPECT_EQ(bot.Play(one, Kind(LevelKind::FirstLevel), BotPolicy::Greedy, {}, random).end, GameEnd::Won);
    }
}

TEST(BotTally, QuantilesAreOfTheWinsByNearestRank) {
    BotTally tally;
    for (std::int32_t left : {4, 1, 3, 2}) tally.Add({GameEnd::Won, left, 10, 0, 0});
    // This loss has more moves left than any win: if it counted, the quantile at 1 would be 5, not
    // 4.
    tally.Add({GameEnd::Stuck, 5, 3, 0, 0});
    tally.Add({GameEnd::OutOfMoves, 0, 20, 1, 0});
    EXPECT_EQ(tally.games, 6);
    EXPECT_DOUBLE_EQ(tally.WinRate(), 4.0 / 6);
    EXPECT_EQ(tally.MovesLeftQuantile(0.25), 1);
    EXPECT_EQ(tally.MovesLeftQuantile(0.5), 2);
    EXPECT_EQ(tally.MovesLeftQuantile(0.75), 3);
    EXPECT_EQ(tally.MovesLeftQuantile(1), 4);
    EXPECT_EQ(BotTally{}.MovesLeftQuantile(0.5), 0);
}

TEST(BotPolicy, NamesReadBack) {
    for (BotPolicy policy : {BotPolicy::Random, BotPolicy::Greedy, BotPolicy::Lookahead}) {
        EXPECT_EQ(BotPolicyNamed(BotPolicyName(policy)), policy);
    }
    EXPECT_EQ(BotPolicyNamed("Greedy"), std::nullopt);
}

}  // namespace
}  // namespace game
