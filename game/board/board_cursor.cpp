/*
 * Gives the keyboard a cell to stand on and passes its taps to the board. Each frame first ties
 * the cell to the current board, then lets arrow presses move it, then turns Enter or Space into a
 * tap; the mark is placed in the later pass of the frame. Both passes begin with the tie step,
 * which makes the mark on first use and reports whether a board exists, so the other steps use the
 * board instance without a test of their own.
 */
#include "game/board/board_cursor.h"

#include <algorithm>

#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_events.h"
#include "engine/world/camera.h"
#include "game/board/board_cover.h"
#include "game/board/board_manager.h"
#include "game/level/level_manager.h"

namespace game {
namespace {

struct ArrowStep {
    engine::Key key;
    CellPos step;  // rows down, columns right
};
constexpr ArrowStep kArrows[] = {
    {engine::Key::Left, {0, -1}}, {engine::Key::Right, {0, 1}}, {engine::Key::Up, {-1, 0}}, {engine::Key::Down, {1, 0}}};

// A cell's x is its row and counts downwards, hence the minus sign: with the origin at (-2, 2),
// row 1 and column 3 lie at (1, 1).
engine::Vec3 CellPoint(const BoardManager& board, CellPos cell) {
    return board.origin + engine::Vec3{static_cast<float>(cell.y), static_cast<float>(-cell.x), 0};
}

}  // namespace

void BoardCursor::Update(float) {
    if (!Follow()) return;
    Steer();
    if (shown_) TapUnder();
}

// A lesson's step sets its cell as the frame's sequences run: the mark goes there in the same frame.
void BoardCursor::LateUpdate(float) {
    if (Follow()) Place();
}

// The board's cell to stand on; false, with the mark hidden, while no board is there.
bool BoardCursor::Follow() {
    if (mark_ == nullptr) mark_ = &scene().Instantiate(markTemplate, node());
    const BoardManager* board = BoardManager::instance;
    if (board == nullptr || board->pawnsTrans.empty()) {
        mark_->SetActive(false);
        return false;
    }
    // ClearBoard makes a new root node for each board, so a changed pointer tells that the cell
    // belongs to an old one.
    if (board->boardTrans != board_) {
        board_ = board->boardTrans;
        cell_ = {board->rules.nbRows / 2, board->rules.nbColumns / 2};
        // No cell has this value, so the lesson's first cell counts as new even if it equals the
        // last one of the board before.
        prescribed_ = {-1, -1};
    }
    if (LevelManager::instance->tutoRunning && board->forcedMoveTile != prescribed_) {
        cell_ = prescribed_ = board->forcedMoveTile;
    }
    return true;
}

void BoardCursor::Steer() {
    engine::Scene& s = scene();
    if (s.input.pointerUsed) shown_ = false;
    engine::KeyboardFocus* focus = s.FindSystem<engine::KeyboardFocus>();
    for (const ArrowStep& arrow : kArrows) {
        // Presses are counted, not just noticed: three presses of Right in one frame on a hidden
        // mark show it and then move it two columns.
        for (int i = s.input.KeyPresses(arrow.key); i > 0; --i) {
            // The first arrow only shows where the mark stands.
            if (shown_) {
                const BoardRules& rules = BoardManager::instance->rules;
                cell_ = {std::clamp(cell_.x + arrow.step.x, 0, rules.nbRows - 1),
                         std::clamp(cell_.y + arrow.step.y, 0, rules.nbColumns - 1)};
            }
            shown_ = true;
            // Without this, a button that still held the focus would hide the mark again in the
            // check after the loop.
            if (focus != nullptr) focus->Clear();
        }
    }
    if (focus != nullptr && focus->focused() != nullptr) shown_ = false;
}

void BoardCursor::TapUnder() {
    engine::Scene& s = scene();
    if (!s.input.GetKeyDown(engine::Key::Enter) && !s.input.GetKeyDown(engine::Key::Space)) return;
    BoardManager& board = *BoardManager::instance;
    const engine::Camera* camera = engine::Camera::Main(s);
    if (camera == nullptr) return;
    const engine::Vec3 at = camera->WorldToScreenPoint(CellPoint(board, cell_));
    if (engine::UiAt(s, {at.x, at.y}).taken) return;
    // The board applies its own gate here, so a key pressed while a move plays is dropped, not
    // stored.
    board.TakeTap(cell_);
}

void BoardCursor::Place() {
    mark_->SetActive(shown_);
    if (!shown_) return;
    const Cover cover = InFrontOf(scene(), CellPoint(*BoardManager::instance, cell_), markZ);
    mark_->localPosition = cover.position;
    mark_->localScale = {cover.scale, cover.scale, 1};
}

}  // namespace game
