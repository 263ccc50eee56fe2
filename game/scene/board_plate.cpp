#include "game/scene/board_plate.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/board/board_manager.h"

namespace game::scene {

void BoardPlate::LateUpdate(float) {
    const BoardManager* board = BoardManager::instance;
    if (board == nullptr || quad == nullptr || board->pawnsTrans.empty() || board->nbColumns == shownColumns_) return;
    shownColumns_ = board->nbColumns;
    const float side = static_cast<float>(shownColumns_) + 2 * margin;
    quad->size = {side, side, 1};
}

}  // namespace game::scene
