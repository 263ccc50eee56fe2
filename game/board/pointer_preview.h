#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "game/shared/board_types.h"

namespace game {

// With a mouse, the stone under the resting pointer and the group a click there would turn light up softly before
// the click, as puzzle games preview a group: only while the board would take that click, never on touch, never
// while the lesson prescribes its moves, never with a booster waiting for its stone, and not once switched off. A
// refused tap lights its stone alone. The light changes only when the pointer comes to another stone or the board
// opens again, so a pointer at rest costs nothing. While the keys' cursor shows, it lights the cursor's cell instead.
class BoardCursor;

class PointerPreview : public engine::Component {
public:
    // Set in the scene: one soft light, made as many times as a group needs, in front of the stones.
    engine::Template glowTemplate;
    engine::Color stoneColor;  // the stone under the pointer
    engine::Color groupColor;  // the rest of the group it would turn
    float glowZ = 0;
    const BoardCursor* cursor = nullptr;  // the keys' cursor, whose cell goes before the mouse's while it shows

    void Update(float dt) override;

    // The cell lit under the pointer, if any.
    std::optional<CellPos> shownCell() const { return shown_; }
    // The cells lit, the pointer's first.
    const std::vector<CellPos>& litCells() const { return lit_; }

private:
    std::optional<CellPos> PointedCell() const;
    void Light(std::optional<CellPos> cell);

    std::vector<engine::Node*> glows_;
    std::vector<CellPos> lit_;
    std::optional<CellPos> shown_;
};

}  // namespace game
