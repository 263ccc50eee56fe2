#include <string>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/interface/message_manager.h"

namespace game {
namespace {

constexpr float kGoalInfoHeight = 650;

bool IsGroupGoal(Goal goal) { return goal >= Goal::GroupBlack; }

}  // namespace

void InGameUI::SetGoalCounters() {
    const LevelManager& level = *LevelManager::instance;
    const std::size_t shown = level.traits().goalTokens ? level.goals.size() : 0;
    for (std::size_t i = 0; i < goalCounterTrans.size(); ++i) {
        goalCounterTrans[i]->SetActive(i < shown);
        if (i >= shown) continue;
        const TintedPicture& look = goalSprite[static_cast<std::size_t>(level.goals[i])];
        goalCounterImg[i]->sprite = look.picture;
        goalCounterImg[i]->color = look.color;
        goalCounterTxt[i]->text = std::to_string(level.nbByGoal[i]);
        goalCounterTxt[i]->node().SetActive(true);
        goalCounterTick[i]->SetActive(false);
        const bool group = IsGroupGoal(level.goals[i]);
        goalCounterSubUnits[i]->SetActive(group);
        if (group) goalCounterSubUnitsTxt[i]->text = std::to_string(level.goalSubUnits[i]);
    }
}

void InGameUI::UpdateGoalCounter(int index) {
    const auto i = static_cast<std::size_t>(index);
    const std::int32_t left = LevelManager::instance->nbByGoal[i];
    if (left <= 0) {
        goalCounterTxt[i]->node().SetActive(false);
        goalCounterTick[i]->SetActive(true);
    } else {
        goalCounterTxt[i]->text = std::to_string(left);
    }
    goalCounterAnim[i]->Play("bonusstar_bump", 0, 0);
}

void InGameUI::GoalInfo(int index) {
    const Goal goal = LevelManager::instance->goals[static_cast<std::size_t>(index)];
    MessageManager::instance->ShowMessage(goalInfo[static_cast<std::size_t>(goal)], kGoalInfoHeight);
}

}  // namespace game
