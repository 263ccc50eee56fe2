/*
 * Each frame asks which cell a click would play and, only when the answer differs from the last,
 * rebuilds the lit cells and lays glow nodes over them. The tapped cell leads the list, and its
 * place there decides its colour. Glows are made on demand and kept for later groups.
 */
#include "game/board/pointer_preview.h"

#include "engine/core/node.h"
#include "engine/graphics/graphic.h"
#include "engine/physics/raycast.h"
#include "engine/world/camera.h"
#include "game/board/board_cursor.h"
#include "game/board/board_manager.h"
#include "game/board/touch_tile.h"
#include "game/level/level_manager.h"
#include "game/profile/desktop_settings.h"

namespace game {
namespace {

constexpr float kRayLength = 100;

}  // namespace

void PointerPreview::Update(float) {
    const std::optional<CellPos> cell = PointedCell();
    if (cell != shown_) Light(cell);
}

// The cell a click would play now, as the board would take it.
std::optional<CellPos> PointerPreview::PointedCell() const {
    engine::Scene& s = scene();
    const std::optional<engine::Vec2> hover = s.input.HoverBehindUi();
    const bool keyed = cursor != nullptr && cursor->shown();
    const BoardManager* board = BoardManager::instance;
    const LevelManager& level = *LevelManager::instance;
    // These conditions bind the keys' cursor as well as the mouse; failing one gives no cell,
    // which puts out any light still showing.
    if ((!hover && !keyed) || board == nullptr || !DesktopSettings::instance->pointerPreviewOn() ||
        !board->TakesTaps() || level.tutoRunning || level.boosterActivated != kNoBooster) {
        return std::nullopt;
    }
    if (keyed) return cursor->cell();
    const engine::Camera* camera = engine::Camera::Main(s);
    engine::RaycastHit hit{};
    if (camera == nullptr || !engine::Raycast(s, camera->ScreenPointToRay(*hover), hit, kRayLength, board->touchTileLayer)) {
        return std::nullopt;
    }
    const TouchTile* tile = hit.node->GetComponent<TouchTile>();
    return tile != nullptr ? std::optional<CellPos>(tile->pos) : std::nullopt;
}

void PointerPreview::Light(std::optional<CellPos> cell) {
    shown_ = cell;
    lit_.clear();
    if (cell) {
        BoardManager& board = *BoardManager::instance;
        const MoveGroup first = board.rules.FirstGroupOf(*cell);
        lit_.push_back(*cell);
        if (board.rules.Blasts(first)) {
            for (const CellPos member : first.bulkTiles) {
                // The tapped cell already sits at index 0, so skipping it here keeps it from
                // getting a second glow in the group's colour.
                if (member != *cell) lit_.push_back(member);
            }
        }
    }
    while (glows_.size() < lit_.size()) glows_.push_back(&scene().Instantiate(glowTemplate, node()));
    for (std::size_t i = 0; i < glows_.size(); ++i) {
        engine::Node& glow = *glows_[i];
        glow.SetActive(i < lit_.size());
        // With no cell lit, every glow stops here, so the board instance below is read only when
        // there is a cell to place.
        if (i >= lit_.size()) continue;
        const engine::Vec3 origin = BoardManager::instance->origin;
        // x is the row, counted downward, and y the column: cell (2, 3) lands at origin.x + 3,
        // origin.y - 2.
        glow.localPosition = {origin.x + static_cast<float>(lit_[i].y), origin.y - static_cast<float>(lit_[i].x), glowZ};
        glow.GetComponent<engine::Graphic>()->color = i == 0 ? stoneColor : groupColor;
    }
}

}  // namespace game
