#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "game/shared/phrase.h"
#include "engine/core/single_instance.h"
#include "game/shared/level_types.h"

namespace engine {
class Animator;
}

namespace game {

inline constexpr std::size_t kTabCount = 3;

// The frame of the main menu: three tabs chosen by the bottom buttons, their locks and warning markers, the title
// and yellow-star counter of the home tab, the settings and refill-lives panels, and the container of the menu's
// flying items.
class MainUI : public engine::SingleInstance<MainUI> {
public:
    engine::Node* titleGO = nullptr;
    engine::Node* yellowStarCounter = nullptr;
    std::array<engine::Node*, kTabCount> menusGO{};
    std::array<engine::Node*, kTabCount> bottomButtonWarning{};
    std::array<engine::Animator*, kTabCount> buttonsAnim{};
    std::array<engine::Node*, kTabCount> buttonsTextGO{};
    std::array<engine::Node*, kTabCount> lockSymbol{};
    // Filled by the scene once every panel exists; an empty warning check answers no.
    std::array<std::function<void()>, kTabCount> initSubMenus{};
    std::array<std::function<bool()>, kTabCount> checkForWarning{};
    std::array<Message, kTabCount> lockedMenuMessage{};
    float lockedMenuMessageAbove = 0;  // the message's centre over the bottom edge, on a screen of any height
    engine::Node* moreLivesPanel = nullptr;
    engine::Node* settingsPanel = nullptr;
    engine::Node* binParent = nullptr;  // where "MainBin" is made

    int tab = -1;  // -1: none, so the next selection runs in full
    std::array<bool, kTabCount> lockedMenu{};
    engine::Node* mainBin = nullptr;

    void Awake() override { RegisterInstance(); }

    void SetMainMenu(ScreenIndex tabIndex);
    void BottomButton(int tabIndex);
    void ExitMainMenu();
    void ResetBin();
    void ShowMoreLivesPanel();
    void SettingsButton();

private:
    void SetSubMenu(int tabIndex, bool animateBottomButton);
    void CheckBottomButtonsWarning();
    void SetBottomButtons(bool animate);
};

}  // namespace game
