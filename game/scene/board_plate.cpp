#include "game/scene/board_plate.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/menus/background_anim.h"
#include "game/scene/menu_values.h"
#include "game/scene/scene_values.h"

namespace game::scene {

void BoardPlate::LateUpdate(float) {
    const BoardManager* board = BoardManager::instance;
    const bool boardUp = board != nullptr && !board->pawnsTrans.empty();
    if (curtain != nullptr && curtain->activeSelf() != boardUp) curtain->SetActive(boardUp);
    if (quad != nullptr) quad->enabled = boardUp;  // the menus show no empty plate
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!boardUp || quad == nullptr || camera == nullptr) return;
    // The board's centre, wherever the screen's shape put it when it was laid out.
    const float centreY = board->origin.y - static_cast<float>(board->rules.nbRows - 1) * 0.5f;
    const float cameraZ = camera->node().localPosition.z;
    if (board->rules.nbColumns != shownColumns_ || centreY != shownY_ || cameraZ != shownCameraZ_) {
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
    PaintCurtain(*camera);
}

// The curtain takes the colours of the background it hides, row for row: the background's gradient where the
// camera's lines through the curtain's edges meet it, so no band shows whatever the level's colours.
void BoardPlate::PaintCurtain(const engine::Camera& camera) {
    const BackgroundAnim* background = BackgroundAnim::instance;
    if (curtain == nullptr || background == nullptr || !background->backgroundMat) return;
    auto* cover = curtain->GetComponent<engine::MeshRenderer>();
    if (cover == nullptr || cover->sharedMaterials.empty()) return;
    const engine::Vec3 eye = camera.node().localPosition;
    const float reach = (kBackgroundZ - eye.z) / (kCurtainZ - eye.z);
    const float backgroundTop = kBackgroundSize.y * 0.5f;
    const engine::Material& behind = *background->backgroundMat;
    const auto colourBehind = [&](float curtainY) {
        const float y = eye.y + (curtainY - eye.y) * reach;
        const float t = std::clamp((backgroundTop - y) / kBackgroundSize.y, 0.0f, 1.0f);
        return engine::Lerp(behind.GetColor("_Color1"), behind.GetColor("_Color2"), t);
    };
    engine::Material& material = *cover->sharedMaterials.front();
    material.SetColor("_Color1", colourBehind(curtain->localPosition.y + kCurtainSize.y * 0.5f));
    material.SetColor("_Color2", colourBehind(curtain->localPosition.y - kCurtainSize.y * 0.5f));
}

}  // namespace game::scene
