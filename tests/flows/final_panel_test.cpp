#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/interface/final_panel.h"
#include "game/profile/play_data_sp.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// A won level's panel, followed frame by frame.
class FinalPanelTest : public BoardFlowTest {
protected:
    FinalPanel& Panel() { return *Ui().finalPanel; }

    // Level 8 with `redStars`, won with one tap as `difficulty`, on a first try or not, up to the panel.
    void WinAs(std::int32_t redStars, DifficultyLevel difficulty, bool firstTry) {
        StartWith([=](PlayerData& p) {
            p.level = 8;
            p.lives = 5;
            p.redStars = redStars;
            p.rankIndex = RankIndex(redStars);
            p.rankingLocked = false;
            p.firstTry = firstTry;
        });
        SetOneTapGoal();
        PressPlay();
        Level().difficulty = difficulty;
        WinWithATap();
        ASSERT_TRUE(FinalShown());
    }

    struct Count {
        std::vector<std::string> rewardTexts;  // each change of the reward shown
        std::vector<float> starTimes;          // when each star was counted, from the panel's start
        float nextShownAt = -1;
    };

    // Frames until the way on shows, noting what changes.
    Count FollowCount() {
        Count count;
        std::int32_t stars = Panel().localRedStars;
        for (float t = 0; t < 20 && !Panel().nextButtonGO->activeSelf(); t += kFrame) {
            const std::string& text = Panel().redStarRewardTxt->text;
            if (count.rewardTexts.empty() || count.rewardTexts.back() != text) count.rewardTexts.push_back(text);
            if (Panel().localRedStars != stars) {
                stars = Panel().localRedStars;
                count.starTimes.push_back(t);
            }
            game->Frame(kFrame);
            count.nextShownAt = t + kFrame;
        }
        return count;
    }
};

TEST_F(FinalPanelTest, TheRewardIsMultipliedInFrontOfThePlayer) {
    struct Case {
        DifficultyLevel difficulty;
        bool firstTry;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {DifficultyLevel::Normal, false, {"1"}},
        {DifficultyLevel::Normal, true, {"1", "2"}},
        {DifficultyLevel::Hard, false, {"1", "2"}},
        {DifficultyLevel::Hard, true, {"1", "2", "4"}},
        {DifficultyLevel::SuperHard, true, {"1", "3", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.back());
        WinAs(20, c.difficulty, c.firstTry);
        EXPECT_EQ(Panel().levelText->text, "Level 8");
        const Count count = FollowCount();
        EXPECT_EQ(count.rewardTexts, c.texts);
        const int reward = std::stoi(c.texts.back());
        ASSERT_EQ(count.starTimes.size(), static_cast<std::size_t>(reward));
        for (std::size_t i = 1; i < count.starTimes.size(); ++i) {
            EXPECT_NEAR(count.starTimes[i] - count.starTimes[i - 1], 0.2f, 0.02f);
        }
        EXPECT_FALSE(Panel().newRewardUnlocked->activeSelf());
        EXPECT_FALSE(Panel().goToRankingButton->activeSelf());
        TakeWayOn();
        EXPECT_EQ(Saved().redStars, 20 + reward);
    }
}

// Past 2000 the side ladder stops drawing: the third and fourth stars pass without a pause.
TEST_F(FinalPanelTest, StarsPastTheTopAreCountedWithoutDrawing) {
    WinAs(1998, DifficultyLevel::Hard, true);
    const Count count = FollowCount();
    // 1999 and 2000 are drawn, each with its pause; 2001 and 2002 follow in the frame after the second pause.
    ASSERT_EQ(count.starTimes.size(), 3u);
    EXPECT_NEAR(count.starTimes[2] - count.starTimes[1], 0.2f, 0.02f);
    EXPECT_NEAR(count.nextShownAt - count.starTimes[2], 0.5f, 0.05f);
    EXPECT_EQ(Panel().localRedStars, 2002);
    EXPECT_FALSE(Panel().ladder.starCounterRect->node().activeSelf());
    EXPECT_FLOAT_EQ(Panel().ladder.fillRect->sizeDelta.y, 17000);
    TakeWayOn();
    EXPECT_EQ(Saved().redStars, 2002);
}

TEST_F(FinalPanelTest, TheFinalBlockCountsAndMarksTheFirstChest) {
    WinAs(2095, DifficultyLevel::SuperHard, true);
    EXPECT_TRUE(Panel().ladder.finalBlock->activeSelf());
    EXPECT_FLOAT_EQ(Panel().ladder.contentRect->anchoredPosition.y, -16750);
    std::int32_t markedAt = 0;
    for (float t = 0; t < 20 && !Panel().nextButtonGO->activeSelf(); t += kFrame) {
        if (markedAt == 0 && Panel().newRewardUnlocked->activeSelf()) markedAt = Panel().localRedStars;
        game->Frame(kFrame);
    }
    EXPECT_EQ(markedAt, 2100);
    EXPECT_EQ(Panel().ladder.chestCountTxt->text, "1");
    EXPECT_EQ(Panel().ladder.finalGaugeTxt->text, "1/100");
    EXPECT_TRUE(Panel().goToRankingButton->activeSelf());
    TapButtonAndWait(*Panel().lateralPanelRect);  // the side ladder leads there too
    EXPECT_EQ(MainUI::instance->tab, 2);
    EXPECT_EQ(Saved().redStars, 2101);
}

// A clean blast banks its star at once: the one that reached the first dot shows the mark from the start.
TEST_F(FinalPanelTest, AStepReachedByACleanMoveIsMarkedFromTheStart) {
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 5;
        p.redStars = 14;
        p.firstTry = false;
    });
    SetOneTapGoal();
    PressPlay();
    PlayDataSP::instance->BankCleanBlastStar();
    WinWithATap();
    ASSERT_TRUE(FinalShown());
    EXPECT_TRUE(Panel().newRewardUnlocked->activeSelf());
    EXPECT_EQ(Panel().localRedStars, 15);
    FollowCount();
    EXPECT_TRUE(Panel().goToRankingButton->activeSelf());
}

TEST_F(FinalPanelTest, ASecondTapDuringTheDelayDoesNothing) {
    for (const ScreenIndex to : {ScreenIndex::Home, ScreenIndex::Ranks}) {
        WinAs(14, DifficultyLevel::Normal, false);
        AwaitWayOn();
        engine::Node& button = to == ScreenIndex::Home ? *Panel().nextButtonGO : *Panel().goToRankingButton;
        ASSERT_TRUE(button.activeSelf());
        TapOn(button);
        Advance(0.1f);
        EXPECT_TRUE(InLevel());
        TapOn(button);
        Advance(0.2f);
        EXPECT_FALSE(InLevel());
        EXPECT_EQ(MainUI::instance->tab, static_cast<int>(to));
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.level, 9);
        EXPECT_EQ(saved.redStars, 15);
    }
}

// Closing the game during the count keeps the reward as multiplied.
TEST_F(FinalPanelTest, TheKeptWinHoldsTheMultipliedReward) {
    WinAs(20, DifficultyLevel::SuperHard, true);
    Advance(2.5f);
    EXPECT_EQ(Saved().redStars, 26);
    Start();
    EXPECT_EQ(Saved().redStars, 26);
    EXPECT_EQ(Saved().level, 9);
}

// The reward is decided at the win and kept with it: from the panel's first frame the save holds the whole of it,
// and a game closed during the count starts with it all.
TEST_F(FinalPanelTest, TheWholeRewardIsSavedWithTheWinBeforeTheCount) {
    struct Case {
        DifficultyLevel difficulty;
        bool firstTry;
        std::int32_t reward;
    };
    for (const Case c : {Case{DifficultyLevel::Normal, false, 1}, Case{DifficultyLevel::Hard, true, 4},
                         Case{DifficultyLevel::SuperHard, false, 3}, Case{DifficultyLevel::SuperHard, true, 6}}) {
        SCOPED_TRACE(c.reward);
        WinAs(20, c.difficulty, c.firstTry);
        EXPECT_EQ(Panel().redStarRewardTxt->text, "1");  // still to be multiplied in front of the player
        EXPECT_EQ(Saved().redStars, 20 + c.reward);
        Advance(1.3f);  // into the multipliers, before the count
        EXPECT_EQ(Saved().redStars, 20 + c.reward);
        Start();  // closed during the count
        EXPECT_EQ(Saved().redStars, 20 + c.reward);
        EXPECT_EQ(Saved().level, 9);
    }
}

// What the panel shows once its count is over, and what the save holds then.
struct Outcome {
    std::string reward;
    std::vector<bool> marks;  // super hard, hard, first try, new reward
    std::int32_t counted;
    float fill;
    std::string starCount;  // while the counter shows
    std::string chests;
    bool ranksWay;
    PlayerData saved;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << o.reward << " counted " << o.counted << " fill " << o.fill << " star " << o.starCount << " chests "
         << o.chests << " ranks " << o.ranksWay << " marks";
    for (const bool mark : o.marks) *out << ' ' << mark;
    *out << " saved " << testing::PrintToString(o.saved.redStars) << "/" << o.saved.level << "/" << o.saved.lives;
}

// A tap anywhere during the count lands every star at once: the same totals, marks, ladder and save as a player
// who waits, and the ways on at once.
TEST_F(FinalPanelTest, ATapSkipsTheCountToTheSameEnd) {
    struct Case {
        std::int32_t redStars;
        DifficultyLevel difficulty;
        bool firstTry;
        float tapAt;  // after the panel opened
    };
    const auto outcome = [this] {
        const FinalPanel& p = Panel();
        return Outcome{p.redStarRewardTxt->text,
                       {p.superHardLevelGO->activeSelf(), p.hardLevelGO->activeSelf(), p.firstTryGO->activeSelf(),
                        p.newRewardUnlocked->activeSelf()},
                       p.localRedStars,
                       p.ladder.fillRect->sizeDelta.y,
                       p.ladder.starCounterRect->node().activeSelf() ? p.ladder.starCountTxt->text : "",
                       p.ladder.chestCountTxt->text,
                       p.goToRankingButton->activeSelf(),
                       Saved()};
    };
    const Case cases[] = {
        {20, DifficultyLevel::Hard, true, 0.1f},        // before the multipliers
        {14, DifficultyLevel::Normal, false, 0.5f},     // reaches the first step
        {1998, DifficultyLevel::Hard, true, 2.0f},      // passes the top
        {2095, DifficultyLevel::SuperHard, true, 2.5f}, // opens a chest, mid-count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redStars);
        std::filesystem::remove(device.savePath());  // both runs from the same new profile
        WinAs(c.redStars, c.difficulty, c.firstTry);
        AwaitWayOn();
        const Outcome waited = outcome();

        std::filesystem::remove(device.savePath());
        WinAs(c.redStars, c.difficulty, c.firstTry);
        Advance(c.tapAt);
        ASSERT_FALSE(Panel().nextButtonGO->activeSelf());
        TapOn(Panel().node());
        EXPECT_TRUE(Panel().nextButtonGO->activeSelf());
        EXPECT_EQ(outcome(), waited);
        TakeWayOn(waited.ranksWay ? ScreenIndex::Ranks : ScreenIndex::Home);
        EXPECT_EQ(MainUI::instance->tab, waited.ranksWay ? 2 : 0);
    }
}

}  // namespace
}  // namespace game
