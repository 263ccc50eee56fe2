#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
class MeshRenderer;
}

namespace game::scene {

// While a board is up: the lighter plate behind the stones, and above it a curtain in the background's colours
// that new pawns drop from behind. Both follow the size and place of the board being played, and the camera.
class BoardPlate : public engine::Component {
public:
    engine::MeshRenderer* quad = nullptr;
    engine::Node* curtain = nullptr;
    float margin = 0;  // in cells, around the board

    void LateUpdate(float dt) override;

private:
    void PaintCurtain(const engine::Camera& camera);

    int shownColumns_ = 0;
    float shownY_ = 0;
    float shownCameraZ_ = 0;
};

}  // namespace game::scene
