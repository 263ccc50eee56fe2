/*
 * Plays bonus levels to their end and checks that the score turns into the right coins. The level
 * is bought, the saved profile is read back, and the score is turned into a number of steps that
 * indexes the pay tables. The paid profile is compared with the one read after the purchase, so
 * the price stays out of the difference. The last two tests play no level: one opens the reward
 * panel directly, the other checks how an amount is split into flying coins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/interface/item_mover.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/reward_manager.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// Coins paid for 0, 1, 2 or 3 steps reached.
constexpr std::array<std::int32_t, 4> kPaid{5, 10, 20, 30};
// Runs parallel to kPaid: both are indexed by the same number of steps, so a change to one needs
// the same change here.
constexpr std::array<const char*, 4> kPaidText{"x5", "x10", "x20", "x30"};

class BonusRewardTest : public MenuTest {
protected:
    void StartBonus(std::int32_t bonusLevel) {
        StartWith([=](PlayerData& p) {
            p.level = 9;
            p.bonusLevel = bonusLevel;
            p.yellowStars = 1000;
        });
        PressBonus();
    }

    // Counts the thresholds at or below the score, so reaching one exactly is enough: 13 against
    // {8, 13, 16} gives 2, which kPaid turns into 20 coins.
    int StepsReached(int score, const std::array<std::int32_t, 3>& steps) {
        return static_cast<int>(std::count_if(steps.begin(), steps.end(), [score](std::int32_t s) { return score >= s; }));
    }

    // The reward panel over the level pays what the table says, is saved as it shows, and its coins fly into the
    // home tab's counter once it is closed.
    void ExpectPaid(int steps, const PlayerData& before) {
        // A failed ASSERT here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(RewardShown());
        const std::int32_t coins = kPaid[static_cast<std::size_t>(steps)];
        EXPECT_EQ(RewardManager::instance->currentReward, (Reward{{RewardType::Coin, coins}}));
        EXPECT_EQ(RewardManager::instance->rewardBlockTxt[0]->text, kPaidText[static_cast<std::size_t>(steps)]);
        // Read while the panel is still open, which proves that the payment does not wait for the
        // panel to be closed.
        const PlayerData paid = Saved();
        EXPECT_EQ(paid.coins, before.coins + coins);
        EXPECT_EQ(paid.bonusLevel, before.bonusLevel + 1);
        CloseReward();
        EXPECT_TRUE(OnMainMenu());
        EXPECT_EQ(Menu().tab, 0);
        std::vector<ItemMover*> flying;
        Menu().mainBin->GetComponentsInChildren(flying, true);
        EXPECT_EQ(flying.size(), static_cast<std::size_t>(coins));  // under 50 coins each flies alone
        // The save already holds the new total, but the counter still shows the old one until the
        // coins land.
        EXPECT_EQ(CoinCounterManager::instance->localCoins, before.coins);
        Advance(4);
        EXPECT_EQ(CoinCounterManager::instance->localCoins, paid.coins);
        EXPECT_EQ(Saved(), paid);
    }
};

TEST_F(BonusRewardTest, AOneMoveLevelPaysForThePawnsItsChainReached) {
    StartBonus(1);
    ASSERT_EQ(Level().kind, LevelKind::OneMoveBonus);
    const PlayerData before = Saved();
    const std::vector<CellPos> cells = AcceptedCells();
    ASSERT_FALSE(cells.empty());
    // Probed before the tap, because the move changes the board and the group could not be
    // measured afterwards.
    const int reached = static_cast<int>(Probe(cells.front()).group.Size());
    TapCell(cells.front());
    for (float t = 0; t < 12 && !RewardShown(); t += kFrame) game->Frame(kFrame);
    EXPECT_EQ(LitBonusDots(), std::min(reached, 16));
    EXPECT_EQ(Level().BonusLevelScore(), reached);  // the pay follows the level's score, the marks show it
    const auto& marks = Ui().bonus1ShotRewardBumped;
    EXPECT_EQ(static_cast<int>(std::count(marks.begin(), marks.end(), true)), StepsReached(reached, {8, 13, 16}));
    ExpectPaid(StepsReached(reached, {8, 13, 16}), before);
}

// Boards found by the rules for each edge of the steps that a four by four board of one pair can reach (a group
// of 7 or more turns over and takes in its new face, so 7 to 12 do not come up here): the largest blast picks the pay,
// and only the top step brings the particles.
TEST_F(BonusRewardTest, AOneMoveLevelPaysByTheStepsItsBlastReaches) {
    struct Case {
        int reached;
        int steps;
    };
    // The steps are at 8, 13 and 16, so 6 pays the base 5 coins, 13 and 15 pay 20, and 16, the
    // whole board, pays 30.
    for (const Case c : {Case{3, 0}, Case{6, 0}, Case{13, 2}, Case{15, 2}, Case{16, 3}}) {
        SCOPED_TRACE(c.reached);
        StartBonus(1);
        const PlayerData before = Saved();
        // Seeding with the wanted size makes each run search the same sequence of boards.
        std::mt19937 random(static_cast<std::uint32_t>(c.reached));
        std::vector<std::string> rows;
        std::optional<CellPos> tap;
        for (int attempt = 0; attempt < 20000 && !tap; ++attempt) {
            rows.assign(4, std::string(4, '0'));
            for (std::string& row : rows) {
                for (char& cell : row) cell = random() % 2 == 0 ? '0' : '1';
            }
            const BoardCells cells = *ParseBoardRows(rows).cells;
            for (int r = 0; r < 4 && !tap; ++r) {
                for (int col = 0; col < 4 && !tap; ++col) {
                    // Solved on a copy, so the search leaves the live board as it was.
                    BoardRules rules = Board().rules;
                    rules.boardState = cells;
                    const MoveResult move = rules.Solve({r, col});
                    // Setting `tap` ends all three loops before `rows` is filled again, so `rows`
                    // still holds the layout this cell belongs to.
                    if (move.accepted && static_cast<int>(move.group.Size()) == c.reached) tap = CellPos{r, col};
                }
            }
        }
        ASSERT_TRUE(tap) << "no board found";
        SetBoard(rows);
        ASSERT_EQ(static_cast<int>(Probe(*tap).group.Size()), c.reached);
        // Switched off first, so that finding them active later can only come from this move. The
        // loop remembers any frame that showed them, in case they are off again when the panel
        // opens.
        Ui().winParticles->SetActive(false);
        TapCell(*tap);
        bool particles = false;
        for (float t = 0; t < 12 && !RewardShown(); t += kFrame) {
            game->Frame(kFrame);
            particles = particles || Ui().winParticles->activeSelf();
        }
        EXPECT_EQ(Level().BonusLevelScore(), c.reached);
        EXPECT_EQ(particles, c.steps == 3) << "particles at the top step only";
        const auto& marks = Ui().bonus1ShotRewardBumped;
        EXPECT_EQ(static_cast<int>(std::count(marks.begin(), marks.end(), true)), c.steps);
        ExpectPaid(c.steps, before);
    }
}

// The one-move level shows one pair; a layout's stones of another pair keep the stones the cells had.
TEST_F(BonusRewardTest, ALayoutWithAPairTheLevelLacksKeepsThoseCellsStones) {
    StartBonus(1);
    ASSERT_EQ(Board().rules.nbPawnTypes, 1);
    const std::vector<std::vector<PawnState>> before = Board().rules.boardState;
    // On the four by four board each row reads "3331": the 3s belong to the pair this level lacks,
    // while the 1 is in its pair and must be taken over.
    SetBoard(std::vector<std::string>(before.size(), std::string(before.front().size() - 1, '3') + "1"));
    for (std::size_t r = 0; r < before.size(); ++r) {
        for (std::size_t c = 0; c + 1 < before[r].size(); ++c) EXPECT_EQ(Board().rules.boardState[r][c], before[r][c]);
        EXPECT_EQ(Board().rules.boardState[r].back(), PawnState::OfColor(1));
    }
}

TEST_F(BonusRewardTest, ASurvivalLevelPaysForTheMovesPlayed) {
    StartBonus(2);
    ASSERT_EQ(Level().kind, LevelKind::SurvivalBonus);
    const PlayerData before = Saved();
    PlayToTheEnd();
    for (float t = 0; t < 3 && !RewardShown(); t += kFrame) game->Frame(kFrame);
    // The level starts with ten moves. Ending stuck with 4 left means 6 played, which reaches one
    // step of {5, 8, 10} and pays 10 coins.
    const int played = 10 - Level().nbMoves;
    EXPECT_EQ(Level().BonusLevelScore(), played);
    EXPECT_EQ(LitBonusDots(), played);
    EXPECT_EQ(Ui().stuckGO->activeSelf(), played < 10);  // why it ended
    ExpectPaid(StepsReached(played, {5, 8, 10}), before);
}

TEST_F(BonusRewardTest, TheRewardPanelRevealsItsUnitsOneByOne) {
    StartWith([](PlayerData& p) { p.level = 9; });
    RewardManager& panel = *RewardManager::instance;
    // A weekly chest's: coins and half an hour of infinite lives.
    panel.ShowReward({{RewardType::Coin, 250}, {RewardType::InfiniteHeart, 30}}, false);
    EXPECT_TRUE(panel.rewardBlock[0]->activeSelf());
    EXPECT_FALSE(panel.rewardBlock[1]->activeSelf());
    EXPECT_EQ(panel.rewardBlockTxt[0]->text, "x250");
    EXPECT_EQ(panel.rewardBlockTxt[1]->text, "30'");
    EXPECT_EQ(panel.rewardBlockImg[1]->sprite, "infinite_heart");
    Advance(0.1f);
    // Together with the check 0.1 s later, this places the second unit's reveal between 0.1 and
    // 0.2 s after the first.
    EXPECT_FALSE(panel.rewardBlock[1]->activeSelf());
    Advance(0.1f);
    EXPECT_TRUE(panel.rewardBlock[1]->activeSelf());
    Advance(0.5f);
    // The reward has two units, so the remaining blocks must stay hidden even after time enough
    // for further reveals.
    EXPECT_FALSE(panel.rewardBlock[2]->activeSelf());
    EXPECT_FALSE(panel.rewardBlock[3]->activeSelf());
    CloseReward();
    std::vector<ItemMover*> flying;
    Menu().mainBin->GetComponentsInChildren(flying, true);
    EXPECT_EQ(flying.size(), 25u);  // 250 as 25 of 10
}

TEST(CoinFlights, BigRewardsFlyAsFewerCoinsWorthMore) {
    struct Case {
        std::int32_t coins, items, unit;
    };
    // 49 and 50 sit on either side of the first change of unit. The number of items is the amount
    // divided by the unit, rounded down: 75 at 2 gives 37, and 150 at 4 gives 37.
    for (const Case c : {Case{30, 30, 1}, Case{49, 49, 1}, Case{50, 25, 2}, Case{75, 37, 2}, Case{100, 25, 4},
                         Case{150, 37, 4}, Case{200, 20, 10}, Case{250, 25, 10}}) {
        const RewardManager::CoinFlight flight = RewardManager::CoinsToCounter(c.coins);
        EXPECT_EQ(flight.items, c.items) << c.coins;
        EXPECT_EQ(flight.unit, c.unit) << c.coins;
    }
}

}  // namespace
}  // namespace game
