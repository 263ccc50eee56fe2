/*
 * Checks the rules for lives: how they return with time, how infinite lives stand in for them, and
 * how coins refill them from the menu. StartWith seeds the player data with a reference time
 * counted back from the moment the menu first reads its counter; the counter works out lives and
 * timer from that, and the tests compare what it shows with what was saved. Because the expected
 * values are exact, the seeded times depend on that moment being right to the tick. The refill
 * tests also look at both sides of the delay between pressing the button and the purchase.
 */
#include <gtest/gtest.h>

#include "game/menus/coin_counter_manager.h"
#include "game/scene/menu_values.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

using testing_support::kMondayAfternoon;

constexpr std::int64_t kMinute = engine::kTicksPerMinute;
constexpr std::int64_t kSecond = engine::kTicksPerSecond;

// The menu is first shown, and its counter first read, at the end of the game's first frame.
constexpr std::int64_t kMenuShown = kMondayAfternoon + engine::kTicksPerSecond / 60;

// Ago(0) is the moment of that first reading itself, so a time seeded this way is exactly as old
// as asked when the counter looks at it.
DateTime Ago(std::int64_t ticks) { return LocalDateTime(kMenuShown - ticks); }

TEST_F(MenuTest, LivesComeBackOnePerWholePeriodUpToFive) {
    struct Case {
        const char* name;
        int lives;
        std::int64_t ago;
        int livesAfter;
        std::int64_t refAdvance;
        std::string number, timer;
    };
    // A period is 30 minutes, so 95 minutes hold three with 5 left over. From 2 lives all three
    // are given and the reference moves 90 minutes; from 3 only two fit below the limit of five
    // and it moves 60. At exactly 30 minutes nothing is given yet, and 25:55 waited leaves 4:05.
    const Case cases[] = {
        {"three periods, three lives", 2, 95 * kMinute, 5, 90 * kMinute, "5", "full"},
        {"three periods, two missing", 3, 95 * kMinute, 5, 60 * kMinute, "5", "full"},
        {"a period just reached", 4, 30 * kMinute, 4, 0, "4", "00:00"},
        {"a period not yet reached", 1, 25 * kMinute + 55 * kSecond, 1, 0, "1", "4:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&c](PlayerData& p) {
            p.level = 6;
            p.lives = c.lives;
            p.lifeRefTime = Ago(c.ago);
        });
        EXPECT_EQ(Saved().lives, c.livesAfter);
        EXPECT_EQ(Saved().lifeRefTime.ticks, Ago(c.ago).ticks + c.refAdvance);
        EXPECT_EQ(Lives(), c.number);
        EXPECT_EQ(Timer(), c.timer);
    }
}

// The life is due once the time left, in whole seconds, is below zero: a full second past the period.
TEST_F(MenuTest, ALifeArrivesWhileTheMenuIsShownOnceAFullSecondIsPast) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 3;
        p.lifeRefTime = Ago(29 * kMinute + 58 * kSecond);
    });
    EXPECT_EQ(Timer(), "0:02");
    // Half a second past the period the time left still counts as 0 whole seconds, which is not
    // below zero, so no life comes.
    Advance(2.5f);
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(Lives(), "3");
    // Now 1.5 s past the period: the life arrives, and the next one is 30:00 less those 1.5 s
    // away, cut to 29:58.
    Advance(1);
    EXPECT_EQ(Lives(), "4");
    EXPECT_EQ(Timer(), "29:58");  // the new period began at the last one's end
    EXPECT_EQ(Saved().lives, 4);
}

TEST_F(MenuTest, TheTimerReadsMinutesAndTwoDigitSeconds) {
    struct Case {
        bool infinite;
        std::int64_t left;
        std::string timer;
    };
    // Fractions of a second are cut, not rounded, so 119:59.5 reads 119:59, and minutes run on
    // past 59 with no hours.
    const Case cases[] = {
        {true, 14 * kMinute + 3 * kSecond, "14:03"},
        {false, 9 * kSecond + 4 * kSecond / 10, "0:09"},
        {true, 119 * kMinute + 59 * kSecond + kSecond / 2, "119:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        StartWith([&c](PlayerData& p) {
            p.level = 6;
            p.lives = 2;
            p.infiniteLifeOn = false;
            if (c.infinite) {
                p.infiniteLifeOn = true;
                p.infiniteLifeDuration = 120;
                // Turns the wanted time left into a start: for 14:03 left of 120 minutes the
                // period began 105:57 ago.
                p.infiniteLifeRefTime = Ago(120 * kMinute - c.left);
            } else {
                p.lifeRefTime = Ago(30 * kMinute - c.left);
            }
        });
        EXPECT_EQ(Timer(), c.timer);
        EXPECT_EQ(LifeCounter::instance->heartImg->sprite, c.infinite ? "infinite_heart" : "heart");
        EXPECT_EQ(Lives(), c.infinite ? "" : "2");
    }
}

TEST_F(MenuTest, AClockMovedBackShowsTheLongerWaitAndGivesNothing) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 2;
        p.coins = 300;
        p.lifeRefTime = Ago(10 * kMinute);
    });
    EXPECT_EQ(Timer(), "20:00");
    // The clock now stands 90 minutes before the reference, so the wait is 30 + 90 = 120 minutes,
    // and half a second later reads 119:59.
    game->scene().clock.SetNow(kMenuShown - 100 * kMinute);
    Advance(0.5f);
    EXPECT_EQ(Timer(), "119:59");
    Advance(3);
    const PlayerData saved = Saved();
    EXPECT_EQ(saved.lives, 2);
    EXPECT_EQ(saved.coins, 300);
    EXPECT_EQ(saved.lifeRefTime, Ago(10 * kMinute));
    EXPECT_EQ(Lives(), "2");
}

TEST_F(MenuTest, APeriodThatEndedWhileTheGameWasClosedEndsAndTheMissedLivesCome) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 1;
        // Of these 70 minutes the infinite period covered 60 and ended 10 ago. Two whole 30-minute
        // periods give 1 + 2 = 3 lives, and the 10 minutes over leave 20:00 on the timer.
        p.lifeRefTime = Ago(70 * kMinute);
        p.infiniteLifeOn = true;
        p.infiniteLifeRefTime = Ago(70 * kMinute);
        p.infiniteLifeDuration = 60;
    });
    const PlayerData saved = Saved();
    EXPECT_FALSE(saved.infiniteLifeOn);
    EXPECT_EQ(saved.infiniteLifeDuration, 0);
    EXPECT_EQ(saved.infiniteLifeRefTime, Ago(0));
    EXPECT_EQ(saved.lives, 3);  // the two periods of the infinite lives count
    EXPECT_EQ(Timer(), "20:00");
    EXPECT_EQ(LifeCounter::instance->state, LifeCounter::Refilling);
}

TEST_F(MenuTest, InfiniteLivesGrantedKeepWhicheverPeriodHasMoreTimeLeft) {
    struct Case {
        const char* name;
        std::int64_t ranFor;  // of a 30-minute period; -1: none running
        int grant;
        std::int64_t refTime;
        int duration;
    };
    // A grant that wins starts a new period now with its own length; one that loses leaves the
    // running start and its 30 minutes as they were, with nothing added. The last row is the tie:
    // 14:30 left counts as 14 whole minutes plus one, and 15 is enough to keep the running period
    // over a grant of 15.
    const Case cases[] = {
        {"none running", -1, 15, kMenuShown, 15},
        {"10 minutes left", 20 * kMinute, 15, kMenuShown, 15},
        {"20 minutes left", 10 * kMinute, 15, kMenuShown - 10 * kMinute, 30},
        {"14 minutes 30 left, plus one is 15", 15 * kMinute + 30 * kSecond, 15,
         kMenuShown - 15 * kMinute - 30 * kSecond, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&c](PlayerData& p) {
            p.level = 6;
            p.lives = 3;
            p.infiniteLifeOn = c.ranFor >= 0;
            p.infiniteLifeRefTime = Ago(c.ranFor >= 0 ? c.ranFor : 0);
            p.infiniteLifeDuration = c.ranFor >= 0 ? 30 : 0;
        });
        LifeCounter::instance->GetInfiniteLife(c.grant);
        const PlayerData saved = Saved();
        EXPECT_TRUE(saved.infiniteLifeOn);
        EXPECT_EQ(saved.infiniteLifeRefTime.ticks, c.refTime);
        EXPECT_EQ(saved.infiniteLifeDuration, c.duration);
        EXPECT_EQ(LifeCounter::instance->state, LifeCounter::Infinite);
    }
}

// On infinite lives a standard level left unwon gives back the life its start took; a bonus level took none and
// gives none, whatever the stock.
TEST_F(MenuTest, LeavingABonusLevelOnInfiniteLivesAddsNoLife) {
    struct Case {
        bool bonus;
        std::int32_t lives;
        std::int32_t after;
    };
    // Five lives try the limit and three leave room above, so a life too many would show in one of
    // the two.
    for (const Case c : {Case{true, 5, 5}, Case{true, 3, 3}, Case{false, 5, 5}, Case{false, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << (c.bonus ? "bonus " : "standard ") << c.lives);
        StartWith([&c](PlayerData& p) {
            p.level = 9;
            p.bonusLevel = 1;
            p.yellowStars = 100;
            p.lives = c.lives;
            p.infiniteLifeOn = true;
            p.infiniteLifeRefTime = LocalDateTime(kMondayAfternoon);
            p.infiniteLifeDuration = 60;
        });
        if (c.bonus) {
            PressBonus();
        } else {
            Play();
        }
        ASSERT_TRUE(InLevel());
        ASSERT_EQ(Level().bonusLevel(), c.bonus);
        ExitThroughSettings();
        ASSERT_TRUE(OnMainMenu());
        EXPECT_EQ(Saved().lives, c.after);
        EXPECT_EQ(PlayDataSP::instance->data().lives, c.after);
    }
}

TEST_F(MenuTest, TheLivesCounterRefillsOnlyWhenThatCanHelp) {
    struct Case {
        int lives;
        bool infinite;
        std::string message;
        bool panel;
    };
    const Case cases[] = {
        {2, false, "", true},
        {5, false, "Already full lives!", false},
        {2, true, "Already infinite lives!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        StartWith([&c](PlayerData& p) {
            p.level = 6;
            p.lives = c.lives;
            p.lifeRefTime = Ago(0);
            p.infiniteLifeOn = c.infinite;
            p.infiniteLifeRefTime = Ago(0);
            // Set in each row, since infiniteLifeOn alone decides whether a period counts.
            p.infiniteLifeDuration = 30;
        });
        TapLivesCounter();
        EXPECT_EQ(ShownMessage(), c.message);
        EXPECT_EQ(RefillPanelShown(), c.panel);
    }
}

TEST_F(MenuTest, TheRefillPanelShowsPriceAndBalanceAndChargesOnlyOnItsButton) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 2;
        p.coins = 340;
        p.lifeRefTime = Ago(0);
    });
    TapLivesCounter();
    ASSERT_TRUE(RefillPanelShown());
    EXPECT_EQ(RefillLivesPanel::instance->priceTxt->text, "100");
    EXPECT_EQ(RefillLivesPanel::instance->coinsTxt->text, "340");
    Advance(1);
    EXPECT_EQ(Saved().coins, 340);  // nothing is charged for looking

    TapBuy();
    TapBuy();  // during the button's delay
    EXPECT_EQ(Saved().coins, 340);
    Advance(scene::kPanelActionDelay + kFrame);
    // One charge of 100 for two presses; a second would have left 140.
    EXPECT_EQ(Saved().coins, 240);
    EXPECT_EQ(Saved().lives, 5);
    EXPECT_FALSE(RefillPanelShown());
    EXPECT_EQ(CoinCounterManager::instance->counterText->text, "240");
    EXPECT_EQ(Lives(), "5");
    EXPECT_EQ(Timer(), "full");
}

// Bought, closed and opened again before the purchase acts: it still completes, once.
TEST_F(MenuTest, APurchaseSurvivesThePanelClosedAndOpenedAgainDuringItsDelay) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 2;
        p.coins = 340;
        p.lifeRefTime = Ago(0);
    });
    TapLivesCounter();
    TapBuy();
    // Closing the panel does not call off the purchase already pressed, and opening it again must
    // not let the next press start another.
    RefillLivesPanel::instance->ClosePanel();
    TapLivesCounter();
    ASSERT_TRUE(RefillPanelShown());
    TapBuy();
    Advance(scene::kPanelActionDelay + kFrame);
    EXPECT_EQ(Saved().coins, 240);
    EXPECT_EQ(Saved().lives, 5);
    Advance(1);
    EXPECT_EQ(Saved().coins, 240);
}

TEST_F(MenuTest, TheRefillPanelRefusesWithoutCoinsAndClosesWhenTheLivesAreFull) {
    struct Case {
        int lives;
        int coins;
        std::string message;
        bool stays;
    };
    // Coins are looked at before lives: with 99, one short of the price, even full lives get the
    // message, while 500 coins and full lives close the panel without a charge.
    const Case cases[] = {
        {2, 99, "Not enough coins!", true},
        {5, 99, "Not enough coins!", true},
        {5, 500, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        StartWith([&c](PlayerData& p) {
            p.level = 6;
            p.lives = c.lives;
            p.coins = c.coins;
            p.lifeRefTime = Ago(0);
        });
        // Opened directly, because the lives counter refuses to open the panel when lives are
        // full.
        MainUI::instance->ShowMoreLivesPanel();
        TapBuy();
        EXPECT_EQ(ShownMessage(), c.message);
        Advance(scene::kPanelActionDelay + kFrame);
        EXPECT_EQ(RefillPanelShown(), c.stays);
        EXPECT_EQ(Saved().coins, c.coins);
        EXPECT_EQ(Saved().lives, c.lives);
    }
}

// Idle costs nothing: the counter wakes the game once a second while its timer counts, and never when full.
TEST_F(MenuTest, TheLivesTimerWakesTheGameOnceASecondOnlyWhileItCounts) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 3;
        p.lifeRefTime = Ago(kSecond / 4);
    });
    AwaitStillHome();
    engine::Activity activity = game->Frame(kFrame);
    EXPECT_TRUE(activity.Idle());
    EXPECT_GT(activity.wakeIn, 0);
    EXPECT_LE(activity.wakeIn, 1.0);
    // In a level the timer is not shown and wakes nothing.
    PressPlay();
    // Asked on its own, so nothing else in the level can affect the answer; a wake time this large
    // means that none was requested.
    engine::Activity counter;
    LifeCounter::instance->ReportActivity(counter);
    EXPECT_GT(counter.wakeIn, 1e9);

    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 5;
    });
    AwaitStillHome();
    activity = game->Frame(kFrame);
    EXPECT_TRUE(activity.Idle());
    EXPECT_GT(activity.wakeIn, 1e9);
}

}  // namespace
}  // namespace game
