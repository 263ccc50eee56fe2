#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/animation_manager.h"
#include "game/interface/message_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// Over the board's lowest row, from the screen's centre: the board and the flip gauge keep their places about the
// centre on every screen, and the message stands clear of the gauge and of the comment under it.
constexpr float kBoosterMessageHeight = -330;

// A file may hold shorter arrays: a booster it lacks is locked and has no stock.
bool Locked(const PlayerData& profile, std::size_t i) {
    return i >= profile.boostersLocked->size() || (*profile.boostersLocked)[i];
}

std::int32_t Stock(const PlayerData& profile, std::size_t i) {
    return i < profile.boosters->size() ? (*profile.boosters)[i] : 0;
}

}  // namespace

void InGameUI::SetBoosters() {
    const PlayerData& profile = PlayDataSP::instance->data();
    const std::int32_t selected = LevelManager::instance->boosterActivated;
    // A selected booster's instruction stands where the comment shows.
    if (selected != kNoBooster) commentGO->SetActive(false);
    for (std::size_t i = 0; i < kBoosters; ++i) {
        const bool locked = Locked(profile, i);
        const bool glows = !locked && selected == static_cast<std::int32_t>(i);
        boostersLocked[i]->SetActive(locked);
        boostersUnlocked[i]->SetActive(!locked);
        // The instruction stands over the board, outside the button, so a locked booster hides it too.
        boostersInstruction[i]->SetActive(glows);
        if (locked) continue;
        SetText(*boostersCounterTxt[i], Message::Number(Stock(profile, i)));
        boostersBrillance[i]->SetActive(glows);
    }
}

// No selection while a move resolves, before the level's start or after its end.
void InGameUI::BoosterButton(int index) {
    LevelManager& level = *LevelManager::instance;
    BoardManager& board = *BoardManager::instance;
    if (!board.isActionEnabled() || !level.gameRunning) return;
    HapticManager::instance->Light();
    AnimationManager::instance->ButtonBump(*boostersUnlocked[static_cast<std::size_t>(index)]);
    if (level.boosterActivated == index) {
        level.DeselectBoosters();
        board.BoosterSelectionModeOff();
        return;
    }
    const bool wasSelecting = level.boosterActivated != kNoBooster;
    if (wasSelecting) level.DeselectBoosters();
    if (Stock(PlayDataSP::instance->data(), static_cast<std::size_t>(index)) < 1) {
        MessageManager::instance->ShowMessage(Tr("Out of boosters!"), kBoosterMessageHeight);
        if (wasSelecting) board.BoosterSelectionModeOff();
    } else {
        level.SelectBooster(static_cast<BoosterIndex>(index));
        // Switching from one booster to another keeps the pawns swaying as they were.
        if (!wasSelecting) board.BoosterSelectionModeOn();
    }
    SetBoosters();
}

void InGameUI::BoosterLockedButton() {
    HapticManager::instance->Light();
    MessageManager::instance->ShowMessage(Tr("Play more to unlock!"), kBoosterMessageHeight);
}

}  // namespace game
