/*
 * Builds the level's settings button and the paused panel it opens, with switch rows, Resume and
 * Exit buttons and a scrolling page of rules. The panel component sits on the full-screen cover,
 * and the builders hand it the nodes they make, through reference parameters or by direct
 * assignment, so it can show and hide them later. Presses are bound to its methods, while the
 * settings button is bound to InGameUI. Rows are placed by how many came before, so the order of
 * the SwitchRow calls is the order on screen. Both covers are left hidden once built.
 */
#include "game/scene/settings_in_game_screen.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/scene/rule_numbers.h"
#include "game/scene/settings_in_game_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

engine::Node& Plate(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                    engine::Vec2 size, Color color) {
    return CreatePlate(parent, name, anchor, at, size, color).node();
}

// The level's icons sit a little smaller on their plates.
engine::Button& IconButton(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                           engine::Vec2 size, Color color, const char* icon) {
    return CreateIconButton(parent, name, anchor, at, size, color, icon, 0.6f);
}

// A named row whose switch shows the flag on (green, knob right) or off (grey, knob left); the whole row toggles.
// The rows stand from the plate's top, one under the other.
engine::Button& SwitchRow(engine::Node& plate, SettingSwitches& switches, const std::string& name, Phrase label,
                          engine::Node*& onGO, engine::Node*& offGO) {
    // Counted before this row is added: the first row stands at the top height, the third two
    // spacings lower. Adding the row to the list first would push each one down a step.
    const float y = kSwitchRowsTopY - kSwitchRowSpacing * static_cast<float>(switches.rows.size());
    engine::Node& row = Plate(plate, name, kTop, {0, y}, kSwitchRowSize, kSwitchRowColor);
    switches.rows.push_back(row.GetComponent<engine::RectTransform>());
    // From the row's centre: the label's left edge lands one inset in from the row's left edge,
    // whatever the two widths are.
    const float labelX = -kSwitchRowSize.x * 0.5f + kSwitchInset + kSwitchLabelSize.x * 0.5f;
    CreateLabel(row, "Label", kCentre, {labelX, 0}, kSwitchLabelSize, kScreenFontSize, label).alignment =
        engine::TextAlign::Left;
    const engine::Vec2 at{kSwitchRowSize.x * 0.5f - kSwitchSize.x * 0.5f - kSwitchInset, 0};
    // Half the knob's free travel, less 9, so its rim stops 9 units short of the switch's end. The
    // off plate uses the same distance to the other side.
    const float knob = (kSwitchSize.x - kSwitchKnobSize.x) * 0.5f - 9;
    // The on and off plates share one place and both are built here; the panel gets both nodes
    // through the reference parameters, to show the one that matches the flag.
    onGO = &Plate(row, "On", kCentre, at, kSwitchSize, kSwitchOnColor);
    CreateImage(*onGO, "Knob", kCentre, {knob, 0}, kSwitchKnobSize, "circle", kScreenTextColor);
    offGO = &Plate(row, "Off", kCentre, at, kSwitchSize, kSwitchOffColor);
    CreateImage(*offGO, "Knob", kCentre, {-knob, 0}, kSwitchKnobSize, "circle", kSwitchOffKnobColor);
    return row.AddComponent<engine::Button>();
}

// A cover over the whole screen that takes every press, with its plate and title; returns the plate.
engine::Node& Cover(engine::Node& parent, const std::string& name, engine::Vec2 size, float y, Phrase title,
                    engine::Node*& cover) {
    // The shade, the plate and the title all hang from this node, so switching it off takes the
    // whole cover away. That is why it goes back through the reference parameter beside the
    // returned plate.
    engine::Node& dim = CreateFullScreenRoot(parent, name);
    auto& shade = dim.AddComponent<engine::Image>();
    shade.sprite = "square";
    shade.color = kLevelSettingsDim;
    dim.AddComponent<engine::CanvasGroup>();
    cover = &dim;
    engine::Node& plate = CreateImage(dim, "Plate", kCentre, {0, y}, size, "panel", kLevelSettingsColor).node();
    // The title is centred and 300 narrower than the plate, which leaves 150 clear on each side
    // for the corner buttons.
    CreateLabel(plate, "Title", kTop, {0, kLevelSettingsTitleY}, {size.x - 300, 110}, kHeadingFontSize, title).bold =
        true;
    return plate;
}

// Cover writes settings.rulesGO, so the page must be made before that pointer is used to hide it
// at the end.
void BuildRules(engine::Node& panel, SettingsInGamePanel& settings) {
    engine::Node& plate = Cover(panel, "Rules", kRulesSize, 0, TrIn("panel title", "How to play"), settings.rulesGO);
    IconButton(plate, "CloseRules", kTopRight, kLevelSettingsClosePosition, kLevelSettingsCloseSize,
               kSettingsButtonColor, "cross")
        .Bind(settings, &SettingsInGamePanel::CloseRules);
    engine::Node& view = CreateUiChild(plate, "View", kCentre, {0, kRulesViewY}, kRulesViewSize);
    // The content is as tall as all the rules together, one fixed height each, so adding a rule to
    // kRules lengthens the scroll without other changes here.
    const float height = kRuleHeight * static_cast<float>(kRules.size());
    engine::Node& content = CreateUiChild(view, "Content", kTop, {0, 0}, {kRulesViewSize.x, height});
    auto* contentRect = content.GetComponent<engine::RectTransform>();
    // With its pivot on its top edge the content hangs down from the view's top; pivoted at its
    // middle, half of it would stand above the view.
    contentRect->pivot = {0.5f, 1};
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = contentRect;
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        // Measured down from the content's top: rule 0 starts at 0, rule 2 starts two rule heights
        // lower. Head and text are both offset from this.
        const float top = -kRuleHeight * static_cast<float>(i);
        engine::Text& head = CreateLabel(content, "Head" + std::to_string(i), kTop, {0, top + kRuleHeadY},
                                         {kRulesViewSize.x, kRuleHeadHeight}, kScreenFontSize, kRules[i].head);
        head.bold = true;
        head.color = kRuleHeadColor;
        head.alignment = engine::TextAlign::Left;
        // The text's names in braces are given the shipped numbers, so {blast} stands for 3 and
        // {largest} for 6.
        CreateLabel(content, "Rule" + std::to_string(i), kTop, {0, top + kRuleTextY},
                    {kRulesViewSize.x, kRuleTextHeight},
                    kRuleFontSize, WithRuleNumbers(kRules[i].text))
            .alignment = engine::TextAlign::Left;
    }
    settings.rulesGO->SetActive(false);
}

}  // namespace

void BuildSettingsButton(engine::Node& root, InGameUI& ui) {
    engine::Button& button =
        IconButton(root, "SettingsButton", kBottom, {0, kControlsY}, kLevelGearButtonSize, kSettingsButtonColor, "gear");
    button.Bind(ui, &InGameUI::ShowInGameSettings);
    ui.settingsButtonGO = &button.node();
}

// The component is added before the rows and buttons because they bind to it and fill its fields.
// The cover is hidden last, when the rules page is built too.
void BuildSettingsInGame(engine::Node& root, InGameUI& ui) {
    engine::Node* cover = nullptr;
    engine::Node& plate = Cover(root, "SettingsInGamePanel", kLevelSettingsSize, kLevelSettingsY, TrIn("panel title", "Paused"), cover);
    auto& panel = cover->AddComponent<SettingsInGamePanel>();
    ui.settingsPanel = &panel;
    IconButton(plate, "Close", kTopRight, kLevelSettingsClosePosition, kLevelSettingsCloseSize, kSettingsButtonColor,
               "cross")
        .Bind(panel, &SettingsInGamePanel::Close);
    SwitchRow(plate, panel, "Haptics", TrIn("setting", "Vibration"), panel.hapticOnGO, panel.hapticOffGO)
        .Bind(panel, &SettingsInGamePanel::HapticButton);
    SwitchRow(plate, panel, "Sound", TrIn("setting", "Sound"), panel.soundOnGO, panel.soundOffGO)
        .Bind(panel, &SettingsInGamePanel::SoundButton);
    SwitchRow(plate, panel, "Hint", TrIn("setting", "Hint"), panel.hintOnGO, panel.hintOffGO)
        .Bind(panel, &SettingsInGamePanel::HintButton);
    SwitchRow(plate, panel, "FlipIndicator", TrIn("setting", "Flip indicator"), panel.lEDsOnGO, panel.lEDsOffGO)
        .Bind(panel, &SettingsInGamePanel::LEDsButton);
    // Kept by name because KeepRows below needs this row's node.
    engine::Button& preview =
        SwitchRow(plate, panel, "PointerPreview", TrIn("setting", "Group preview"), panel.pointerPreviewOnGO, panel.pointerPreviewOffGO);
    preview.Bind(panel, &SettingsInGamePanel::PointerPreviewButton);
    SwitchRow(plate, panel, "Symbols", TrIn("setting", "Symbols on stones"), panel.symbolsOnGO, panel.symbolsOffGO)
        .Bind(panel, &SettingsInGamePanel::SymbolsButton);
    SwitchRow(plate, panel, "LessMotion", TrIn("setting", "Less motion"), panel.lessMotionOnGO, panel.lessMotionOffGO)
        .Bind(panel, &SettingsInGamePanel::LessMotionButton);
    // Must follow the SwitchRow calls: rows.front() needs a filled list, and is the Haptics row,
    // the first one added. The top and spacing are the same values SwitchRow places by, so rows
    // set out again land on the same grid.
    panel.KeepRows(*plate.GetComponent<engine::RectTransform>(), kSwitchRowsTopY, kSwitchRowSpacing,
                   panel.rows.front()->node(), preview.node());
    IconButton(plate, "RulesButton", kTopLeft, kLevelRulesPosition, kLevelSettingsCloseSize, kSettingsButtonColor,
               "question")
        .Bind(panel, &SettingsInGamePanel::OpenRules);
    // The buttons stand from the plate's bottom, so they close up with the rows as a row is left out.
    CreateButton(plate, "Resume", kBottom, {kPairButtonX, kResumeButtonY}, kPairButtonSize, TrIn("button", "Resume"))
        .button.Bind(panel, &SettingsInGamePanel::Close);
    // Mirrors Resume across the plate's middle, at the same height.
    LabelledButton exit =
        CreateButton(plate, "SettingsExitLevel", kBottom, {-kPairButtonX, kResumeButtonY}, kPairButtonSize,
                     TrIn("button", "Exit level"));
    exit.button.node().GetComponent<engine::Image>()->color = kExitLevelColor;
    exit.label.color = kScreenTextColor;
    // ButtonExitLevel is named through LevelPanel, so the panel is passed as that type for the
    // object and the method to agree.
    exit.button.Bind(static_cast<LevelPanel&>(panel), &LevelPanel::ButtonExitLevel);
    panel.buttonExitLevelRect = &exit.button.node();
    panel.buttonDelay = kPanelButtonDelay;
    // Built under the cover rather than the plate, so its shade spans the screen and its plate is
    // placed from the screen's centre, not the settings plate's.
    BuildRules(*cover, panel);
    cover->SetActive(false);
}

}  // namespace game::scene
