#pragma once

#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
}

namespace game::scene {

// The lighter plate behind the stones. It follows the size of the board being played, so a small bonus board
// does not sit in a wide empty frame; between levels it keeps the last size.
class BoardPlate : public engine::Component {
public:
    engine::MeshRenderer* quad = nullptr;
    float margin = 0;  // in cells, around the board

    void LateUpdate(float dt) override;

private:
    int shownColumns_ = 0;
};

}  // namespace game::scene
