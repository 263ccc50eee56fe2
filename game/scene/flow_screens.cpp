#include "game/scene/flow_screens.h"

#include <string>

#include "engine/ui/image.h"
#include "game/flow/master.h"
#include "game/interface/animation_manager.h"
#include "game/interface/message_manager.h"
#include "game/flow/ui_manager.h"
#include "game/menus/main_ui.h"
#include "game/scene/animation_states.h"
#include "game/scene/in_game_screen.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

engine::Node& BuildMainMenu(engine::Node& canvas, MainUI& menu) {
    engine::Node& root = CreateFullScreenRoot(canvas, "MainUI");
    const engine::Vec2 line{1000, 90};
    menu.levelText = &CreateLabel(root, "Level", kTop, {0, kHomeLevelY}, line, kHeadingFontSize);
    menu.levelText->bold = true;
    menu.countersTxt = &CreateLabel(root, "Counters", kTop, {0, kHomeCountersY}, {1000, 160}, kScreenFontSize);
    CreateButton(root, "PlayButton", kBottom, {0, kHomePlayY}, kButtonSize, "Play").button.Bind(menu, &MainUI::PlayButton);
    CreateButton(root, "BonusButton", kBottom, {0, kHomeBonusY}, kButtonSize, "Bonus level")
        .button.Bind(menu, &MainUI::BonusButton);
    CreateButton(root, "RefillButton", kBottom, {0, kHomeRefillY}, kButtonSize, "Refill lives")
        .button.Bind(menu, &MainUI::RefillLivesButton);
    return root;
}

void BuildMessageLine(engine::Node& canvas, MessageManager& messages) {
    engine::Node& box = CreateUiChild(canvas, "MessageBox", kCentre, {0, 0}, kMessageBoxSize);
    auto& plate = box.AddComponent<engine::Image>();
    plate.sprite = "rounded";
    plate.color = kMessageBoxColor;
    messages.parentRect = box.GetComponent<engine::RectTransform>();
    messages.messageTxt = &CreateLabel(box, "Text", kCentre, {0, 0}, kMessageBoxSize, kMessageFontSize);
    messages.messageDuration = kMessageDuration;
}

}  // namespace

void BuildFlow(engine::Node& managers, engine::Node& canvas, engine::Node& title) {
    auto& messages = managers.AddComponent<MessageManager>();
    auto& bumps = managers.AddComponent<AnimationManager>();
    bumps.buttonBumpCurve = ButtonBumpCurve();
    bumps.buttonBumpDuration = kButtonBumpDuration;
    bumps.elementBumpCurve = ElementBumpCurve();
    bumps.elementBumpDuration = kElementBumpDuration;
    auto& inGame = managers.AddComponent<InGameUI>();
    auto& menu = managers.AddComponent<MainUI>();
    menu.titleGO = &title;
    auto& screens = managers.AddComponent<UIManager>();
    screens.mainUI = &BuildMainMenu(canvas, menu);
    screens.inGameUI = &BuildInGame(canvas, inGame);
    screens.inGameUI->SetActive(false);
    BuildMessageLine(canvas, messages);
    managers.AddComponent<Master>();
}

}  // namespace game::scene
