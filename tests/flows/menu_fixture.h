#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/flow/ui_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/home_menu.h"
#include "game/menus/letters_anim.h"
#include "game/menus/life_counter.h"
#include "game/menus/main_ui.h"
#include "game/menus/refill_lives_panel.h"
#include "game/menus/settings_panel.h"
#include "tests/flows/board_fixture.h"

namespace game {

// The main menu, driven by taps on its buttons.
class MenuTest : public BoardFlowTest {
protected:
    MainUI& Menu() { return *MainUI::instance; }
    HomeMenu& Home() { return *HomeMenu::instance; }

    void TapTab(ScreenIndex tab) { TapOn(*Menu().buttonsAnim[static_cast<std::size_t>(tab)]->node().parent()); }
    void TapLivesCounter() { TapOn(*LifeCounter::instance->heartImg->node().parent()); }
    void TapBuy() { TapOn(*RefillLivesPanel::instance->buttonRect); }

    // The home tab's title and its shower play once it has opened, then everything stands still.
    void AwaitStillHome() {
        Advance(1);
        for (float t = 0; LettersAnim::instance->playing() != 0 || !game->Frame(kFrame).Idle(); t += kFrame) {
            ASSERT_LT(t, 120) << "the home tab never came to rest";
            game->Frame(kFrame);
        }
    }

    bool OnMainMenu() const { return UIManager::instance->mainUI->activeSelf() && !InLevel(); }
    bool RefillPanelShown() const { return RefillLivesPanel::instance->panelGO->activeInHierarchy(); }
    std::string Timer() const { return LifeCounter::instance->timerTxt->text; }
    std::string Lives() const {
        const engine::Text& number = *LifeCounter::instance->lifeNumberTxt;
        return number.node().activeSelf() ? number.text : std::string();
    }

    // Wins the level now being played with one tap and leaves the end panel for `destination`.
    void WinAndGo(ScreenIndex destination, int yellowStarsWon) {
        SetOneTapGoal();
        PressPlay();
        WinWithATap();
        LevelManager::instance->newYellowStars = yellowStarsWon;
        // The ranks button shows only with a new reward within reach; its operation stands in for it otherwise.
        AwaitWayOn();
        FinalPanel& panel = *InGameUI::instance->finalPanel;
        if (destination == ScreenIndex::Ranks && !panel.goToRankingButton->activeSelf()) {
            panel.GoToRanking();
            Advance(0.2f);
            return;
        }
        TakeWayOn(destination);
    }
};

}  // namespace game
