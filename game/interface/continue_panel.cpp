#include "game/interface/continue_panel.h"

#include <string>

#include "game/interface/message_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

constexpr float kNotEnoughCoinsHeight = 0;

}  // namespace

void ContinuePanel::Show() {
    SetText(*coinsTxt, Message::Number(PlayDataSP::instance->data().coins));
    const LevelManager& level = *LevelManager::instance;
    goalCounters.Show(level.goals, level.goalSubUnits, level.nbByGoal);
    Open();
}

// Too few coins leaves the panel as it is: the player may exit, or press again.
void ContinuePanel::ButtonContinueCoins() {
    if (!AcceptPress(*buttonContinueCoinsRect)) return;
    if (PlayDataSP::instance->data().coins < kContinuePrice) {
        MessageManager::instance->ShowMessage(Tr("Not enough coins!"), kNotEnoughCoinsHeight);
        return;
    }
    ActAfterDelay([this] { continueRequested.Raise(); });
}

}  // namespace game
