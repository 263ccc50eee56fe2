/*
 * Drives the ranks tab through the running menu: a profile is started with chosen red stars and
 * collected steps, input goes through taps and drags, and the ladder, panels, counters and saved
 * profile are then checked. Red stars decide how far the ladder is filled, which steps can be
 * collected and, from 2100 on, how many final chests wait. A reward goes into the save as its
 * panel opens, while the coin counter catches up only as the coins land. Several tests therefore
 * compare the save, the profile in memory and the shown number separately, and some start the game
 * again to see what was kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/interface/item_mover.h"
#include "game/interface/ladder_view.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/ranking_menu.h"
#include "game/menus/reward_manager.h"
#include "game/shared/message_text.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// Both accessors look up the instance at each call, so a test that starts the game again does not
// reach through a pointer kept from before.
class RankingTabTest : public MenuTest {
protected:
    RankingMenu& Ranking() { return *RankingMenu::instance; }
    LadderView& Ladder() { return Ranking().ladder; }

    // The ranks tab open on a profile with those red stars and those steps collected.
    void OpenRanks(std::int32_t redStars, int stepsCollected, std::int32_t chestsOpened = 0) {
        // The stored rank is derived from the red stars, so the profile never looks as if a rank
        // had just been reached, which would bring up the new rank panel. Steps are marked from
        // the first upwards: stepsCollected 4 marks steps 0 to 3, and 28 leaves no step button at
        // the star counts used here.
        StartWith([=](PlayerData& p) {
            p.level = 30;
            p.lives = 5;
            p.redStars = redStars;
            p.rankIndex = RankIndex(redStars);
            p.rankingLocked = false;
            p.rankingExtraRewardCollected = chestsOpened;
            for (int i = 0; i < stepsCollected; ++i) p.rankingRewardState->at(static_cast<std::size_t>(i)) = 1;
        });
        TapTab(ScreenIndex::Ranks);
        // A fatal failure here leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(Menu().tab, 2);
    }

    // The indices of the steps whose button is switched on, in ascending order, so they compare
    // directly with a literal list. It reads the button's own flag, not whether the ladder is
    // scrolled to it.
    std::vector<int> ShownButtons() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < kRewardStepCount; ++i) {
            if (Ranking().getButtons[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

TEST_F(RankingTabTest, TheMenuWearsTheRanksEmblemAndNumeral) {
    struct Case {
        std::int32_t redStars;
        const char* sprite;
        const char* numeral;
    };
    // 49 and 50 stand on either side of the second rank's threshold, and 3000 shows that red stars
    // beyond 2000 leave the emblem and numeral as they are.
    for (const Case c : {Case{0, "rank_emblem0", "I"}, Case{49, "rank_emblem0", "I"}, Case{50, "rank_emblem0", "II"},
                         Case{300, "rank_emblem1", "III"}, Case{2000, "rank_emblem4", "I"},
                         Case{3000, "rank_emblem4", "I"}}) {
        SCOPED_TRACE(c.redStars);
        OpenRanks(c.redStars, 28);
        EXPECT_EQ(Ranking().mainMenuRankImg->sprite, c.sprite);
        EXPECT_EQ(Ranking().mainMenuRankTxt->text, c.numeral);
        EXPECT_FALSE(Ranking().newRankUnlockedPanel->activeSelf());
    }
}

TEST_F(RankingTabTest, ReadyStepsShowTheirButtonsAndTheFocusIsOnTheFirst) {
    OpenRanks(60, 0);
    EXPECT_EQ(ShownButtons(), (std::vector<int>{0, 1}));
    // The first step is due at 15 red stars, so the focus is on its height and not on the fill for
    // 60.
    EXPECT_FLOAT_EQ(Ranking().firstActiveGetButtonY, FillLength(15));
    // The first button stands low on the ladder: the content rests at its top limit.
    EXPECT_FLOAT_EQ(Ladder().contentRect->anchoredPosition.y, 0);
}

TEST_F(RankingTabTest, WithNothingToCollectTheFocusRidesTheFill) {
    OpenRanks(120, 4);
    EXPECT_TRUE(ShownButtons().empty());
    // 120 red stars fill 2840. The star counter's base height is 500 more, 3340, and ClearOfDots
    // then moves it; the strict comparison below proves that it really was raised here.
    EXPECT_FLOAT_EQ(Ranking().currentFillLength, 2840);
    EXPECT_FLOAT_EQ(Ladder().fillRect->sizeDelta.y, 2840);
    // 500 over the fill, raised clear of the dot that stands there.
    EXPECT_FLOAT_EQ(Ladder().starCounterRect->anchoredPosition.y, ClearOfDots(3340, Ranking().starCounterReach));
    EXPECT_GT(Ladder().starCounterRect->anchoredPosition.y, 3340);
    EXPECT_EQ(Ladder().starCountTxt->text, "120");
    EXPECT_FLOAT_EQ(Ladder().contentRect->anchoredPosition.y, -2152);
    Advance(0.5f);  // the view keeps the place it was given
    EXPECT_FLOAT_EQ(Ladder().contentRect->anchoredPosition.y, -2152);
}

TEST_F(RankingTabTest, TheLadderDragsAndFlings) {
    // This profile rests at -2152, away from the top limit at 0.
    OpenRanks(120, 4);
    engine::Input& input = game->scene().input;
    const float before = Ladder().contentRect->anchoredPosition.y;
    // The press gets a frame of its own, and each move after it one frame, so the drag is seen as
    // steady motion and not as a single jump.
    input.Press({540, 800});
    game->Frame(kFrame);
    for (int i = 1; i <= 6; ++i) {
        input.Move({540, 800 - 60.0f * static_cast<float>(i)});
        game->Frame(kFrame);
    }
    input.Release({540, 440});
    game->Frame(kFrame);
    const float released = Ladder().contentRect->anchoredPosition.y;
    // Six moves of 60 take the pointer down 360, from 800 to 440. The content follows downwards,
    // and the bound of 300 leaves 60 of slack.
    EXPECT_LT(released, before - 300);
    Advance(0.3f);
    EXPECT_LT(Ladder().contentRect->anchoredPosition.y, released);  // the fling carries on
}

TEST_F(RankingTabTest, TheFinalBlockCountsChestsPastTheTop) {
    // Past 2000 red stars each further 100 pays for one chest: 2099 gives none and a gauge of
    // 99/100, while 2100 gives one and a gauge back at 0/100.
    OpenRanks(2099, 28);
    EXPECT_TRUE(Ladder().finalBlock->activeSelf());
    EXPECT_FLOAT_EQ(Ladder().contentRect->sizeDelta.y, 19000);
    EXPECT_EQ(Ladder().chestCountTxt->text, "0");
    EXPECT_EQ(Ladder().finalGaugeTxt->text, "99/100");
    EXPECT_FALSE(Ladder().chestBrillance->activeSelf());
    EXPECT_FALSE(Ladder().starCounterRect->node().activeSelf());
    EXPECT_FLOAT_EQ(Ladder().contentRect->anchoredPosition.y, -15623 - 1000);
    TapOn(*Ladder().finalBlock);
    EXPECT_EQ(ShownMessage(), "Collect more red stars!");
    EXPECT_FALSE(RewardShown());

    OpenRanks(2100, 28);
    EXPECT_EQ(Ladder().chestCountTxt->text, "1");
    EXPECT_EQ(Ladder().finalGaugeTxt->text, "0/100");
    EXPECT_TRUE(Ladder().chestBrillance->activeSelf());
    const PlayerData before = Saved();
    TapOn(*Ladder().finalBlock);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(RewardManager::instance->currentReward, FinalReward());
    // Granted and saved as the chest opens, before anything flies.
    const PlayerData opened = Saved();
    EXPECT_EQ(opened.rankingExtraRewardCollected, 1);
    EXPECT_EQ(opened.coins, before.coins + 50);
    EXPECT_EQ(*opened.boosters, (std::vector<std::int32_t>{before.boosters->at(0) + 1, before.boosters->at(1) + 1,
                                                           before.boosters->at(2) + 1}));
    // Opening takes the chest off the count but leaves the gauge alone, because the red stars are
    // not spent.
    EXPECT_EQ(Ladder().chestCountTxt->text, "0");
    EXPECT_EQ(Ladder().finalGaugeTxt->text, "0/100");
    EXPECT_FALSE(Ladder().chestBrillance->activeSelf());
    CloseReward();
    TapOn(*Ladder().finalBlock);
    EXPECT_EQ(ShownMessage(), "Collect more red stars!");
    // The refused tap must not change the save either.
    EXPECT_EQ(Saved(), opened);
}

// A damaged count of chests opened, beyond what its arithmetic can hold, opens none of the chests never paid for.
TEST_F(RankingTabTest, AChestCountNoRedStarsPaidForOpensNothing) {
    // At 100 red stars a chest, 21,474,837 chests stand for 2,147,483,700 red stars, 53 more than
    // a 32-bit signed integer holds; the second value is the largest such integer. With 2250 red
    // stars only two chests were ever paid for.
    for (const std::int32_t chestsOpened : {21'474'837, 2'147'483'647}) {
        SCOPED_TRACE(chestsOpened);
        OpenRanks(2250, 28, chestsOpened);
        EXPECT_EQ(Ladder().chestCountTxt->text, "0");
        EXPECT_EQ(Ladder().finalGaugeTxt->text, "50/100");
        EXPECT_FALSE(Ladder().chestBrillance->activeSelf());
        EXPECT_FALSE(Ranking().CheckMenuWarning());
        const PlayerData before = Saved();
        TapOn(*Ladder().finalBlock);
        EXPECT_EQ(ShownMessage(), "Collect more red stars!");
        EXPECT_FALSE(RewardShown());
        EXPECT_EQ(PlayDataSP::instance->data().coins, before.coins);
        EXPECT_EQ(PlayDataSP::instance->data().boosters, before.boosters);
    }
}

// A step is granted once, as it is collected: a second tap, the panel closed early, or the game closed while its
// coins fly neither loses nor doubles it.
TEST_F(RankingTabTest, AStepIsGrantedOnceWhenCollected) {
    OpenRanks(60, 1);
    ASSERT_EQ(ShownButtons(), (std::vector<int>{1}));
    const PlayerData before = Saved();
    engine::Node& button = *Ranking().getButtons[1];
    TapOn(button);
    ASSERT_TRUE(RewardShown());
    const PlayerData collected = Saved();
    EXPECT_EQ(collected.rankingRewardState->at(1), 1);
    EXPECT_EQ(collected.coins, before.coins + 50);
    EXPECT_EQ(collected.boosters->at(1), before.boosters->at(1) + 3);
    EXPECT_FALSE(button.activeSelf());
    // The profile in memory and the save must agree already, while the reward panel is still open.
    EXPECT_EQ(PlayDataSP::instance->data(), collected);

    CloseReward();
    const auto* counter = CoinCounterManager::instance;
    EXPECT_EQ(counter->localCoins, before.coins);  // the coins are still to land
    // The button is hidden by now, so the handler is called directly: the step's collected mark
    // has to refuse it, not the missing button.
    Ranking().GetButton(1);                         // a second press, however it comes
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Saved(), collected);
    Advance(0.3f);
    Start();  // closed while the coins fly
    EXPECT_EQ(Saved(), collected);
    EXPECT_EQ(PlayDataSP::instance->data(), collected);
}

// A step with infinite lives shows them on the lives counter as its reward panel closes, whatever the stock was.
TEST_F(RankingTabTest, AStepWithInfiniteLivesShowsThemOnTheLivesCounter) {
    for (const std::int32_t lives : {3, 5}) {
        SCOPED_TRACE(lives);
        // The first pass leaves infinite lives in the save file; deleting it keeps them out of the
        // second pass.
        std::filesystem::remove(device.savePath());
        OpenRanks(100, 3);
        // OpenRanks gives 5 lives, so the wanted stock is written into the save file and the game
        // started again to read it.
        PlayerData record = Saved();
        record.lives = lives;
        ASSERT_EQ(WriteFileAtomically(device.savePath(), EncodePlayerData(record)), "");
        Start();
        TapTab(ScreenIndex::Ranks);
        ASSERT_EQ(Lives(), std::to_string(lives));
        TapOn(*Ranking().getButtons[3]);  // infinite lives for 30 minutes among its units
        ASSERT_TRUE(RewardShown());
        EXPECT_TRUE(Saved().infiniteLifeOn);
        CloseReward();
        EXPECT_EQ(LifeCounter::instance->state, LifeCounter::Infinite);
        EXPECT_EQ(Lives(), "");
        EXPECT_EQ(LifeCounter::instance->heartImg->sprite, LifeCounter::instance->heartSprite[1]);
        // The countdown may pass a second between the grant and this check, so both readings are
        // right.
        EXPECT_TRUE(Timer() == "30:00" || Timer() == "29:59") << Timer();
        TapLivesCounter();
        EXPECT_EQ(ShownMessage(), "Already infinite lives!");
    }
}

TEST_F(RankingTabTest, CollectedCoinsFlyIntoTheCounter) {
    OpenRanks(60, 1);
    TapOn(*Ranking().getButtons[1]);
    // Read after the grant, so this is already the full total that the counter must reach once the
    // coins have landed.
    const std::int32_t coins = Saved().coins;
    CloseReward();
    std::vector<ItemMover*> flying;
    Menu().mainBin->GetComponentsInChildren(flying, true);
    EXPECT_EQ(flying.size(), 25u);  // 50 coins as 25 of 2
    Advance(4);
    EXPECT_EQ(CoinCounterManager::instance->localCoins, coins);
    EXPECT_EQ(CoinCounterManager::instance->counterText->text, English(Message::Number(coins)));
}

// The rank reached during a level shows its panel as the menu comes back, and only then.
TEST_F(RankingTabTest, ARankReachedInALevelShowsItsPanelOnce) {
    // One red star short of the rank at 200, with the stored rank matching 199, so the panel stays
    // hidden until the win.
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 5;
        p.redStars = 199;
        p.rankIndex = 2;
        p.firstTry = false;
        p.rankingLocked = false;
    });
    EXPECT_FALSE(Ranking().newRankUnlockedPanel->activeSelf());
    WinAndGo(ScreenIndex::Home, 0);
    ASSERT_TRUE(OnMainMenu());
    ASSERT_TRUE(Ranking().newRankUnlockedPanel->activeSelf());
    EXPECT_EQ(Ranking().newRankUnlockedRankImg->sprite, "rank_emblem1");
    EXPECT_EQ(Ranking().newRankUnlockedRankTxt->text, "II");
    // Silver, as the ladder draws rank 3, not the first rank's bronze.
    const engine::Image& ladderEmblem = *Ladder().contentRect->node().Find("Rank3")->GetComponent<engine::Image>();
    EXPECT_EQ(Ranking().newRankUnlockedRankImg->color, ladderEmblem.color);
    EXPECT_NE(Ranking().newRankUnlockedRankImg->color, Ranking().rankColor[0]);
    // The new rank is saved while its panel is still open; the tab changes and the restart below
    // must not announce it again.
    EXPECT_EQ(Saved().rankIndex, 3);
    TapOn(*Ranking().newRankUnlockedPanel->Find("Card/CloseNewRank"));
    EXPECT_FALSE(Ranking().newRankUnlockedPanel->activeSelf());
    TapTab(ScreenIndex::Ranks);
    TapTab(ScreenIndex::Home);
    Start();
    EXPECT_FALSE(Ranking().newRankUnlockedPanel->activeSelf());
}

TEST_F(RankingTabTest, TheTabWarnsOfAReadyStepOrChest) {
    struct Case {
        std::int32_t redStars;
        int collected;
        bool warning;
    };
    // The pairs sit at the edges: 14 and 15 around the first step, 2099 and 2100 around the first
    // chest. With 60 red stars the first two steps are ready, and having collected both leaves
    // nothing to warn of.
    for (const Case c : {Case{14, 0, false}, Case{15, 0, true}, Case{60, 2, false}, Case{2099, 28, false},
                         Case{2100, 28, true}}) {
        SCOPED_TRACE(c.redStars);
        OpenRanks(c.redStars, c.collected);
        TapTab(ScreenIndex::Home);
        EXPECT_EQ(Menu().bottomButtonWarning[2]->activeSelf(), c.warning);
    }
}

}  // namespace
}  // namespace game
