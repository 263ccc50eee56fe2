/*
 * Redraws one goal's count with a pulse and a bump, and on request shows the message kept for that
 * goal's kind.
 */
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/animation_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/interface/message_manager.h"

namespace game {
namespace {

constexpr float kGoalInfoHeight = 650;

}  // namespace

void InGameUI::UpdateGoalCounter(int index) {
    const auto i = static_cast<std::size_t>(index);
    goalCounters.ShowLeft(i, LevelManager::instance->nbByGoal[i]);
    HapticManager::instance->Soft();
    PlayBump(*goalCounterAnim[i], "bonusstar_bump");
}

void InGameUI::GoalInfo(int index) {
    // The index is a slot in this level's goals; the goal found there, not the slot, picks the
    // message.
    const Goal goal = LevelManager::instance->goals[static_cast<std::size_t>(index)];
    MessageManager::instance->ShowMessage(goalInfo[static_cast<std::size_t>(goal)], kGoalInfoHeight);
}

}  // namespace game
