#include <string>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// From the rise's end to the yellow star counter coming in.
constexpr float kYellowStarCounterWait = 0.25f;
constexpr float kBonusPanelWait = 1;

}  // namespace

void InGameUI::UpdateMovesCounter() { SetText(*movesTxt, Message::Number(LevelManager::instance->nbMoves)); }

// The panel rises from low on the screen, bumping as it goes; only once it stands does the board take taps.
engine::Sequence InGameUI::AnimateLevelStart() {
    topPanelRect->anchoredPosition = {0, topPanelInitialY};
    topPanelRect->node().SetActive(true);
    if (PlayDataSP::instance->data().level >= topPanelLateBumpFromLevel) co_await engine::Wait(topPanelLateBumpWait);
    StartSequence(PanelBump());
    co_await engine::Wait(topPanelAnimInitialWait);
    co_await RiseTopPanel();
    co_await OpenLevel();
}

void InGameUI::ShowTopPanelFixed() {
    topPanelRect->anchoredPosition = {0, topPanelInitialY};
    topPanelRect->node().SetActive(true);
    StartSequence(PanelBump());
}

void InGameUI::TopPanelUp() { StartSequence(AnimatePanelUp()); }

engine::Sequence InGameUI::AnimatePanelUp() {
    co_await RiseTopPanel();
    LevelManager::instance->LeaveTutorial();
    co_await OpenLevel();
}

// The top panel stands: the level's controls come and the board takes taps.
engine::Sequence InGameUI::OpenLevel() {
    boostersGO->SetActive(true);
    flipGaugeGO->SetActive(PlayDataSP::instance->data().flipIndicatorOn);
    BoardManager::instance->EnableAction();
    co_await engine::Wait(kYellowStarCounterWait);
    UpdateYellowStarCounter();
    yellowStarCounterGO->SetActive(true);
    yellowStarCounterAnim->Play("yellowstarcounter_comein", 0, 0);
}

// A bonus level's panel comes in as a level's does, after a longer pause; its dots show once it stands.
engine::Sequence InGameUI::AnimateBonusLevelStart(std::size_t kind) {
    topPanelRect->anchoredPosition = {0, topPanelInitialY};
    topPanelRect->node().SetActive(true);
    co_await engine::Wait(kBonusPanelWait);
    StartSequence(PanelBump());
    co_await engine::Wait(topPanelAnimInitialWait);
    co_await RiseTopPanel();
    switch (LevelManager::instance->traits().bonusScore) {
        case BonusScore::None: break;
        case BonusScore::PawnsReached: UpdateDots1Shot(0); break;
        case BonusScore::MovesPlayed: UpdateDotsSurvival(); break;
    }
    bonusDots[kind]->SetActive(true);
    BoardManager::instance->EnableAction();
}

engine::Sequence InGameUI::RiseTopPanel() {
    for (float t = 0; t < topPanelAnimDuration; t += scene().clock.deltaTime) {
        const float progress = topPanelYAnimCurve.Evaluate(t / topPanelAnimDuration);
        topPanelRect->anchoredPosition.y = topPanelInitialY + (kTopPanelFinalY - topPanelInitialY) * progress;
        co_await engine::NextFrame();
    }
    topPanelRect->anchoredPosition.y = kTopPanelFinalY;
}

engine::Sequence InGameUI::PanelBump() {
    engine::Node& panel = topPanelRect->node();
    for (float t = 0; t < panelBumpDuration; t += scene().clock.deltaTime) {
        panel.localScale = {1, topPanelBumpAnimCurve.Evaluate(t / panelBumpDuration), 1};
        co_await engine::NextFrame();
    }
    panel.localScale = {1, 1, 1};
}

}  // namespace game
