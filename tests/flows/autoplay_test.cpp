#include <gtest/gtest.h>

#include "game/autoplay.h"
#include "game/flow/ui_manager.h"
#include "game/rules/prices.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class AutoplayTest : public BoardFlowTest {
protected:
    // Frames with autoplay looking at the screen before each, until `done` or `seconds` of game time.
    template <typename Done>
    bool PlayUntil(Autoplay& autoplay, Done done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            autoplay.Feed(game->scene());
            game->Frame(kFrame);
        }
        return done();
    }
};

// From a new profile: the first level and the ones after it, won through taps on cells and on the end panel's
// and the home screen's buttons.
TEST_F(AutoplayTest, PlaysLevelAfterLevelFromANewProfile) {
    Start();
    Autoplay autoplay(BotPolicy::Greedy, 5);
    ASSERT_TRUE(PlayUntil(autoplay, [] { return PlayDataSP::instance->data().level == 4; }, 400));
    EXPECT_GT(autoplay.taps(), 6);
    EXPECT_EQ(Saved().level, 4);
    EXPECT_TRUE(PlayUntil(autoplay, [this] { return InLevel(); }, 5)) << "the home screen's play button is pressed";
}

// Out of moves, it buys three more with the coins it has, and gives up once they no longer pay.
TEST_F(AutoplayTest, ContinuesWithCoinsThenGivesUp) {
    StartWith([](PlayerData& p) {
        p.level = 2;
        p.coins = kContinuePrice + 10;
    });
    Autoplay autoplay(BotPolicy::Random, 5);
    ASSERT_TRUE(PlayUntil(autoplay, [this] { return InLevel(); }, 5));
    Level().nbByGoal = {999};  // a goal no budget meets
    ASSERT_TRUE(PlayUntil(autoplay, [&] { return PlayDataSP::instance->data().coins == 10; }, 200));
    EXPECT_EQ(Level().nbMoves, 3);
    ASSERT_TRUE(PlayUntil(autoplay, [this] { return !InLevel(); }, 60)) << "out of moves again, without the coins";
    EXPECT_EQ(PlayDataSP::instance->data().level, 2);
    EXPECT_EQ(PlayDataSP::instance->data().coins, 10);
}

// Yellow stars enough for a bonus level: it buys one, plays its move and comes home.
TEST_F(AutoplayTest, BuysABonusLevelWhenTheStarsPayForIt) {
    StartWith([](PlayerData& p) {
        p.level = 3;
        p.yellowStars = kBonusLevelPrice + 5;
    });
    Autoplay autoplay(BotPolicy::Greedy, 5);
    ASSERT_TRUE(PlayUntil(autoplay, [this] { return InLevel(); }, 5));
    EXPECT_TRUE(Level().bonusLevel());
    EXPECT_EQ(PlayDataSP::instance->data().yellowStars, 5);
    const int taps = autoplay.taps();
    ASSERT_TRUE(PlayUntil(autoplay, [this] { return !InLevel(); }, 30)) << "the bonus level's end panel goes home";
    EXPECT_EQ(autoplay.taps(), taps + 2) << "the one move, then home";
    EXPECT_EQ(PlayDataSP::instance->data().bonusLevel, 2);
    EXPECT_EQ(PlayDataSP::instance->data().level, 3);
}

// Without lives, the coins buy them on the refill panel, whatever language its button speaks.
TEST_F(AutoplayTest, RefillsLivesWithCoinsInEveryLanguage) {
    for (const char* code : {"en", "fr", "de", "qps"}) {
        SCOPED_TRACE(code);
        language = code;
        StartWith([this](PlayerData& p) {
            p.level = 3;
            p.lives = 0;
            p.lifeRefTime = Now();
            p.coins = kLivesRefillPrice + 10;
        });
        Autoplay autoplay(BotPolicy::Greedy, 5);
        ASSERT_TRUE(PlayUntil(autoplay, [] { return PlayDataSP::instance->data().lives == kMaxLives; }, 10));
        EXPECT_EQ(PlayDataSP::instance->data().coins, 10);
        EXPECT_TRUE(PlayUntil(autoplay, [this] { return InLevel(); }, 5)) << "then it plays";
    }
}

TEST_F(AutoplayTest, FindsTheButtonsOfTheScreenShown) {
    StartWith([](PlayerData& p) { p.level = 3; });
    EXPECT_TRUE(ButtonOnScreen(game->scene(), ButtonRole::Play));
    EXPECT_FALSE(ButtonOnScreen(game->scene(), ButtonRole::Next));
    Play();
    EXPECT_FALSE(ButtonOnScreen(game->scene(), ButtonRole::Play));
    EXPECT_FALSE(ButtonOnScreen(game->scene(), ButtonRole::Continue));
}

}  // namespace
}  // namespace game
