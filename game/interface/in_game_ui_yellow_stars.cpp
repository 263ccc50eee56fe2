#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/effects/particle_effect.h"
#include "game/board/ui_world_point.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/animation_manager.h"
#include "game/interface/final_panel.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/item_mover.h"
#include "game/level/level_manager.h"
#include "game/level/stats_manager.h"
#include "game/profile/desktop_settings.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// A chain's stars burst from the middle of the board, in front of the stones.
constexpr engine::Vec3 kChainStarStart{0, 0.6f, -0.5f};

// The win sequence's pauses: the last token's bump, the particles, the stars' flights, the counter's exit.
constexpr float kWinStartWait = 1.0f;
constexpr float kWinStarsWait = 1.0f;
constexpr float kWinNoStarsWait = 0.5f;
constexpr float kWinLandingWait = 1.0f;
constexpr float kWinCounterOutWait = 0.3f;

}  // namespace

void InGameUI::SpawnYellowStar() {
    SendYellowStar(kChainStarStart);
    StatsManager::instance->ChainFlip();
}

// The star belongs to the level's container: a level left before it lands drops it uncounted.
void InGameUI::SendYellowStar(engine::Vec3 from) {
    engine::Node& star = scene().Instantiate(itemYellowStar, *LevelManager::instance->inGameBin);
    star.GetComponent<ItemMover>()->Init(from, UiWorldPoint(*yellowStarCounterStarRect, itemZ),
                                         [this](int increment) { YellowStarAcquired(increment); }, 1);
}

void InGameUI::YellowStarAcquired(int increment) {
    LevelManager::instance->AddYellowStars(increment);
    HapticManager::instance->Soft();
    UpdateYellowStarCounter();
}

void InGameUI::UpdateYellowStarCounter() {
    SetText(*yellowStarCounterTxt, Message::Number(LevelManager::instance->newYellowStars));
    PlayBump(*yellowStarSymbolAnim, "bonusstar_bump");
}

// Every move left becomes a star flying from the moves counter, which counts down as they leave.
engine::Sequence InGameUI::WaitAndAnimateWin() {
    LevelManager& level = *LevelManager::instance;
    co_await engine::Wait(kWinStartWait);
    CelebrateWin();
    co_await engine::Wait(level.nbMoves >= 1 ? kWinStarsWait : kWinNoStarsWait);
    const engine::Vec3 start = UiWorldPoint(movesTxt->node(), itemZ);
    while (level.nbMoves > 0) {
        SendYellowStar(start);
        level.SpendMove();
        co_await engine::Wait(delayBetweenYellowStars);
    }
    co_await engine::Wait(kWinLandingWait);
    yellowStarCounterAnim->Play("yellowstarcounter_goout", 0, 0);
    co_await engine::Wait(kWinCounterOutWait);
    EndWin();
}

// The particles, felt and heard as they burst.
void InGameUI::CelebrateWin() {
    winCelebrated_ = true;
    BurstWinParticles();
}

// With less motion the burst plays unseen, felt and heard all the same.
void InGameUI::BurstWinParticles() {
    winParticles->GetComponent<engine::ParticleEffect>()->shown = !LessMotion();
    winParticles->SetActive(false);
    winParticles->SetActive(true);
    HapticManager::instance->Success();
}

void InGameUI::SkipWin() {
    if (!IsSequenceRunning(winSequence_)) return;
    StopSequence(winSequence_);
    if (!winCelebrated_) CelebrateWin();
    LevelManager& level = *LevelManager::instance;
    std::vector<ItemMover*> flying;
    level.inGameBin->GetComponentsInChildren(flying, true);
    for (ItemMover* star : flying) star->Land();
    const std::int32_t movesLeft = level.nbMoves;
    while (level.nbMoves > 0) level.SpendMove();
    if (movesLeft > 0) YellowStarAcquired(movesLeft);
    yellowStarCounterAnim->Play("yellowstarcounter_goout", 0, 1);
    EndWin();
    finalPanel->SkipCount();
}

void InGameUI::EndWin() {
    winSkipCatcher->SetActive(false);
    winCounted.Raise();
    ShowFinalPanel();
}

}  // namespace game
