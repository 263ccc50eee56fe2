#include "game/autoplay.h"

#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/board/touch_tile.h"
#include "game/level/level_manager.h"
#include "game/menus/fade_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"
#include "game/scene/autoplay_values.h"

namespace game {
namespace {

engine::Vec2 Centre(const engine::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

}  // namespace

std::optional<engine::Vec2> ButtonOnScreen(engine::Scene& scene, ButtonRole role) {
    std::vector<engine::Button*> buttons;
    scene.root().GetComponentsInChildren(buttons, false);
    for (const ButtonFinder& finder : kButtonFinders) {
        if (finder.role != role) continue;
        for (const engine::Button* button : buttons) {
            if (!button->interactable || button->node().name != finder.nodeName) continue;
            if (const auto* rect = button->node().GetComponent<engine::RectTransform>()) return Centre(rect->DrawnRect());
        }
    }
    return std::nullopt;
}

void Autoplay::Feed(engine::Scene& scene) {
    if (scene.clock.time - lastTap_ < scene::kAutoplayPause) return;
    std::optional<engine::Vec2> tap;
    // The fade's overlay takes every tap; only a tip waits for one.
    if (const FadeManager* fade = FadeManager::instance; fade != nullptr && fade->canvasGO->activeSelf()) {
        if (fade->tipsOn) tap = ButtonOnScreen(scene, ButtonRole::DismissTip);
    } else {
        tap = BoardTap(scene);
        if (!tap) tap = ButtonTap(scene);
    }
    if (!tap) return;
    scene.input.Tap(*tap);
    lastTap_ = scene.clock.time;
    ++taps_;
}

// The board takes a tap: the policy picks a cell from the board and the counters, and the tap goes to where that
// cell's touch target shows.
std::optional<engine::Vec2> Autoplay::BoardTap(engine::Scene& scene) {
    const BoardManager* board = BoardManager::instance;
    const LevelManager* level = LevelManager::instance;
    if (board == nullptr || level == nullptr || board->boardTrans == nullptr) return std::nullopt;
    if (!board->actionEnabled || !level->gameRunning || level->nbMoves <= 0) return std::nullopt;
    const std::optional<CellPos> tap = level->tutoRunning ? board->forcedMoveTile : ChooseCell(*board, *level);
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!tap || camera == nullptr) return std::nullopt;
    std::vector<TouchTile*> tiles;
    board->boardTrans->GetComponentsInChildren(tiles, false);
    for (const TouchTile* tile : tiles) {
        if (tile->pos != *tap) continue;
        const engine::Vec3 at = camera->WorldToScreenPoint(tile->node().WorldPosition());
        return engine::Vec2{at.x, at.y};
    }
    return std::nullopt;
}

// The lesson's one cell is the only tap it takes; elsewhere the policy picks from the board and the counters.
std::optional<CellPos> Autoplay::ChooseCell(const BoardManager& board, const LevelManager& level) {
    // A bonus level has no goals of its own: the biggest blast is the best.
    const GoalsLeft goals = level.bonusLevel()
                                ? GoalsLeft{}
                                : GoalsLeft{level.goals, level.goalSubUnits, level.nbByGoal, level.data.nbByGoal};
    board_ = board.rules;
    board_.LabelGroups();
    const std::optional<MoveReach> reach = chooser_.Choose(policy_, board_, goals, choices_);
    if (!reach) return std::nullopt;
    return reach->tapped;
}

std::optional<engine::Vec2> Autoplay::ButtonTap(engine::Scene& scene) const {
    const PlayerData& profile = PlayDataSP::instance->data();
    // Panels over a screen first: what lies under them waits.
    if (auto rank = ButtonOnScreen(scene, ButtonRole::CloseNewRank)) return rank;
    if (auto reward = ButtonOnScreen(scene, ButtonRole::CloseReward)) return reward;
    // A panel of the tutorial, read: a tap anywhere goes on.
    if (auto read = ButtonOnScreen(scene, ButtonRole::ReadPanel)) return read;
    if (auto next = ButtonOnScreen(scene, ButtonRole::Next)) return next;
    if (auto more = ButtonOnScreen(scene, ButtonRole::Continue); more && profile.coins >= kContinuePrice) return more;
    if (auto giveUp = ButtonOnScreen(scene, ButtonRole::GiveUp)) return giveUp;
    if (profile.yellowStars >= kBonusLevelPrice) {
        if (auto bonus = ButtonOnScreen(scene, ButtonRole::Bonus)) return bonus;
    }
    if (profile.lives > 0 || profile.infiniteLifeOn) return ButtonOnScreen(scene, ButtonRole::Play);
    if (profile.coins < kLivesRefillPrice) return std::nullopt;  // the lives come back with the clock
    // Play without lives opens the refill panel, whose button buys them.
    if (auto refill = ButtonOnScreen(scene, ButtonRole::RefillLives)) return refill;
    return ButtonOnScreen(scene, ButtonRole::Play);
}

}  // namespace game
