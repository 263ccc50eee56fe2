#include <cstdio>

#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/level/level_manager.h"

namespace game {
void BoardManager::UpdateBoard(const MoveResult& move) {
    ShowRefills(rules.UpdateBoardState(move.group.bulkTiles, scene().random, LevelManager::instance->tutoRunning));
}

void BoardManager::UpdateBoardSurvival(const MoveResult& move) {
    if (LevelManager::instance->nbMoves > kSurvivalWorkingRefillAbove) {
        UpdateWorkingBoard(move);
    } else {
        UpdateBoard(move);
    }
}

// The attempts run on the states alone; the pawns show the one that stayed, all within this frame.
void BoardManager::UpdateWorkingBoard(const MoveResult& move) {
    ShowRefills(
        rules.UpdateWorkingBoardState(move.group.bulkTiles, scene().random, LevelManager::instance->tutoRunning));
}

// The blasted nodes of each column come back as its new pawns, stacked above the board from the lowest up; gravity
// brings them and the survivors down to their cells.
void BoardManager::ShowRefills(const std::vector<ColumnRefill>& refills) {
    newlyAssignedPawnTrans.clear();
    for (const ColumnRefill& refill : refills) {
        const int column = refill.column;
        const auto cu = static_cast<std::size_t>(column);
        std::vector<engine::Node*> nodes(static_cast<std::size_t>(rules.nbRows), nullptr);
        for (std::size_t row = 0; row < nodes.size(); ++row) {
            const std::int32_t source = refill.sourceRow[row];
            if (source >= 0) nodes[row] = pawnsTrans[static_cast<std::size_t>(source)][cu];
        }
        for (std::size_t row = nodes.size(); row-- > 0;) {
            if (refill.sourceRow[row] >= 0) continue;
            engine::Node* pawn = GetFreePawnTransInColumn(column);
            if (pawn == nullptr) continue;
            const float height = spawnYOffset + static_cast<float>(refill.spawnHeight[row]);
            pawn->localPosition = origin + engine::Vec3{static_cast<float>(column), height, 0};
            pawn->SetActive(true);
            SetPawnLook(*pawn, rules.boardState[row][cu]);
            // A blasted pawn left the board mid-shake; it comes back at rest.
            pawn->GetComponent<Pawn>()->StopShaking();
            nodes[row] = pawn;
            newlyAssignedPawnTrans.push_back(pawn);
        }
        for (std::size_t row = 0; row < nodes.size(); ++row) pawnsTrans[row][cu] = nodes[row];
    }
}

engine::Node* BoardManager::GetFreePawnTransInColumn(int column) {
    for (auto& row : pawnsTrans) {
        engine::Node* pawn = row[static_cast<std::size_t>(column)];
        if (!pawn->activeSelf()) return pawn;
    }
    std::fputs("No Inactive Pawn Available In Column!\n", stderr);
    return nullptr;
}

}  // namespace game
