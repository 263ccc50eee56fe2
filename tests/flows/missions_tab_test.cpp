/*
 * Plays the missions tab through taps on freshly made profiles and compares what the cards, bars,
 * chests and countdowns show with what the save holds. A collect pays into the profile at the tap,
 * while the shown counts, localDailyGreenStar and localCoins, catch up as the flying items land;
 * several tests check both sides before and after that flight. The fixture tests call OpenMissions
 * first, because it replaces the running game: references to cards and pulse subscriptions must be
 * taken after it. Time moves in two ways, by frames through Advance and by jumps of the scene
 * clock for midnight and the countdowns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/haptics/haptic_manager.h"
#include "game/interface/item_mover.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/achievements_timers.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/reward_manager.h"
#include "game/shared/message_text.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// These index buttonsAnim, subMenusGO, topButtonWarning and the other per-list arrays, and are the
// values Missions().tab takes, so they must keep the menu's order.
constexpr int kDaily = 0, kWeekly = 1, kAllTime = 2;
// One index serves the all-time values, states and cards alike, so a test can set the value in the
// profile and read the card at the same place.
constexpr auto kLevelReached = static_cast<std::size_t>(AllTimeObjectives::LevelReached);

class MissionsTabTest : public MenuTest {
protected:
    AchievementsMenu& Missions() { return *AchievementsMenu::instance; }

    // A new profile whose missions are open and whose login of the day is collected, so nothing waits but what
    // `change` sets; then the missions tab.
    void OpenMissions(const std::function<void(PlayerData&)>& change) {
        // The old game goes before its save file does, so StartWith begins from no file. This is
        // what lets a test call OpenMissions again and again in a loop.
        game.reset();
        std::filesystem::remove(device.savePath());
        StartWith([&change](PlayerData& p) {
            p.level = 20;
            p.lives = 5;
            p.achievementsLocked = false;
            p.rankingLocked = false;
            p.dailyAchievementState->at(0) = 1;
            // Runs last, so a case can override the defaults above, as those that set lives to 2
            // or 3 do.
            change(p);
        });
        TapTab(ScreenIndex::Missions);
        // A failing ASSERT leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_EQ(Menu().tab, 1);
    }

    void TapTop(int list) { TapOn(Missions().buttonsAnim[static_cast<std::size_t>(list)]->node()); }

    // Cards hang downwards from the top of the list: the first place is -90 and each further one
    // is 170 lower.
    static float Y(const ObjectiveCard& card) { return card.cardRect->anchoredPosition.y; }

    // Counts the movers under the bin that have not finished, so one that has landed but still
    // hangs there is left out. A null bin counts as nothing in flight.
    std::size_t Flying(const engine::Node* bin) const {
        std::vector<ItemMover*> items;
        if (bin != nullptr) bin->GetComponentsInChildren(items, true);
        std::size_t flying = 0;
        for (const ItemMover* item : items) flying += item->finished ? 0 : 1;
        return flying;
    }
    // Stars fly in the tab's own bin; the coins of the all-time tiers fly in Menu().mainBin and
    // are counted there instead.
    std::size_t StarsFlying() const { return Flying(AchievementsMenu::instance->tabBinTrans); }

    // Each pulse asked for from now on, of the intensity given.
    std::shared_ptr<int> CountPulses(HapticIntensity intensity) {
        // The callback and the caller share ownership of the counter, so it outlives whichever of
        // them lets go first. It listens to the HapticManager of the current game, hence the call
        // after OpenMissions.
        auto count = std::make_shared<int>(0);
        pulses_.push_back(HapticManager::instance->pulsed.Subscribe([count, intensity](HapticIntensity pulse) {
            if (pulse == intensity) ++*count;
        }));
        return count;
    }

    // Looks at the daily list's chests only; the weekly ones have their own progress object.
    bool ChestInfoShown(std::size_t chest) const {
        return AchievementsMenu::instance->dailyProgress.chestInfo[chest]->activeSelf();
    }

    // Kept as a member because pulses are counted long after CountPulses has returned. Members of
    // this class are destroyed before those of the base fixture.
    std::vector<engine::Subscription> pulses_;
};

// With nothing to collect the tab falls back to the daily list. Each case starts a new game, since
// the list is chosen as the tab opens.
TEST_F(MissionsTabTest, TheTabOpensOnTheListWithSomethingToCollect) {
    const struct {
        const char* name;
        std::function<void(PlayerData&)> change;
        int list;
    } cases[] = {
        {"nothing ready", [](PlayerData&) {}, kDaily},
        {"a daily objective", [](PlayerData& p) { p.dailyAchievementValue->at(1) = 15; }, kDaily},
        {"a weekly chest", [](PlayerData& p) { p.weeklyGreenStars = 20; }, kWeekly},
        {"an all-time tier beats a daily objective",
         [](PlayerData& p) {
             // 15 completes daily objective 1 and 80 passes the first level tier, at 75. Both
             // lists have something waiting, so this case settles which goes first.
             p.dailyAchievementValue->at(1) = 15;
             p.allTimeAchievementValue->at(kLevelReached) = 80;
         },
         kAllTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMissions(c.change);
        EXPECT_EQ(Missions().tab, c.list);
        for (int list = 0; list < 3; ++list) {
            const auto i = static_cast<std::size_t>(list);
            EXPECT_EQ(Missions().subMenusGO[i]->activeSelf(), list == c.list);
            // Colour 1 is for the button of the list on show, colour 0 for the other two.
            EXPECT_EQ(Missions().buttonsImgTop[i]->color, Missions().buttonTopColor[list == c.list ? 1 : 0]);
            // Only the list on show is held to having no warning; whether another list carries one
            // depends on the case.
            EXPECT_FALSE(Missions().topButtonWarning[i]->activeSelf() && list == c.list);
        }
    }
}

TEST_F(MissionsTabTest, TheTopButtonOfTheListShownDoesNothingAndAnotherShowsItsList) {
    // This weekly objective is the only thing ready, so the tab opens on the weekly list without a
    // tap.
    OpenMissions([](PlayerData& p) { p.weeklyAchievementValue->at(5) = 20; });
    ASSERT_EQ(Missions().tab, kWeekly);
    EXPECT_FALSE(Missions().topButtonWarning[kDaily]->activeSelf());
    engine::RectTransform& content = *Missions().subMenuContentRect[kWeekly];
    content.anchoredPosition.y = 120;  // scrolled a little
    const auto presses = CountPulses(HapticIntensity::Light);
    TapTop(kWeekly);
    EXPECT_EQ(Missions().tab, kWeekly);
    // The scroll offset tells whether the list was shown anew: it stays at 120 here, while coming
    // back from another list below resets it to 0.
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 120);
    EXPECT_EQ(*presses, 0);

    TapTop(kAllTime);
    EXPECT_EQ(*presses, 1);
    EXPECT_EQ(Missions().tab, kAllTime);
    EXPECT_TRUE(Missions().subMenusGO[kAllTime]->activeSelf());
    EXPECT_FALSE(Missions().subMenusGO[kWeekly]->activeSelf());
    EXPECT_TRUE(Missions().topButtonWarning[kWeekly]->activeSelf());  // its booster objective still waits
    TapTop(kWeekly);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
    EXPECT_FALSE(Missions().topButtonWarning[kWeekly]->activeSelf());
}

TEST_F(MissionsTabTest, CardsStandReadyFirstThenOpenThenCollected) {
    // A value of 1 is enough to make card 3 ready, so it moves to the top. Card 0 was collected by
    // OpenMissions and goes to the bottom, and the rest stay open in index order.
    OpenMissions([](PlayerData& p) { p.dailyAchievementValue->at(3) = 1; });
    const std::vector<ObjectiveCard>& cards = Missions().dailyCards;
    EXPECT_FLOAT_EQ(Y(cards[3]), -90);
    EXPECT_FLOAT_EQ(Y(cards[1]), -260);
    EXPECT_FLOAT_EQ(Y(cards[2]), -430);
    // With card 3 taken out of the row and put first, card i stands at place i - 1: card 4 at -170
    // * 3 - 90 = -600 and card 8 at -1280. That leaves the ninth place, -1450, to card 0.
    for (std::size_t i = 4; i < 9; ++i) EXPECT_FLOAT_EQ(Y(cards[i]), -170.0f * static_cast<float>(i - 1) - 90);
    EXPECT_FLOAT_EQ(Y(cards[0]), -1450);

    // Exactly one of the three marks shows on a card: the active button when ready, the inactive
    // one while open, the tick once collected.
    EXPECT_TRUE(cards[3].activeGetButton->activeSelf());
    EXPECT_FALSE(cards[3].inactiveGetButton->activeSelf());
    EXPECT_FALSE(cards[3].tick->activeSelf());
    EXPECT_FALSE(cards[1].activeGetButton->activeSelf());
    EXPECT_TRUE(cards[1].inactiveGetButton->activeSelf());
    EXPECT_TRUE(cards[0].tick->activeSelf());
    EXPECT_FALSE(cards[0].activeGetButton->activeSelf());
    EXPECT_FALSE(cards[0].inactiveGetButton->activeSelf());
}

TEST_F(MissionsTabTest, GaugesAndTheProgressBarShowUpToTheirEnds) {
    OpenMissions([](PlayerData& p) {
        // Past its goal of 500 the objective shows the goal, not 731, and its gauge stops at the
        // full width of 550.
        p.dailyAchievementValue->at(4) = 731;
        p.dailyAchievementValue->at(1) = 6;
        p.dailyGreenStars = 130;
        p.dailyRewardState = {1, 1, 0, 0, 0};
    });
    const std::vector<ObjectiveCard>& cards = Missions().dailyCards;
    EXPECT_EQ(cards[4].gaugeTxt->text, "500/500");
    EXPECT_FLOAT_EQ(cards[4].gaugeFill->sizeDelta.x, 550);
    EXPECT_EQ(cards[1].gaugeTxt->text, "6/15");
    // The fill is the share of the full width: 550 * 6 / 15 = 220.
    EXPECT_FLOAT_EQ(cards[1].gaugeFill->sizeDelta.x, 220);
    const StarProgress& progress = Missions().dailyProgress;
    // The star count is printed as it is, but the bar stops at 800, which it reaches at 100 stars.
    EXPECT_EQ(progress.progressStarTxt->text, "130");
    EXPECT_FLOAT_EQ(progress.progressGaugeFill->sizeDelta.x, 800);
    for (std::size_t i = 0; i < kChestCount; ++i) {
        SCOPED_TRACE(i);
        const bool opened = i < 2;
        EXPECT_EQ(progress.chestImg[i]->sprite, opened ? "chest_open" : "chest");
        // 130 stars are enough for all the chests, so what separates them is the reward state
        // alone: the two already opened lose highlight and warning, the others still wait.
        EXPECT_EQ(progress.chestHighlight[i]->activeSelf(), !opened);
        EXPECT_EQ(progress.chestWarning[i]->activeSelf(), !opened);
    }
}

// Paid and saved at the tap; the stars then land one by one, and the bar climbs with them.
TEST_F(MissionsTabTest, ACollectPaysAtOnceAndItsStarsFillTheBarOneByOne) {
    OpenMissions([](PlayerData& p) {
        p.dailyAchievementValue->at(1) = 15;
        p.dailyGreenStars = 10;
    });
    const PlayerData before = Saved();
    const ObjectiveCard& card = Missions().dailyCards[1];
    const auto presses = CountPulses(HapticIntensity::Light);
    const auto arrivals = CountPulses(HapticIntensity::Soft);
    TapOn(*card.activeGetButton);
    EXPECT_EQ(*presses, 1);
    const PlayerData paid = Saved();
    // The 10 stars already there plus the 20 this objective pays. The save has them before a
    // single star has landed.
    EXPECT_EQ(paid.dailyGreenStars, 30);
    EXPECT_EQ(paid.dailyAchievementState->at(1), 1);
    // The same 20 stars also count towards all-time objective 1.
    EXPECT_EQ(paid.allTimeAchievementValue->at(1), before.allTimeAchievementValue->at(1) + 20);
    EXPECT_EQ(StarsFlying(), 20u);
    EXPECT_FALSE(card.activeGetButton->activeSelf());
    EXPECT_TRUE(card.tick->activeSelf());
    // The shown count stays at the old 10 and rises only as stars land.
    EXPECT_EQ(Missions().localDailyGreenStar, 10);

    const StarProgress& progress = Missions().dailyProgress;
    std::set<std::int32_t> seen;
    for (float t = 0; StarsFlying() > 0; t += kFrame) {
        ASSERT_LT(t, 3) << "the stars never landed";
        game->Frame(kFrame);
        const std::int32_t shown = Missions().localDailyGreenStar;
        seen.insert(shown);
        // Holds after every frame: stars shown plus stars in flight make the 30 already paid. With
        // 14 shown, 16 are still flying.
        EXPECT_EQ(shown + static_cast<std::int32_t>(StarsFlying()), 30);
        EXPECT_EQ(progress.progressStarTxt->text, std::to_string(shown));
        EXPECT_FLOAT_EQ(progress.progressGaugeFill->sizeDelta.x, static_cast<float>(shown) * 8);
        // The first chest needs 20 stars and lights up by the count shown, not by the profile,
        // which has held 30 since the tap.
        EXPECT_EQ(progress.chestHighlight[0]->activeSelf(), shown >= 20);
    }
    EXPECT_EQ(Missions().localDailyGreenStar, 30);
    EXPECT_GT(seen.size(), 5u);  // a climb, not a jump
    // One soft pulse for each star that lands.
    EXPECT_EQ(*arrivals, 20);
}

// However the second press comes, the objective is paid once and the stars in flight land as they were.
TEST_F(MissionsTabTest, ASecondTapWhileStarsFlyPaysNothingMore) {
    OpenMissions([](PlayerData& p) { p.dailyAchievementValue->at(1) = 15; });
    const ObjectiveCard& card = Missions().dailyCards[1];
    engine::Node& button = *card.activeGetButton;
    TapOn(button);
    const PlayerData paid = Saved();
    Advance(0.3f);
    button.SetActive(true);  // as though it were still there
    TapOn(button);
    // Calls the reward operation directly as well, so the refusal to pay twice is seen to rest on
    // the objective's state and not on the button being hidden.
    Missions().GetDailyReward(1);
    EXPECT_EQ(Saved(), paid);
    // The profile began with no green stars, so those landed and those in flight must still add up
    // to the one payment of 20.
    EXPECT_EQ(StarsFlying() + static_cast<std::size_t>(Missions().localDailyGreenStar), 20u);
    Advance(3);
    EXPECT_EQ(Missions().localDailyGreenStar, paid.dailyGreenStars);
    Start();  // and the game closed after: nothing lost, nothing twice
    EXPECT_EQ(PlayDataSP::instance->data().dailyGreenStars, 20);
}

// The stars in flight vanish with the list; the profile has them, and the next showing counts them all.
TEST_F(MissionsTabTest, StarsInFlightVanishWhenTheListChangesAndCountOnce) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"another list and back",
         [this] {
             TapTop(kWeekly);
             EXPECT_EQ(StarsFlying(), 0u);
             TapTop(kDaily);
         }},
        {"another tab and back",
         [this] {
             TapTab(ScreenIndex::Ranks);
             EXPECT_EQ(StarsFlying(), 0u);
             TapTab(ScreenIndex::Missions);
         }},
        {"lives bought over the tab",
         [this] {
             MainUI::instance->ShowMoreLivesPanel();
             TapBuy();
             Advance(0.3f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMissions([](PlayerData& p) {
            // Two lives and 500 coins let the last case buy lives; the other cases make no use of
            // them.
            p.lives = 2;
            p.coins = 500;
            p.dailyAchievementValue->at(1) = 15;
        });
        TapOn(*Missions().dailyCards[1].activeGetButton);
        Advance(0.1f);
        // Without a star still in the air the change below would have nothing to sweep away.
        ASSERT_GT(StarsFlying(), 0u);
        c.change();
        EXPECT_EQ(Missions().tab, kDaily);
        EXPECT_EQ(StarsFlying(), 0u);
        // The count jumps to the full 20 although most stars had not landed, because showing the
        // list again reads the profile.
        EXPECT_EQ(Missions().localDailyGreenStar, 20);
        // Long enough for a star that had survived to land and push the count past 20.
        Advance(2);
        EXPECT_EQ(Missions().localDailyGreenStar, 20);
        EXPECT_EQ(Saved().dailyGreenStars, 20);
    }
}

TEST_F(MissionsTabTest, AChestOpensAtItsGreenStarsAndTellsItsPriceBefore) {
    // One star short of the 60 that chest 2 asks for, so the tap brings up its price and no
    // reward.
    OpenMissions([](PlayerData& p) { p.dailyGreenStars = 59; });
    engine::Node& chest = Missions().dailyProgress.chestImg[2]->node();
    TapOn(chest);
    EXPECT_TRUE(ChestInfoShown(2));
    EXPECT_EQ(Missions().dailyProgress.chestInfo[2]->Find("Text")->GetComponent<engine::Text>()->text,
              "Collect 60 green stars to open");
    EXPECT_TRUE(Missions().panelCatchTouch->activeSelf());
    EXPECT_FALSE(RewardShown());
    TapTab(ScreenIndex::Home);  // the catcher covers the tab bar too: the tap closes the bubble and goes no further
    EXPECT_EQ(Menu().tab, 1);
    EXPECT_FALSE(ChestInfoShown(2));
    EXPECT_FALSE(Missions().panelCatchTouch->activeSelf());
    TapOn(chest);
    ASSERT_TRUE(ChestInfoShown(2));
    game->scene().input.PressKey(engine::Key::Escape);  // Escape closes the bubble as a tap would
    game->Frame(kFrame);
    EXPECT_FALSE(ChestInfoShown(2));
    EXPECT_FALSE(Missions().panelCatchTouch->activeSelf());
    EXPECT_EQ(Menu().tab, 1);

    // Exactly 60 is enough: the limit itself opens the chest.
    OpenMissions([](PlayerData& p) { p.dailyGreenStars = 60; });
    const PlayerData before = Saved();
    TapOn(Missions().dailyProgress.chestImg[2]->node());
    EXPECT_FALSE(ChestInfoShown(2));
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(RewardManager::instance->currentReward, RulesOf(StarList::Daily).chests[2]);
    const PlayerData opened = Saved();
    EXPECT_EQ(opened.dailyRewardState->at(2), 1);
    EXPECT_EQ(opened.coins, before.coins + 50);
    EXPECT_EQ(Missions().dailyProgress.chestImg[2]->sprite, "chest_open");
    EXPECT_FALSE(Missions().dailyProgress.chestHighlight[2]->activeSelf());
    // The reward panel must be gone before the next tap, or RewardShown would still be true from
    // the first opening.
    CloseReward();
    // An opened chest does not answer: no second reward, no price bubble, and the save stays as it
    // was.
    TapOn(Missions().dailyProgress.chestImg[2]->node());
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(ChestInfoShown(2));
    EXPECT_EQ(Saved(), opened);
}

// The last chest of either list holds infinite lives: the lives counter shows them once its panel closes.
TEST_F(MissionsTabTest, AChestWithInfiniteLivesShowsThemOnTheLivesCounter) {
    // The countdown may lose its first second in the frames between closing the panel and reading
    // it, so each case accepts two texts.
    struct Case {
        StarList list;
        const char* timer;
        const char* aFrameLater;
    };
    for (const Case c : {Case{StarList::Daily, "15:00", "14:59"}, Case{StarList::Weekly, "30:00", "29:59"}}) {
        SCOPED_TRACE(c.timer);
        OpenMissions([&c](PlayerData& p) {
            // Fewer than five lives, so the counter has a number on it that the infinite state
            // must then take away.
            p.lives = 3;
            (c.list == StarList::Daily ? p.dailyGreenStars : p.weeklyGreenStars) = 100;
        });
        // The full weekly chests normally open the tab on that list already; the tap is only for
        // when they do not.
        if (c.list == StarList::Weekly && Missions().tab != kWeekly) TapTop(kWeekly);
        ASSERT_EQ(Lives(), "3");
        const auto& progress = c.list == StarList::Daily ? Missions().dailyProgress : Missions().weeklyProgress;
        TapOn(progress.chestImg[4]->node());
        ASSERT_TRUE(RewardShown());
        CloseReward();
        EXPECT_EQ(LifeCounter::instance->state, LifeCounter::Infinite);
        // Lives() gives an empty string when the number's node is inactive, so this checks that
        // the number is hidden and not merely changed.
        EXPECT_EQ(Lives(), "");
        EXPECT_TRUE(Timer() == c.timer || Timer() == c.aFrameLater) << Timer();
    }
}

// Level 151 reached: the tiers of 75 and 150 are collected one after the other, each for 25 flying coins.
TEST_F(MissionsTabTest, AllTimeTiersAreCollectedOneByOne) {
    OpenMissions([](PlayerData& p) { p.allTimeAchievementValue->at(kLevelReached) = 151; });
    ASSERT_EQ(Missions().tab, kAllTime);
    const ObjectiveCard& card = Missions().allTimeCards[kLevelReached];
    EXPECT_FLOAT_EQ(Y(card), -90);
    // The gauge counts towards the lowest tier not yet collected and is capped there: 151 shows as
    // 75/75, then 150/150, then 151/225 once the next goal is out of reach.
    EXPECT_EQ(card.gaugeTxt->text, "75/75");
    const std::int32_t coins = Saved().coins;
    const std::int32_t shownCoins = CoinCounterManager::instance->localCoins;

    TapOn(*card.activeGetButton);
    EXPECT_EQ(Saved().coins, coins + 25);
    EXPECT_EQ(Saved().allTimeAchievementState->at(kLevelReached), 1);
    EXPECT_EQ(Flying(Menu().mainBin), 25u);
    EXPECT_EQ(card.gaugeTxt->text, "150/150");
    // The second tier is ready too, so the button stays and can be tapped again while the first 25
    // coins are still flying.
    EXPECT_TRUE(card.activeGetButton->activeSelf());

    TapOn(*card.activeGetButton);
    EXPECT_EQ(Saved().coins, coins + 50);
    EXPECT_EQ(Saved().allTimeAchievementState->at(kLevelReached), 2);
    EXPECT_EQ(card.gaugeTxt->text, "151/225");
    EXPECT_FALSE(card.activeGetButton->activeSelf());
    EXPECT_TRUE(card.inactiveGetButton->activeSelf());
    // Back among the others, in index order.
    EXPECT_FLOAT_EQ(Y(card), -170.0f * static_cast<float>(kLevelReached) - 90);

    const PlayerData twice = Saved();
    // Nothing is ready now, so even a direct call must leave the save untouched.
    Missions().GetAllTimeReward(static_cast<int>(kLevelReached));
    EXPECT_EQ(Saved(), twice);
    Advance(3);
    // Both flights have landed, and the counter has risen by the two payments of 25.
    EXPECT_EQ(CoinCounterManager::instance->localCoins, shownCoins + 50);
}

// Lives bought while a tier's coins fly: the counter shows the balance at once, and the coins landing after it
// add nothing more.
TEST_F(MissionsTabTest, CoinsLandingAfterARedrawFromTheBalanceDoNotCountTwice) {
    OpenMissions([](PlayerData& p) {
        p.lives = 2;
        p.allTimeAchievementValue->at(kLevelReached) = 75;
    });
    TapOn(*Missions().allTimeCards[kLevelReached].activeGetButton);
    Advance(0.1f);
    ASSERT_GT(Flying(Menu().mainBin), 0u);
    // Already includes the tier's 25 coins, since a collect pays at the tap.
    const std::int32_t paid = Saved().coins;
    MainUI::instance->ShowMoreLivesPanel();
    TapBuy();
    Advance(0.3f);
    ASSERT_LT(Saved().coins, paid) << "the lives were bought";
    // Coins must still be in the air after the purchase, or the test would not reach the case it
    // is about.
    ASSERT_GT(Flying(Menu().mainBin), 0u);
    EXPECT_EQ(CoinCounterManager::instance->localCoins, Saved().coins);
    Advance(3);
    EXPECT_EQ(Flying(Menu().mainBin), 0u);
    // If the landing coins had been added to the redrawn balance, the counter would now stand
    // above the saved one.
    EXPECT_EQ(CoinCounterManager::instance->localCoins, Saved().coins);
}

TEST_F(MissionsTabTest, TheRanksObjectiveEndsAtTheTopRank) {
    constexpr auto kRanks = static_cast<std::size_t>(AllTimeObjectives::RankReached);
    // The goal is one rank above the tiers collected, but never above 14. With 4 collected, rank
    // 14 shows as 5/5 and is ready; with 3 collected, rank 3 shows 3/4; with 14 collected, the
    // goal stays at 14 and nothing is left to take.
    const struct {
        std::int32_t value, tiers;
        const char* text;
        bool ready;
    } cases[] = {{14, 14, "14/14", false}, {14, 13, "14/14", true}, {14, 4, "5/5", true}, {3, 3, "3/4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiers);
        OpenMissions([&c](PlayerData& p) {
            p.allTimeAchievementValue->at(kRanks) = c.value;
            p.allTimeAchievementState->at(kRanks) = c.tiers;
        });
        // Which list opens depends on whether a tier is ready, so go to the all-time list in any
        // case; the tap does nothing if it is already shown.
        TapTop(kAllTime);
        const ObjectiveCard& card = Missions().allTimeCards[kRanks];
        EXPECT_EQ(card.gaugeTxt->text, c.text);
        EXPECT_EQ(card.activeGetButton->activeSelf(), c.ready);
        if (c.value == 14 && !c.ready) {
            EXPECT_FLOAT_EQ(card.gaugeFill->sizeDelta.x, 550);
        }
    }
}

// A new day marks the tab as soon as it starts, before its change has run; the tab then runs it.
TEST_F(MissionsTabTest, TheTabIsMarkedRightAfterMidnight) {
    OpenMissions([](PlayerData&) {});
    TapTab(ScreenIndex::Ranks);
    EXPECT_FALSE(Menu().bottomButtonWarning[1]->activeSelf());
    // The scene clock starts at Monday 15:30, so 8.5 hours lead to midnight. The jump runs no
    // frame of its own.
    game->scene().clock.Advance(8.5 * 3600 + 30);  // Tuesday, 00:00:30
    TapTab(ScreenIndex::Home);
    EXPECT_TRUE(Menu().bottomButtonWarning[1]->activeSelf());
    EXPECT_EQ(Saved().dailyAchievementState->at(0), 1);  // not yet run
    TapTab(ScreenIndex::Missions);
    const PlayerData changed = Saved();
    // Opening the tab runs the change of day: the login objective is open to collect again, and
    // weekly objective 0 counts its second day.
    EXPECT_EQ(changed.dailyAchievementState->at(0), 0);
    EXPECT_EQ(changed.weeklyAchievementValue->at(0), 2);
    EXPECT_TRUE(Missions().dailyCards[0].activeGetButton->activeSelf());
}

// The daily text takes minutes and the weekly one hours: 425 minutes give 07h 05mn and 167 hours
// give 06d 23h. Zero and negative input both print zeros, so a deadline already passed never shows
// a minus sign.
TEST(MissionCountdownText, WholeHoursAndMinutesOrDaysAndHours) {
    EXPECT_EQ(English(DailyTimerText(7 * 60 + 5)), "07h 05mn");
    EXPECT_EQ(English(DailyTimerText(23 * 60 + 59)), "23h 59mn");
    EXPECT_EQ(English(DailyTimerText(1)), "00h 01mn");
    EXPECT_EQ(English(DailyTimerText(0)), "00h 00mn");
    EXPECT_EQ(English(DailyTimerText(-3)), "00h 00mn");
    EXPECT_EQ(English(WeeklyTimerText(6 * 24 + 23)), "06d 23h");
    EXPECT_EQ(English(WeeklyTimerText(25)), "01d 01h");
    EXPECT_EQ(English(WeeklyTimerText(0)), "00d 00h");
    EXPECT_EQ(English(WeeklyTimerText(-1)), "00d 00h");
}

// Monday 15:30, both reference times at that midnight; the countdowns then run on the clock alone.
TEST_F(MissionsTabTest, TheCountdownsShowWhatIsLeftOfTheDayAndTheWeek) {
    // One of 15 is not ready, so the tab opens on the daily list and its countdown is the one on
    // show.
    OpenMissions([](PlayerData& p) { p.dailyAchievementValue->at(1) = 1; });
    const engine::Text& daily = *Missions().subMenusGO[kDaily]->Find("Countdown")->GetComponent<engine::Text>();
    const engine::Text& weekly = *Missions().subMenusGO[kWeekly]->Find("Countdown")->GetComponent<engine::Text>();
    // From 15:30 there are 8 h 30 min to midnight; the frames already run take off a little, and
    // part minutes are dropped.
    EXPECT_EQ(daily.text, "08h 29mn");  // and a few frames' worth of seconds
    game->scene().clock.Advance(60);
    game->Frame(kFrame);
    EXPECT_EQ(daily.text, "08h 28mn");
    TapTop(kWeekly);
    game->Frame(kFrame);
    // The week ends seven days after its Monday midnight; at 15:31 that leaves 6 days, 8 hours and
    // 29 minutes, with the minutes dropped.
    EXPECT_EQ(weekly.text, "06d 08h");
    TapTop(kDaily);
    game->scene().clock.Advance(8.5 * 3600 - 30);  // 30 s after midnight, the day not changed yet
    game->Frame(kFrame);
    EXPECT_EQ(daily.text, "00h 00mn");
    game->scene().clock.Advance(-3600);  // the clock moved back shows its longer wait at once
    game->Frame(kFrame);
    // One hour back from 00:00:30 is 23:00:30, a little under 59 min 30 s before midnight.
    EXPECT_EQ(daily.text, "00h 59mn");
}

// A start once made with the clock years ahead left the mission day and week there; today they start again.
TEST_F(MissionsTabTest, ADayAndWeekLeftYearsAheadCountDownFromToday) {
    // A whole number of days, so the shifted references still fall on midnight and only the date
    // is wrong.
    constexpr std::int64_t kYears = 11 * 365 * engine::kTicksPerDay;
    OpenMissions([](PlayerData& p) {
        p.dayRefTime.ticks += kYears;
        p.weekRefTime.ticks += kYears;
        p.dailyAchievementValue->at(1) = 15;
    });
    const engine::Text& daily = *Missions().subMenusGO[kDaily]->Find("Countdown")->GetComponent<engine::Text>();
    const engine::Text& weekly = *Missions().subMenusGO[kWeekly]->Find("Countdown")->GetComponent<engine::Text>();
    EXPECT_EQ(daily.text, "08h 29mn");
    const PlayerData saved = Saved();
    // The day reference is a midnight again, and the week starts from that same day, which gives
    // the weekly countdown nearly seven full days below.
    EXPECT_EQ(saved.dayRefTime.ticks % engine::kTicksPerDay, 0);
    EXPECT_LT(game->scene().clock.Now() - saved.dayRefTime.ticks, engine::kTicksPerDay);
    EXPECT_EQ(saved.weekRefTime, saved.dayRefTime);
    EXPECT_EQ(saved.dailyAchievementValue->at(1), 15);  // nothing taken
    EXPECT_TRUE(Missions().dailyCards[1].activeGetButton->activeSelf());
    TapTop(kWeekly);
    game->Frame(kFrame);
    EXPECT_EQ(weekly.text, "06d 08h");
}

// Idle costs nothing: the countdowns wake the still tab once a second at most.
TEST_F(MissionsTabTest, TheStillTabWakesTheGameOnceASecondAtMost) {
    for (const int list : {kDaily, kWeekly, kAllTime}) {
        SCOPED_TRACE(list);
        OpenMissions([](PlayerData& p) { p.lives = 5; });
        TapTop(list);
        Advance(1);
        // Frame reports whether anything still moves and, in wakeIn, how many seconds may pass
        // before the next frame is needed. The loop waits for rest before wakeIn is judged.
        engine::Activity activity = game->Frame(kFrame);
        for (float t = 0; !activity.Idle(); t += kFrame) {
            ASSERT_LT(t, 10) << "the tab never came to rest";
            activity = game->Frame(kFrame);
        }
        if (list == kAllTime) {
            EXPECT_GT(activity.wakeIn, 1e9);  // no countdown on it
        } else {
            // Zero would ask for another frame at once and keep the game running; more than a
            // second would let the countdown fall behind.
            EXPECT_GT(activity.wakeIn, 0);
            EXPECT_LE(activity.wakeIn, 1.0);
        }
    }
}

}  // namespace
}  // namespace game
