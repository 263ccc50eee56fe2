#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/interface/continue_panel.h"
#include "game/interface/final_panel.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/stuck_panel.h"
#include "game/level/level_manager.h"
#include "game/menus/main_ui.h"
#include "game/menus/reward_manager.h"
#include "game/rules/board_rows.h"
#include "game/tutorial/tuto_manager.h"
#include "tests/flows/flow_fixture.h"

namespace game {

// A level started from the home screen, played through screen taps on its cells.
class BoardFlowTest : public FlowTest {
protected:
    BoardManager& Board() { return *BoardManager::instance; }
    LevelManager& Level() { return *LevelManager::instance; }

    void StartLevel(int level) {
        StartWith([level](PlayerData& p) {
            p.level = level;
            p.lives = 5;
        });
        Play();
    }

    // The play button, then frames until the top panel has risen and the board takes taps.
    void Play() {
        PressPlay();
        AwaitBoardOpen();
    }

    // Frames until the board takes taps for play: an information screen is tapped away and the lesson played
    // through, panel by panel and move by move, as a player would.
    void AwaitBoardOpen() {
        for (float t = 0; !(Board().actionEnabled && !Level().tutoRunning) && !PanelShown(); t += kFrame) {
            ASSERT_LT(t, kLessonLimit) << "the level never opened";
            if (TutoManager::instance->panelCatchTouch->activeInHierarchy()) {
                TapOn(*TutoManager::instance->panelCatchTouch);
            } else if (Level().tutoRunning && Board().actionEnabled) {
                TapCell(Board().forcedMoveTile);
            } else {
                game->Frame(kFrame);
            }
        }
        game->Frame(kFrame);
    }
    static constexpr float kLessonLimit = 60;

    // A panel button acts a moment after its press.
    void TapButtonAndWait(const engine::Node& button) {
        TapOn(button);
        Advance(0.2f);
    }

    void TapCell(CellPos cell) {
        const engine::Vec3 world =
            Board().origin + engine::Vec3{static_cast<float>(cell.y), -static_cast<float>(cell.x), 0};
        const engine::Vec3 at = engine::Camera::Main(game->scene())->WorldToScreenPoint(world);
        game->scene().input.Tap({at.x, at.y});
        game->Frame(kFrame);
    }

    // Frames until the board takes taps again or the level has stopped; false if neither came within `limit` s.
    bool SettleMove(float limit = 12) {
        for (float t = 0; t < limit; t += kFrame) {
            game->Frame(kFrame);
            if (Board().actionEnabled || PanelShown()) return true;
        }
        return false;
    }

    // Frames until the end-of-level interface shows; false if it did not within `limit` s.
    bool WaitForEndPanel(float limit = 12) {
        for (float t = 0; t < limit && !EndPanelShown(); t += kFrame) game->Frame(kFrame);
        return EndPanelShown();
    }

    InGameUI& Ui() { return *InGameUI::instance; }
    void TapBooster(BoosterIndex booster) { TapOn(*Ui().boostersUnlocked[static_cast<std::size_t>(booster)]); }

    // A goal that WinWithATap meets: set before the level starts, so the counters and tokens follow it.
    void SetOneTapGoal() {
        Level().goals = {Goal::White};
        Level().goalSubUnits = {0};
        Level().nbByGoal = {3};
    }

    // The tap at (0,1) turns it white between two whites, and the three blast.
    static inline const std::vector<std::string> kThreeWhites = {"101202", "202020", "020202",
                                                                 "202020", "020202", "202020"};
    // No group of three anywhere: every tap is refused.
    static inline const std::vector<std::string> kStuck = {"020202", "202020", "020202",
                                                           "202020", "020202", "202020"};

    // The three whites' tokens win the level.
    void WinWithATap() {
        SetBoard(kThreeWhites);
        TapCell({0, 1});
        ASSERT_TRUE(WaitForEndPanel());
    }

    // The level on the profile as it stands, with goals {White 3, Blue 50} and one move: the three whites meet the
    // first and leave the second, and the continue panel shows.
    void RunOutOfMoves() {
        Level().goals = {Goal::White, Goal::Blue};
        Level().goalSubUnits = {0, 0};
        Level().nbByGoal = {3, 50};
        Play();
        Level().nbMoves = 1;
        SetBoard(kThreeWhites);
        TapCell({0, 1});
        ASSERT_TRUE(SettleMove());
        ASSERT_TRUE(ContinueShown());
    }

    // Taps the first accepted cell, move after move, until the level ends.
    void PlayToTheEnd() {
        while (!PanelShown()) {
            const std::vector<CellPos> cells = AcceptedCells();
            ASSERT_FALSE(cells.empty());
            TapCell(cells.front());
            ASSERT_TRUE(SettleMove());
        }
    }

    // A won level's panel, or the reward panel that ends a bonus level.
    bool EndPanelShown() const { return FinalShown() || RewardShown(); }
    bool FinalShown() const { return InGameUI::instance->finalPanel->node().activeSelf(); }
    bool RewardShown() const { return RewardManager::instance->panelGO->activeSelf(); }
    bool ContinueShown() const { return InGameUI::instance->continuePanel->node().activeSelf(); }
    bool StuckShown() const { return InGameUI::instance->stuckPanel->node().activeSelf(); }
    bool PanelShown() const { return EndPanelShown() || ContinueShown() || StuckShown(); }

    // Frames until the won level's count is over and its way on shows; then the tap on the way to `destination`.
    void AwaitWayOn() {
        for (float t = 0; !Ui().finalPanel->nextButtonGO->activeSelf(); t += kFrame) {
            ASSERT_LT(t, 20) << "the end panel's count never ended";
            game->Frame(kFrame);
        }
    }

    void TakeWayOn(ScreenIndex destination = ScreenIndex::Home) {
        AwaitWayOn();
        const FinalPanel& panel = *Ui().finalPanel;
        const engine::Node& button = destination == ScreenIndex::Home ? *panel.nextButtonGO : *panel.goToRankingButton;
        ASSERT_TRUE(button.activeSelf());
        TapButtonAndWait(button);
    }

    void CloseReward() {
        ASSERT_TRUE(RewardShown());
        TapOn(*RewardManager::instance->panelGO->Find("Card/RewardClose"));
        game->Frame(kFrame);
    }

    // The bonus top panel's lit dots.
    int LitBonusDots() const {
        const InGameUI& ui = *InGameUI::instance;
        const auto& dots = LevelManager::instance->traits().bonusScore == BonusScore::PawnsReached ? ui.bonus1ShotDots : ui.bonusSurvivalDots;
        return static_cast<int>(std::count_if(dots.begin(), dots.end(),
                                              [&ui](const engine::Image* d) { return d->color == ui.bonusDotsColor[1]; }));
    }

    // The pawns are rebuilt to show the rows.
    void SetBoard(const std::vector<std::string>& rows) {
        const BoardRowsResult read = ParseBoardRows(rows);
        ASSERT_TRUE(read) << read.error;
        Board().ReloadBoardConfig(*read.cells);
        game->Frame(kFrame);
    }

    // What a tap on the cell would decide, judged on a copy of the logical board.
    MoveResult Probe(CellPos cell) {
        BoardRules copy = Board().rules;
        return copy.Solve(cell);
    }

    // Taps that move: cells whose tap the rules accept, judged on a copy of the logical board.
    std::vector<CellPos> AcceptedCells() {
        std::vector<CellPos> cells;
        for (int r = 0; r < Board().rules.nbRows; ++r) {
            for (int c = 0; c < Board().rules.nbColumns; ++c) {
                if (Probe({r, c}).accepted) cells.push_back({r, c});
            }
        }
        return cells;
    }
};

}  // namespace game
