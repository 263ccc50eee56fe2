#include "game/scene/flow_screens.h"

#include <string>

#include "engine/ui/image.h"
#include "game/level/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/level/master.h"
#include "game/level/message_manager.h"
#include "game/level/ui_manager.h"
#include "game/menus/main_ui.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kBottom{0.5f, 0};

engine::Node& CreateFullScreenRoot(engine::Node& canvas, const char* name) {
    engine::Node& root = canvas.CreateChild(name);
    auto& rect = AddRect(root, {0, 0}, {0, 0}, {0, 0});
    rect.anchorMax = {1, 1};
    return root;
}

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

void BuildEndPanel(engine::Node& root, InGameUI& ui) {
    engine::Node& panel = CreateUiChild(root, "EndPanel", kCentre, {0, 0}, kEndPanelSize);
    auto& plate = panel.AddComponent<engine::Image>();
    plate.sprite = "rounded";
    plate.color = kPanelColor;
    ui.endPanel = &panel;
    ui.endPanelTxt = &CreateLabel(panel, "Text", kTop, {0, -120}, {800, 100}, kHeadingFontSize);
    ui.endPanelTxt->bold = true;
    for (std::size_t i = 0; i < ui.endPanelButtons.size(); ++i) {
        const float y = 260 - 180 * static_cast<float>(i);
        LabelledButton made = CreateButton(panel, "Choice" + std::to_string(i), kBottom, {0, y - 100}, kButtonSize, "");
        ui.endPanelButtons[i] = &made.button;
        ui.endPanelButtonTxt[i] = &made.label;
    }
    panel.SetActive(false);
}

engine::Node& BuildInGame(engine::Node& canvas, InGameUI& ui) {
    engine::Node& root = CreateFullScreenRoot(canvas, "InGameUI");
    const engine::Vec2 line{1000, 80};
    ui.levelTxt = &CreateLabel(root, "Level", kTop, {0, kLevelTitleY}, line, kHeadingFontSize);
    ui.levelTxt->bold = true;
    ui.movesTxt = &CreateLabel(root, "Moves", kTop, {0, kMovesY}, line, kScreenFontSize);
    for (std::size_t i = 0; i < ui.goalCounterTrans.size(); ++i) {
        const float y = kFirstGoalY - kGoalSpacing * static_cast<float>(i);
        engine::Text& goal = CreateLabel(root, "Goal" + std::to_string(i), kTop, {0, y}, line, kSmallFontSize);
        ui.goalCounterTrans[i] = &goal.node();
        ui.goalCounterTxt[i] = &goal;
    }
    ui.boostersTxt = &CreateLabel(root, "Boosters", kBottom, {0, kBoostersY}, line, kSmallFontSize);
    engine::Node* controls[3] = {};
    const char* labels[3] = {"Win", "No moves", "Exit"};
    void (InGameUI::*operations[3])() = {&InGameUI::FinishButton, &InGameUI::OutOfMovesButton, &InGameUI::ExitButton};
    for (int i = 0; i < 3; ++i) {
        const float x = kControlsSpacing * static_cast<float>(i - 1);
        LabelledButton made =
            CreateButton(root, std::string(labels[i]) + "Button", kBottom, {x, kControlsY}, kSmallButtonSize, labels[i]);
        made.button.Bind(ui, operations[i]);
        made.label.fontSize = kSmallFontSize;
        controls[i] = &made.button.node();
    }
    ui.outOfMovesButtonGO = controls[1];
    ui.exitButtonGO = controls[2];
    BuildEndPanel(root, ui);
    return root;
}

void BuildMessageLine(engine::Node& canvas, MessageManager& messages) {
    engine::Node& box = CreateUiChild(canvas, "MessageBox", kCentre, {0, 0}, kMessageBoxSize);
    auto& plate = box.AddComponent<engine::Image>();
    plate.sprite = "rounded";
    plate.color = kMessageBoxColor;
    messages.parentRect = box.GetComponent<engine::RectTransform>();
    messages.messageTxt = &CreateLabel(box, "Text", kCentre, {0, 0}, kMessageBoxSize, kMessageFontSize);
}

}  // namespace

void BuildFlow(engine::Node& managers, engine::Node& canvas, engine::Node& title) {
    auto& messages = managers.AddComponent<MessageManager>();
    auto& levelState = managers.AddComponent<LevelManager>();
    levelState.binParent = &canvas;
    auto& inGame = managers.AddComponent<InGameUI>();
    auto& menu = managers.AddComponent<MainUI>();
    menu.titleGO = &title;
    menu.binParent = &canvas;
    auto& screens = managers.AddComponent<UIManager>();
    screens.mainUI = &BuildMainMenu(canvas, menu);
    screens.inGameUI = &BuildInGame(canvas, inGame);
    screens.inGameUI->SetActive(false);
    BuildMessageLine(canvas, messages);
    managers.AddComponent<Master>();
}

}  // namespace game::scene
