#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "game/board/pawn.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// The tap at (0,0) turns it black and joins a snake of 20 black pawns among blues and oranges: rank r is the r-th
// cell along the snake. The group's flip finds no white pawn, so it is undone and the group blasts without a chain.
const std::vector<std::string> kSnake = {"100000", "232320", "000000", "032323", "000000", "232323"};
const std::vector<CellPos> kSnakeCells = [] {
    std::vector<CellPos> cells;
    for (int c = 0; c < 6; ++c) cells.push_back({0, c});
    cells.push_back({1, 5});
    for (int c = 5; c >= 0; --c) cells.push_back({2, c});
    cells.push_back({3, 0});
    for (int c = 0; c < 6; ++c) cells.push_back({4, c});
    return cells;
}();

// When each part of one move showed, in seconds of game time after the tap's frame.
struct Timeline {
    std::vector<float> lit = std::vector<float>(kSnakeCells.size(), -1);  // per snake cell: its pawn starts shaking
    float blast = -1;   // the tapped pawn leaves the board
    float refill = -1;  // its node comes back above the board
    float input = -1;   // the board takes taps again
};

class MoveTimingTest : public BoardFlowTest {
protected:
    Timeline PlaySnake() {
        StartWith([](PlayerData& p) { p.level = 3; });
        // A goal the black blast does not touch, so the level goes on after it.
        Level().goals = {Goal::Blue};
        Level().goalSubUnits = {0};
        Level().nbByGoal = {50};
        Play();
        SetBoard(kSnake);
        engine::Node* tapped = Board().pawnsTrans[0][0];
        std::vector<const engine::Animator*> anims;
        for (const CellPos cell : kSnakeCells) {
            anims.push_back(Board().pawnsTrans[cell.x][cell.y]->GetComponent<Pawn>()->anim);
        }
        TapCell({0, 0});
        Timeline line;
        for (float t = 0; t < 6 && line.input < 0; t += kFrame) {
            for (std::size_t i = 0; i < anims.size(); ++i) {
                if (line.lit[i] < 0 && anims[i]->CurrentStateName() == "pawn_shake") line.lit[i] = t;
            }
            if (line.blast < 0 && !tapped->activeSelf()) line.blast = t;
            if (line.blast >= 0 && line.refill < 0 && tapped->activeSelf()) line.refill = t;
            if (line.refill >= 0 && Board().actionEnabled) line.input = t;
            game->Frame(kFrame);
        }
        return line;
    }
};

// A wait ends on the first frame that reaches it: never early, at most a frame late.
void ExpectWaits(float measured, float expected, int waits, const char* what) {
    constexpr float kSlack = 1e-4f;
    EXPECT_GE(measured, expected - kSlack) << what;
    EXPECT_LE(measured, expected + static_cast<float>(waits) / 60.0f + kSlack) << what;
}

// Each rank waits a tenth shorter than the one before, so a long group speeds up as it spreads.
TEST_F(MoveTimingTest, EachRankLightsSoonerAfterTheLastThanTheOneBefore) {
    const Timeline line = PlaySnake();
    float delay = 0.1f;
    float expected = 0;
    for (std::size_t rank = 0; rank < kSnakeCells.size(); ++rank) {
        SCOPED_TRACE(rank);
        ASSERT_GE(line.lit[rank], 0);
        ExpectWaits(line.lit[rank] - line.lit[0], expected, static_cast<int>(rank), "since rank 0");
        expected += delay;
        delay *= 0.9f;
    }
    // The last rank's own wait, then the longer pause of a group whose flip was undone.
    ExpectWaits(line.blast - line.lit.back(), 0.1f * std::pow(0.9f, 19.0f) + 0.75f, 2, "blast");
}

// After the blast the tokens get a quarter second before the pawns fall, and input returns a second after.
TEST_F(MoveTimingTest, TheRefillWaitsForTheTokensAndInputASecondMore) {
    const Timeline line = PlaySnake();
    ASSERT_GE(line.input, 0);
    ExpectWaits(line.refill - line.blast, 0.05f + 0.25f, 2, "refill");
    ExpectWaits(line.input - line.refill, 1.0f, 1, "input");
}

}  // namespace
}  // namespace game
