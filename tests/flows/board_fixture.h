#pragma once

#include <string>
#include <vector>

#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/level/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/menus/main_ui.h"
#include "tests/flows/flow_fixture.h"

namespace game {

// A level started from the home screen, played through screen taps on its cells.
class BoardFlowTest : public FlowTest {
protected:
    BoardManager& Board() { return *BoardManager::instance; }
    LevelManager& Level() { return *LevelManager::instance; }

    void StartLevel(int level) {
        StartWith([level](PlayDataSP& p) {
            p.level = level;
            p.lives = 5;
        });
        MainUI::instance->PlayButton();
        game->Frame(kFrame);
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
            if (Board().actionEnabled || EndPanelShown()) return true;
        }
        return false;
    }

    // A goal that WinWithATap meets: set before the level starts, so the counters and tokens follow it.
    void SetOneTapGoal() {
        Level().goals = {Goal::White};
        Level().goalSubUnits = {0};
        Level().nbByGoal = {3};
    }

    // The tap at (0,1) turns it white between two whites; the three blast and their tokens win the level.
    void WinWithATap() {
        SetBoard({"101202", "202020", "020202", "202020", "020202", "202020"});
        TapCell({0, 1});
        for (float t = 0; !EndPanelShown(); t += kFrame) {
            ASSERT_LT(t, 5);
            game->Frame(kFrame);
        }
    }

    // Taps the first accepted cell, move after move, until the level ends.
    void PlayToTheEnd() {
        while (!EndPanelShown()) {
            const std::vector<CellPos> cells = AcceptedCells();
            ASSERT_FALSE(cells.empty());
            TapCell(cells.front());
            ASSERT_TRUE(SettleMove());
        }
    }

    bool EndPanelShown() const { return InGameUI::instance->endPanel->activeSelf(); }
    std::string EndPanelText() const { return InGameUI::instance->endPanelTxt->text; }

    // Rows of PawnColor digits, row 0 first; the pawns are rebuilt to show them.
    void SetBoard(const std::vector<std::string>& rows) {
        std::vector<std::vector<PawnState>> layout;
        for (const std::string& row : rows) {
            std::vector<PawnState>& cells = layout.emplace_back();
            for (const char digit : row) cells.push_back({(digit - '0') / 2, (digit - '0') % 2});
        }
        Board().ReloadBoardConfig(layout);
        game->Frame(kFrame);
    }

    // Taps that move: cells whose tap the rules accept, judged on a copy of the logical board.
    std::vector<CellPos> AcceptedCells() {
        std::vector<CellPos> cells;
        for (int r = 0; r < Board().nbRows; ++r) {
            for (int c = 0; c < Board().nbColumns; ++c) {
                BoardRules probe = Board();
                if (probe.Solve({r, c}) == MoveOutcome::Accepted) cells.push_back({r, c});
            }
        }
        return cells;
    }
};

}  // namespace game
