#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/graphics/material.h"
#include "game/board/color_scheme.h"

namespace game {

// Puts a symbol on each face of the board's stones while the player has symbols on, and takes them off again: the
// marks ride on the four face materials, so every stone, and each face as it turns over, carries its own.
class FaceSymbols : public engine::Component {
public:
    ColorScheme* colorScheme = nullptr;
    std::array<std::shared_ptr<const engine::FaceMark>, 4> marks;  // by PawnColor

    void Start() override;

private:
    void Apply();

    engine::Subscription changed_;
};

}  // namespace game
