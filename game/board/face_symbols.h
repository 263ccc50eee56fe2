#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/graphics/material.h"

namespace game {

// Puts a symbol on each face of a set of stones while the player has symbols on, and takes them off again: the marks
// ride on the faces' materials, so every stone of a material, and each face as it turns over, carries its own; stones
// drawn flat carry theirs as pictures over them.
class FaceSymbols : public engine::Component {
public:
    // A face's material and the mark it carries while symbols are on.
    struct MarkedFace {
        engine::MaterialRef material;
        std::shared_ptr<const engine::FaceMark> mark;
    };
    std::vector<MarkedFace> faces;
    std::vector<engine::Node*> pictures;  // flat stones' symbols

    void Start() override;

private:
    void Apply();

    engine::Subscription changed_;
};

}  // namespace game
