#include "game/scene/level_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/rules/board_config.h"
#include "game/rules/level_data.h"

namespace game {
namespace {

TEST(KindOfLevel, BonusLevelsAlternateFromAOneMoveLevelAndTheFirstLevelIsTheTutorials) {
    struct Case {
        bool bonus;
        std::int32_t profileLevel;
        std::int32_t bonusLevel;
        LevelKind kind;
    };
    const Case cases[] = {
        {false, 1, 1, LevelKind::FirstLevel},     {false, 2, 1, LevelKind::Standard},
        {false, 151, 8, LevelKind::Standard},     {true, 9, 1, LevelKind::OneMoveBonus},
        {true, 9, 2, LevelKind::SurvivalBonus},   {true, 9, 3, LevelKind::OneMoveBonus},
        {true, 1, 2, LevelKind::SurvivalBonus},  // a bonus level stays one on any level
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindOfLevel(c.bonus, c.profileLevel, c.bonusLevel), c.kind)
            << c.bonus << " " << c.profileLevel << " " << c.bonusLevel;
    }
}

// The board's size and layout come from the kind, the goals from the record: they must name the same first level.
TEST(KindOfLevel, AgreesWithTheRecordPathOnWhichLevelIsTheFirst) {
    for (const std::int32_t level : {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 2, 3}) {
        EXPECT_EQ(KindOfLevel(false, level, 1) == LevelKind::FirstLevel, LevelDataPath(level) == LevelDataPath(1))
            << level;
    }
}

// What each row must hold for the show and the board to fit together, whatever its numbers.
TEST(LevelKinds, EachKindsBoardAndTimingsFitTogether) {
    for (std::size_t k = 0; k < scene::kLevelKinds.size(); ++k) {
        SCOPED_TRACE(k);
        const LevelKindTraits& kind = scene::kLevelKinds[k];
        // With the pause after a flip, the next generation starts exactly as the half-turn ends.
        EXPECT_FLOAT_EQ(kind.flipWait + scene::kMoveTimings.afterGenerationFlip, kind.pawnTurn);
        EXPECT_GE(kind.nbPawnTypes, 1);
        EXPECT_LE(kind.nbPawnTypes, 2);
        EXPECT_EQ(kind.bonus, kind.bonusMoves > 0);
        EXPECT_EQ(kind.bonus, kind.bonusScore != BonusScore::None);
        // A bonus level has no goals, so nothing could count its tokens or stars.
        EXPECT_EQ(kind.goalTokens, !kind.bonus);
        if (kind.comments || kind.yellowStars) {
            EXPECT_FALSE(kind.bonus);
        }
        if (kind.boardSource == BoardSource::OneMoveLayout) {
            EXPECT_EQ(kind.boardSize, kOneShotSize);
            EXPECT_EQ(kind.nbPawnTypes, 1);
            EXPECT_EQ(kind.moveEnd, MoveEnd::OneMoveOver);
            EXPECT_EQ(kind.bonusMoves, 1);
        }
        if (kind.boardSource == BoardSource::TutorialLayout) {
            EXPECT_EQ(kind.boardSize, 5);
        }
    }
    // The first level turns slower than the others, so a new player can follow the turn.
    EXPECT_GT(scene::kLevelKinds[0].pawnTurn, scene::kLevelKinds[1].pawnTurn);
}

}  // namespace
}  // namespace game
