#include "game/scene/board_plate.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/menus/background_anim.h"
#include "game/scene/scene_values.h"

namespace game::scene {

void BoardPlate::LateUpdate(float) {
    const BoardManager* board = BoardManager::instance;
    const bool boardUp = board != nullptr && !board->pawnsTrans.empty();
    if (curtain != nullptr && curtain->activeSelf() != boardUp) curtain->SetActive(boardUp);
    // The curtain wears the level's background, a bonus level's as a standard one's.
    const BackgroundAnim* background = BackgroundAnim::instance;
    if (boardUp && curtain != nullptr && background != nullptr && background->backgroundMat) {
        curtain->GetComponent<engine::MeshRenderer>()->sharedMaterials.front()->SetColor(
            "_Color", background->backgroundMat->GetColor("_Color1"));
    }
    if (quad != nullptr) quad->enabled = boardUp;  // the menus show no empty plate
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!boardUp || quad == nullptr || camera == nullptr) return;
    // The board's centre, wherever the screen's shape put it when it was laid out.
    const float centreY = board->origin.y - static_cast<float>(board->rules.nbRows - 1) * 0.5f;
    const float cameraZ = camera->node().localPosition.z;
    if (board->rules.nbColumns == shownColumns_ && centreY == shownY_ && cameraZ == shownCameraZ_) return;
    shownColumns_ = board->rules.nbColumns;
    shownY_ = centreY;
    shownCameraZ_ = cameraZ;
    const float side = static_cast<float>(shownColumns_) + 2 * margin;
    quad->size = {side, side, 1};
    node().localPosition.y = centreY;
    if (curtain == nullptr) return;
    // Its lower edge lies on the camera's line to the plate's upper edge, so the plate shows whole.
    const float plateTop = centreY + side * 0.5f;
    const float scale = (kCurtainZ - cameraZ) / (kPlaneZ - cameraZ);
    curtain->localPosition = {0, plateTop * scale + kCurtainSize.y * 0.5f, kCurtainZ};
}

}  // namespace game::scene
