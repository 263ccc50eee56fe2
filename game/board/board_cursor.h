#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/shared/board_types.h"

namespace game {

// The keys' way onto the board: the arrows move a mark over its cells, and Enter or Space taps the cell under it as
// a touch there would (what lies over the cell on the screen takes it first, as it would a touch). The mark shows
// from the first arrow on and stops at the board's edges; it goes at the next use of the pointer, and while a button
// holds the keys' focus. Each board starts it on its middle cell; while the lesson prescribes its moves it goes to
// each prescribed cell.
class BoardCursor : public engine::Component {
public:
    engine::Template markTemplate;  // set in the scene: the mark, one cell wide
    float markZ = 0;                // in front of the stones and the lesson's mask

    void Update(float dt) override;
    void LateUpdate(float dt) override;

    bool shown() const { return shown_; }
    CellPos cell() const { return cell_; }

private:
    bool Follow();
    void Steer();
    void TapUnder();
    void Place();

    engine::Node* mark_ = nullptr;
    const engine::Node* board_ = nullptr;  // the board the cell belongs to
    CellPos cell_;
    CellPos prescribed_{-1, -1};
    bool shown_ = false;
};

}  // namespace game
