#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/token_mover.h"
#include "game/board/ui_world_point.h"
#include "game/interface/item_mover.h"
#include "game/scene/level_kinds.h"
#include "game/scene/move_values.h"
#include "game/scene/screen_values.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

constexpr int kRounds = 8;  // each with its own random detours and scatters

class FlightBudgetTest : public BoardFlowTest {
protected:
    // Four goals spread the counters as wide as they go.
    void OpenWithFourGoals() {
        StartWith([](PlayerData& p) { p.level = 5; });
        Level().goals = {Goal::Black, Goal::White, Goal::Blue, Goal::Orange};
        Level().goalSubUnits = {0, 0, 0, 0};
        Level().nbByGoal = {50, 50, 50, 50};
        Play();
        Advance(0.5f);  // the yellow star counter has come in
    }

    // Frames until every flight has called back; the longest flight in seconds.
    float LongestFlight(const int& landed, int sent) {
        float t = 0;
        while (landed < sent && t < 5) {
            game->Frame(kFrame);
            t += kFrame;
        }
        EXPECT_EQ(landed, sent);
        return t;
    }
};

// The last move's tokens leave, the pawns fall after a pause, and input reopens a second later: every token,
// from any cell to any counter, has landed by then.
TEST_F(FlightBudgetTest, EveryGoalTokenLandsWithinTheMovesEnd) {
    OpenWithFourGoals();
    const float budget = scene::kMoveTimings.afterTokens + scene::kStandardEndWait;
    float longest = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t slot = 0; slot < kGoalCounterSlots; ++slot) {
            const engine::Vec3 target =
                UiWorldPoint(*Ui().goalCounters.goalCounterTrans[slot], BoardManager::kTokenZ);
            int landed = 0;
            int sent = 0;
            for (auto& row : Board().tokens) {
                for (auto& cell : row) {
                    TokenMover& token = *cell[0];
                    token.node().SetActive(true);
                    token.Init(0, target, [&landed](int, int) { ++landed; }, 0, 1);
                    ++sent;
                }
            }
            longest = std::max(longest, LongestFlight(landed, sent));
        }
    }
    EXPECT_LE(longest, budget);
}

// A win's last star leaves the moves counter, and the end follows the delay and one second more; a chain's stars
// burst from the board's middle and must be as quick.
TEST_F(FlightBudgetTest, EveryYellowStarLandsWithinTheWinsLastSecond) {
    OpenWithFourGoals();
    const float budget = scene::kDelayBetweenYellowStars + 1.0f;
    const engine::Vec3 counter = UiWorldPoint(*Ui().yellowStarCounterStarRect, Ui().itemZ);
    const engine::Vec3 moves = UiWorldPoint(Ui().movesTxt->node(), Ui().itemZ);
    float longest = 0;
    for (const engine::Vec3 start : {moves, engine::Vec3{0, 0.6f, -0.5f}}) {
        int landed = 0;
        int sent = 0;
        for (int i = 0; i < 40 * kRounds; ++i) {
            engine::Node& star = game->scene().Instantiate(Ui().itemYellowStar, *Level().inGameBin);
            star.GetComponent<ItemMover>()->Init(start, counter, [&landed](int) { ++landed; }, 1);
            ++sent;
        }
        longest = std::max(longest, LongestFlight(landed, sent));
    }
    EXPECT_LE(longest, budget);
}

}  // namespace
}  // namespace game
