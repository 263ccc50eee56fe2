#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "game/level/stats_manager.h"
#include "game/profile/mission_counts.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

constexpr std::int32_t kOneMove = 1;  // the profile's bonus level numbers of each kind
constexpr std::int32_t kSurvival = 2;

// A bonus level bought on a profile whose missions count, left in the ways a player can leave it.
class BonusExitTest : public BoardFlowTest {
protected:
    void StartBonus(std::int32_t bonusLevel) {
        StartWith([bonusLevel](PlayerData& p) {
            p.level = 9;
            p.bonusLevel = bonusLevel;
            p.yellowStars = 1000;
            p.redStars = 30;
            p.achievementsLocked = false;
        });
        PressBonus();
        ASSERT_TRUE(Board().actionEnabled);
    }

    // The first accepted cell tapped, and frames until the board waits again or the level has come to its end.
    void PlayAMove(const bool& finished) {
        const std::vector<CellPos> cells = AcceptedCells();
        ASSERT_FALSE(cells.empty());
        TapCell(cells.front());
        for (float t = 0; !Board().actionEnabled && !finished; t += kFrame) {
            ASSERT_LT(t, 12) << "the move never ended";
            game->Frame(kFrame);
        }
    }

    // The profile as the bonus level was bought, with the play counted once.
    static PlayerData CountedOnce(PlayerData profile) {
        AddMissionCounts(profile, StatsManager::instance->ExitLevel());
        return profile;
    }
};

// Closing the window leaves a bonus level as its way out would at that moment: once it has ended but before its reward
// shows, as its pause exit does (unpaid, the same kind next time); once the reward shows, as closing the reward does
// (paid as it showed). Either way the play counts for the missions exactly once and is saved before the window goes.
TEST_F(BonusExitTest, ClosingTheWindowCountsTheLevelOnceWhetherOrNotItsRewardShowed) {
    const struct Case {
        const char* name;
        std::int32_t bonusLevel;
        bool rewardShown;
    } cases[] = {
        {"one-move, ended", kOneMove, false},
        {"one-move, reward shown", kOneMove, true},
        {"survival, ended", kSurvival, false},
        {"survival, reward shown", kSurvival, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBonus(c.bonusLevel);
        const PlayerData bought = Saved();
        bool finished = false;
        const engine::Subscription end = Level().bonusFinished.Subscribe([&finished](BonusEnd) { finished = true; });
        while (!finished) PlayAMove(finished);
        ASSERT_FALSE(RewardShown()) << "the reward waits a moment after the end";
        PlayerData expected = CountedOnce(bought);
        ASSERT_GT(expected.allTimeAchievementValue->at(static_cast<std::size_t>(AllTimeObjectives::Pawn)),
                  bought.allTimeAchievementValue->at(static_cast<std::size_t>(AllTimeObjectives::Pawn)));
        if (c.rewardShown) {
            for (float t = 0; t < 3 && !RewardShown(); t += kFrame) game->Frame(kFrame);
            ASSERT_TRUE(RewardShown());
            expected.bonusLevel += 1;
            expected.coins += RewardManager::instance->currentReward.front().count;
        }

        EXPECT_TRUE(game->CloseRequested());
        EXPECT_FALSE(InLevel());
        EXPECT_EQ(Saved(), expected);
        EXPECT_TRUE(device.analytics.events.empty());
    }
}

// The pause panel's exit and the window's close button leave a bonus level alike: nothing is told as a game finished,
// the level is not paid and the next bonus level is of the same kind, and what was played counts for the missions.
TEST_F(BonusExitTest, ThePauseExitAndTheWindowLeaveABonusLevelAlikeAndTellNoGame) {
    const struct Way {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"pause panel's exit", [this] { ExitThroughSettings(); }},
        {"window's close button", [this] { EXPECT_TRUE(game->CloseRequested()); }},
    };
    // The one-move level is left before its move, which would end it; the survival level after one of its ten.
    for (const std::int32_t bonusLevel : {kOneMove, kSurvival}) {
        std::vector<PlayerData> saves;
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << way.name << ", bonus level " << bonusLevel);
            std::filesystem::remove(device.savePath());  // each way from the same new profile
            StartBonus(bonusLevel);
            const PlayerData bought = Saved();
            const bool finished = false;
            if (bonusLevel == kSurvival) PlayAMove(finished);
            const PlayerData expected = CountedOnce(bought);
            way.leave();
            EXPECT_FALSE(InLevel());
            EXPECT_TRUE(device.analytics.events.empty());
            EXPECT_EQ(Saved(), expected);
            saves.push_back(Saved());
        }
        EXPECT_EQ(saves[0], saves[1]);
    }
}

}  // namespace
}  // namespace game
