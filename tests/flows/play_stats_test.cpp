#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/level/stats_manager.h"
#include "game/rules/rank_ladder.h"
#include "game/scene/menu_values.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// The three lists of mission counters as saved.
struct Missions {
    std::vector<std::int32_t> daily, weekly, allTime;
    friend bool operator==(const Missions&, const Missions&) = default;
};

Missions Of(const PlayerData& d) {
    return {*d.dailyAchievementValue, *d.weeklyAchievementValue, *d.allTimeAchievementValue};
}

template <std::size_t N>
void Add(std::vector<std::int32_t>& list, const std::array<std::int32_t, N>& counts) {
    for (std::size_t i = 0; i < N; ++i) list[i] += counts[i];
}

Missions Plus(Missions m, const MissionCounts& counts) {
    Add(m.daily, counts.daily);
    Add(m.weekly, counts.weekly);
    Add(m.allTime, counts.allTime);
    return m;
}

void PrintTo(const Missions& m, std::ostream* os) {
    for (const auto* list : {&m.daily, &m.weekly, &m.allTime}) {
        *os << "[";
        for (const std::int32_t v : *list) *os << " " << v;
        *os << " ] ";
    }
}

// Ten whites turn black and take the four blacks below; their turn back to white is undone: a blast of 14 blacks
// after one further generation, which sends one yellow star. The white pawn left in the corner keeps it from being
// clean.
const std::vector<std::string> kChainOf14 = {"111110", "111132", "000023", "323232", "232323", "323231"};
constexpr CellPos kChainTap{0, 5};

class PlayStatsTest : public MenuTest {
protected:
    // Level 5, its boosters unlocked and in stock; the missions open, or still locked (which needs fewer than the
    // 30 red stars that open them at the start).
    void StartOn(bool locked, std::int32_t level = 5) {
        StartWith([=](PlayerData& p) {
            p.level = level;
            p.lives = 3;
            p.coins = 1000;
            p.yellowStars = 200;
            p.redStars = locked ? 20 : 40;
            p.achievementsLocked = locked;
            p.boostersLocked = {false, false, false};
            p.boosters = {2, 2, 2};
        });
    }

    StatsManager& Stats() { return *StatsManager::instance; }

    void UseBooster(BoosterIndex booster, CellPos at) {
        TapBooster(booster);
        TapCell(at);
        ASSERT_TRUE(SettleMove());
    }

    void Chain() {
        SetBoard(kChainOf14);
        TapCell(kChainTap);
        ASSERT_TRUE(SettleMove());
    }
};

MissionCounts Started() {
    MissionCounts c;
    c[DailyObjectives::StandardLevelPlayed] = 1;
    return c;
}

MissionCounts BoosterUsed(DailyObjectives which) {
    MissionCounts c = Started();
    c[which] = 1;
    c[WeeklyObjectives::BoosterUsed] = 1;
    c[AllTimeObjectives::BoosterCollected] = 1;
    return c;
}

// What each event adds to the saved counters with the missions open, and that none of it counts while they are
// locked.
TEST_F(PlayStatsTest, EachEventRaisesItsCountersAndALockedProfileNone) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::function<MissionCounts()> adds;
    };
    const std::vector<Case> cases = {
        {"a standard level started", [this] { Play(); }, Started},
        {"a bonus level started", [this] { PressBonus(); },
         [] {
             MissionCounts c;
             c[DailyObjectives::BonusLevelPlayed] = 1;
             return c;
         }},
        {"lives bought",
         [this] {
             TapLivesCounter();
             TapBuy();
             Advance(scene::kPanelActionDelay + kFrame);
         },
         [] {
             MissionCounts c;
             c[DailyObjectives::RefillLife] = 1;
             c[AllTimeObjectives::CoinsSpent] = 100;
             c[AllTimeObjectives::RefillLife] = 1;
             return c;
         }},
        {"three more moves bought",
         [this] {
             RunOutOfMoves();
             TapButtonAndWait(*Ui().continuePanel->buttonContinueCoinsRect);
             ASSERT_EQ(Level().nbMoves, 3);
         },
         [] {
             MissionCounts c = Started();
             c[AllTimeObjectives::CoinsSpent] = 250;
             return c;
         }},
        {"the flip booster", [this] {
             Play();
             UseBooster(BoosterIndex::Flip, {2, 2});
         }, [] { return BoosterUsed(DailyObjectives::FlipBoosterUsed); }},
        // The bomb's blast is no move: the level's sums stay as they were.
        {"the bomb booster", [this] {
             Play();
             UseBooster(BoosterIndex::Bomb, {2, 2});
             EXPECT_EQ(Stats().counters(), LevelCounters{});
         }, [] { return BoosterUsed(DailyObjectives::BombBoosterUsed); }},
        {"the reverse booster", [this] {
             Play();
             UseBooster(BoosterIndex::Reverse, {2, 2});
         }, [] { return BoosterUsed(DailyObjectives::MonoBoosterUsed); }},
        {"a chain played and the level left",
         [this] {
             Play();
             Chain();
             ExitThroughSettings();
         },
         [] {
             MissionCounts c = Started();
             c[DailyObjectives::BlackPawn] = 14;
             c[DailyObjectives::Group10] = 1;
             c[WeeklyObjectives::ChainFlip] = 1;
             c[AllTimeObjectives::Pawn] = 14;
             return c;
         }},
    };
    for (const bool locked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (locked ? ", locked" : ""));
            StartOn(locked);
            const Missions before = Of(Saved());
            c.play();
            EXPECT_EQ(Of(Saved()), locked ? before : Plus(before, c.adds()));
            EXPECT_EQ(Of(PlayDataSP::instance->data()), Of(Saved()));
        }
    }
}

// A blast's pawns count by the colour it ends on, and its size reaches each group threshold in turn.
TEST_F(PlayStatsTest, ABlastCountsByItsColourAndItsSize) {
    struct Case {
        std::int32_t count;
        PawnColor color;
        bool clean;
        LevelCounters adds;
    };
    const Case cases[] = {
        {20, PawnColor::Black, false, {.nbBlack = 20, .nbAny = 20, .nbGroup10 = 1, .nbGroup15 = 1, .nbGroup20 = 1}},
        {9, PawnColor::White, false, {.nbAny = 9}},
        {10, PawnColor::Blue, false, {.nbAny = 10, .nbGroup10 = 1}},
        {15, PawnColor::Orange, true, {.nbOrange = 15, .nbAny = 15, .nbGroup10 = 1, .nbGroup15 = 1, .nbClean = 1}},
        {19, PawnColor::Black, true, {.nbBlack = 19, .nbAny = 19, .nbGroup10 = 1, .nbGroup15 = 1, .nbClean = 1}},
        {3, PawnColor::Orange, false, {.nbOrange = 3, .nbAny = 3}},
    };
    StartOn(false);
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of colour " << static_cast<int>(c.color));
        Stats().LevelStarted();
        Stats().MovePlayed(c.count, c.color, c.clean);
        EXPECT_EQ(Stats().counters(), c.adds);
    }
}

// The board's blast and the interface's yellow star reach the sums, which wait for the level's end.
TEST_F(PlayStatsTest, AChainOnTheBoardIsSummedUntilTheLevelEnds) {
    StartOn(false);
    Play();
    const Missions atStart = Of(Saved());
    Chain();
    EXPECT_EQ(Level().newYellowStars, 1);
    EXPECT_EQ(Stats().counters(), (LevelCounters{.nbBlack = 14, .nbAny = 14, .nbGroup10 = 1, .chainFlip = 1}));
    EXPECT_EQ(Of(Saved()), atStart);

    // The next level starts its sums afresh.
    ExitThroughSettings();
    Play();
    EXPECT_EQ(Stats().counters(), LevelCounters{});
}

// A blast that takes every pawn of its pair is clean, but never in a bonus level.
TEST_F(PlayStatsTest, OnlyAStandardLevelsMoveCountsClean) {
    // The tap at (0,1) blasts the three whites, the board's only black or white pawns.
    StartOn(false);
    Level().goals = {Goal::Blue};
    Level().goalSubUnits = {0};
    Level().nbByGoal = {50};
    Play();
    SetBoard({"101232", "232323", "323232", "232323", "323232", "232323"});
    TapCell({0, 1});
    ASSERT_TRUE(SettleMove());
    EXPECT_EQ(Stats().counters(), (LevelCounters{.nbAny = 3, .nbClean = 1}));

    StartWith([](PlayerData& p) {
        p.bonusLevel = 2;
        p.yellowStars = 50;
    });
    PressBonus();
    ASSERT_EQ(Level().kind, LevelKind::SurvivalBonus);
    SetBoard({"101", "232", "323"});
    TapCell({0, 1});
    ASSERT_TRUE(SettleMove());
    EXPECT_EQ(Stats().counters(), (LevelCounters{.nbAny = 3}));
}

// A bonus level's play is handed over as its reward shows, so closing the game on the reward panel loses none of
// it; closing the panel adds nothing twice.
TEST_F(PlayStatsTest, ABonusLevelsPlayIsCountedAsItsRewardShows) {
    StartOn(false);
    PressBonus();
    ASSERT_EQ(Level().kind, LevelKind::OneMoveBonus);
    const Missions atStart = Of(Saved());
    const std::vector<CellPos> cells = AcceptedCells();
    ASSERT_FALSE(cells.empty());
    const MoveResult move = Probe(cells.front());
    TapCell(cells.front());
    for (float t = 0; t < 12 && !RewardShown(); t += kFrame) game->Frame(kFrame);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(Stats().counters().nbAny, move.group.Size());
    EXPECT_EQ(Stats().counters().nbClean, 0);
    const Missions paid = Plus(atStart, Stats().ExitLevel());
    EXPECT_EQ(Of(Saved()), paid);
    CloseReward();
    Advance(1);
    EXPECT_EQ(Of(Saved()), paid);
}

// A win counts the level won, its stars, and where the player has got to: the next level, and the rank that the
// level's red stars lead to.
TEST_F(PlayStatsTest, AWonLevelCountsItsStarsTheLevelAndTheRankReached) {
    struct Case {
        DifficultyLevel difficulty;
        std::int32_t redStarsBefore;
        std::optional<AllTimeObjectives> won;
    };
    const Case cases[] = {
        // One red star short of a rank, so that the level's take it there.
        {DifficultyLevel::Normal, 49, std::nullopt},
        {DifficultyLevel::Hard, 99, AllTimeObjectives::HardLevelCompleted},
        {DifficultyLevel::SuperHard, 199, AllTimeObjectives::SuperHardLevelCompleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        StartWith([&c](PlayerData& p) {
            p.level = 8;
            p.lives = 4;
            p.redStars = c.redStarsBefore;
            p.achievementsLocked = false;
        });
        SetOneTapGoal();
        PressPlay();
        Level().difficulty = c.difficulty;
        const Missions before = Of(Saved());
        WinWithATap();
        AwaitWayOn();
        const std::int32_t stars = Level().newYellowStars, red = Level().redStarReward.total;
        ASSERT_GT(RankIndex(c.redStarsBefore + red), RankIndex(c.redStarsBefore));
        TakeWayOn(ScreenIndex::Home);

        MissionCounts won;
        won[WeeklyObjectives::StandardLevelCompleted] = 1;
        won[AllTimeObjectives::YellowStars] = stars;
        won[AllTimeObjectives::RedStars] = red;
        won[AllTimeObjectives::Pawn] = 3;
        if (c.won) won[*c.won] = 1;
        Missions expected = Plus(before, won);
        expected.allTime[static_cast<std::size_t>(AllTimeObjectives::LevelReached)] = 9;
        expected.allTime[static_cast<std::size_t>(AllTimeObjectives::RankReached)] = RankIndex(c.redStarsBefore + red);
        EXPECT_EQ(Of(Saved()), expected);
    }
}

// The counts of a win are kept with it: a game closed before the way on has them next time, and the way on tapped
// after a kept win counts them once.
TEST_F(PlayStatsTest, AWinsCountsAreKeptWithItAndCountedOnce) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed on the panel" : "the way on tapped");
        StartOn(false, 8);
        SetOneTapGoal();
        PressPlay();
        Level().difficulty = DifficultyLevel::Normal;
        const Missions before = Of(Saved());
        WinWithATap();
        AwaitWayOn();
        MissionCounts won;
        won[WeeklyObjectives::StandardLevelCompleted] = 1;
        won[AllTimeObjectives::YellowStars] = Level().newYellowStars;
        won[AllTimeObjectives::RedStars] = Level().redStarReward.total;
        won[AllTimeObjectives::Pawn] = 3;
        Missions expected = Plus(before, won);
        expected.allTime[static_cast<std::size_t>(AllTimeObjectives::LevelReached)] = 9;
        expected.allTime[static_cast<std::size_t>(AllTimeObjectives::RankReached)] = RankIndex(Saved().redStars);
        EXPECT_EQ(Of(Saved()), expected);
        EXPECT_EQ(Of(PlayDataSP::instance->data()), before);  // the profile in memory waits for the way on

        if (closed) {
            Start();
        } else {
            TakeWayOn(ScreenIndex::Home);
        }
        EXPECT_EQ(Of(PlayDataSP::instance->data()), expected);
        EXPECT_EQ(Of(Saved()), expected);
    }
}

// While the missions are locked a whole level, from its start to its win, leaves every counter as it was, and a
// later level given up adds only its empty sums.
TEST_F(PlayStatsTest, ALockedLevelFromStartToWinCountsNothing) {
    StartOn(true);
    const Missions before = Of(Saved());
    SetOneTapGoal();
    PressPlay();
    UseBooster(BoosterIndex::Flip, {5, 5});
    UseBooster(BoosterIndex::Reverse, {5, 5});
    Chain();
    EXPECT_EQ(Stats().counters(), LevelCounters{});
    WinWithATap();
    TakeWayOn(ScreenIndex::Home);
    EXPECT_EQ(Of(Saved()), before);

    Play();
    Chain();
    ExitThroughSettings();
    EXPECT_EQ(Of(Saved()), before);
}

TEST_F(PlayStatsTest, ASecondStatsManagerRemovesItself) {
    StartOn(false);
    StatsManager* first = StatsManager::instance;
    engine::Node& extra = game->scene().root().CreateChild("extra");
    extra.AddComponent<StatsManager>();
    game->Frame(kFrame);
    EXPECT_EQ(game->scene().root().Find("extra"), nullptr);
    EXPECT_EQ(StatsManager::instance, first);
}

}  // namespace
}  // namespace game
