#pragma once

#include <array>
#include <cstdint>

namespace game {

// Every kind of level the game plays; a level is of exactly one.
enum class LevelKind : std::int32_t { FirstLevel = 0, Standard = 1, OneMoveBonus = 2, SurvivalBonus = 3 };

enum class BoardSource : std::int32_t { TutorialLayout, RandomWithMove, OneMoveLayout };

// What happens once a move's blast is shown.
enum class MoveEnd : std::int32_t {
    Refill,          // refill, then reopen input, offer more moves or declare the board stuck
    OneMoveOver,     // no refill: the one move was the level
    SurvivalRefill,  // refill that keeps a move possible while enough moves are left
};

// What a bonus level's score counts on its line in the top panel.
enum class BonusScore : std::int32_t {
    None,          // a level with goals shows them instead
    PawnsReached,  // the pawns the one move's chain reaches
    MovesPlayed,   // the moves played before the board or the moves ran out
};

// What a kind of level sets: the branches of the game read this, never the kind itself.
struct LevelKindTraits {
    std::int32_t boardSize;    // the grid is square
    std::int32_t nbPawnTypes;  // colour pairs in play
    BoardSource boardSource;
    bool bonus;                // bought with yellow stars; its own end, no goals, no life spent
    std::int32_t bonusMoves;   // a bonus level's budget; a standard level's comes with its record
    bool goalTokens;           // blasted pawns fly to the goal counters
    bool comments;             // "Nice!" ... after a big blast, "Clean!" with its red star
    bool yellowStars;          // each further generation of a chain wins one
    bool hint;                 // a possible move shakes after a while
    BonusScore bonusScore;
    MoveEnd moveEnd;
    float endWait;   // after the refill, before input reopens or the level ends
    float flipWait;  // the board's pause after a visible flip
    float pawnTurn;  // one half-turn of a pawn
};

// By LevelKind.
using LevelKindTable = std::array<LevelKindTraits, 4>;

// Bonus levels alternate from the profile's first, a one-move level; the first level is the tutorial's. A level
// below 1 is the first, as LevelDataPath reads its record, so a board's size and layout always agree.
constexpr LevelKind KindOfLevel(bool bonus, std::int32_t profileLevel, std::int32_t bonusLevel) {
    if (bonus) return bonusLevel % 2 == 1 ? LevelKind::OneMoveBonus : LevelKind::SurvivalBonus;
    return profileLevel <= 1 ? LevelKind::FirstLevel : LevelKind::Standard;
}

}  // namespace game
