#pragma once

#include "game/rules/level_kind.h"
#include "game/scene/move_values.h"

namespace game::scene {

// The board's wait after a flip and the pause after it add up to a half-turn, so the next generation starts
// exactly as the turn ends.
inline constexpr float kPawnTurn = 0.25f;
inline constexpr float kFlipWait = kPawnTurn - kMoveTimings.afterGenerationFlip;
// The first level turns slower, so a new player can follow each turn.
inline constexpr float kFirstLevelPawnTurn = 0.3f;
inline constexpr float kFirstLevelFlipWait = kFirstLevelPawnTurn - kMoveTimings.afterGenerationFlip;
// Long enough after the refill for the falling pawns to land before input reopens.
inline constexpr float kStandardEndWait = 1.0f;
// The one move's score reads as soon as its blast is over.
inline constexpr float kOneMoveEndWait = 0.25f;
// A survival board is small: its pawns land sooner.
inline constexpr float kSurvivalEndWait = 0.75f;
inline constexpr std::int32_t kOneMoveBonusMoves = 1;
inline constexpr std::int32_t kSurvivalBonusMoves = 10;

// By LevelKind: FirstLevel, Standard, OneMoveBonus, SurvivalBonus.
inline constexpr LevelKindTable kLevelKinds = {{
    {.boardSize = 5, .nbPawnTypes = 2, .boardSource = BoardSource::TutorialLayout, .bonus = false, .bonusMoves = 0,
     .goalTokens = true, .comments = false, .yellowStars = true, .hint = true, .bonusScore = BonusScore::None,
     .moveEnd = MoveEnd::Refill, .endWait = kStandardEndWait, .flipWait = kFirstLevelFlipWait,
     .pawnTurn = kFirstLevelPawnTurn},
    {.boardSize = 6, .nbPawnTypes = 2, .boardSource = BoardSource::RandomWithMove, .bonus = false, .bonusMoves = 0,
     .goalTokens = true, .comments = true, .yellowStars = true, .hint = true, .bonusScore = BonusScore::None,
     .moveEnd = MoveEnd::Refill, .endWait = kStandardEndWait, .flipWait = kFlipWait, .pawnTurn = kPawnTurn},
    {.boardSize = 4, .nbPawnTypes = 1, .boardSource = BoardSource::OneMoveLayout, .bonus = true,
     .bonusMoves = kOneMoveBonusMoves, .goalTokens = false, .comments = false, .yellowStars = false, .hint = false,
     .bonusScore = BonusScore::PawnsReached, .moveEnd = MoveEnd::OneMoveOver, .endWait = kOneMoveEndWait,
     .flipWait = kFlipWait, .pawnTurn = kPawnTurn},
    {.boardSize = 3, .nbPawnTypes = 2, .boardSource = BoardSource::RandomWithMove, .bonus = true,
     .bonusMoves = kSurvivalBonusMoves, .goalTokens = false, .comments = false, .yellowStars = false, .hint = false,
     .bonusScore = BonusScore::MovesPlayed, .moveEnd = MoveEnd::SurvivalRefill, .endWait = kSurvivalEndWait,
     .flipWait = kFlipWait, .pawnTurn = kPawnTurn},
}};

}  // namespace game::scene
