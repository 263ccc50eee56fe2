#include "game/scene/board_plate.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/board/board_manager.h"
#include "game/scene/scene_values.h"

namespace game::scene {

void BoardPlate::LateUpdate(float) {
    const BoardManager* board = BoardManager::instance;
    const bool boardUp = board != nullptr && !board->pawnsTrans.empty();
    if (curtain != nullptr && curtain->activeSelf() != boardUp) curtain->SetActive(boardUp);
    if (!boardUp || quad == nullptr || board->rules.nbColumns == shownColumns_) return;
    shownColumns_ = board->rules.nbColumns;
    const float side = static_cast<float>(shownColumns_) + 2 * margin;
    quad->size = {side, side, 1};
    if (curtain == nullptr) return;
    // Its lower edge lies on the camera's line to the plate's upper edge, so the plate shows whole.
    const float plateTop = node().localPosition.y + side * 0.5f;
    const float scale = (kCurtainZ - kCameraPosition.z) / (kPlaneZ - kCameraPosition.z);
    curtain->localPosition = {0, plateTop * scale + kCurtainSize.y * 0.5f, kCurtainZ};
}

}  // namespace game::scene
