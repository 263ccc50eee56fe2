#pragma once

#include "engine/core/component.h"
#include "game/shared/board_types.h"

namespace game {

// On each touch target: the cell it stands for.
class TouchTile : public engine::Component {
public:
    CellPos pos;
};

}  // namespace game
