#include "game/scene/in_game_screen.h"

#include <string>

#include "engine/animation/animator.h"
#include "game/board/board_manager.h"
#include "game/rules/goal_info.h"
#include "game/scene/animation_states.h"
#include "game/scene/move_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

void BuildGoalCounter(engine::Node& root, InGameUI& ui, std::size_t i) {
    const float x = kGoalSlotSpacing * (static_cast<float>(i) - 1.5f);
    engine::Node& slot = CreateUiChild(root, "Goal" + std::to_string(i), kTop, {x, kGoalCountersY}, kGoalSlotSize);
    slot.AddComponent<engine::Animator>().controller = BumpStates();
    slot.AddComponent<engine::Button>().onClick = [&ui, i] { ui.GoalInfo(static_cast<int>(i)); };
    ui.goalCounterTrans[i] = &slot;
    ui.goalCounterAnim[i] = slot.GetComponent<engine::Animator>();
    ui.goalCounterImg[i] = &CreateImage(slot, "Picture", kCentre, {kGoalPictureX, 0}, kGoalPictureSize, "circle", {});
    ui.goalCounterTxt[i] = &CreateLabel(slot, "Count", kCentre, {kGoalCountX, 0}, {100, 80}, kScreenFontSize);
    ui.goalCounterTxt[i]->bold = true;
    ui.goalCounterTick[i] =
        &CreateImage(slot, "Tick", kCentre, {kGoalCountX, 0}, kGoalTickSize, "tick", kGoalTickColor).node();
    engine::Image& badge = CreateImage(slot, "SubUnits", kCentre, {kGoalPictureX + kSubUnitsBadgePosition.x,
                                                                    kSubUnitsBadgePosition.y},
                                       kSubUnitsBadgeSize, "circle", kSubUnitsBadgeColor);
    ui.goalCounterSubUnits[i] = &badge.node();
    ui.goalCounterSubUnitsTxt[i] =
        &CreateLabel(badge.node(), "Text", kCentre, {0, 0}, kSubUnitsBadgeSize, kBadgeFontSize);
}

void BuildFlipGauge(engine::Node& root, InGameUI& ui) {
    engine::Node& gauge = CreateUiChild(root, "FlipGauge", kBottom, {0, kFlipGaugeY}, {400, 40});
    ui.flipGaugeGO = &gauge;
    for (std::size_t i = 0; i < ui.flipGaugeDotImg.size(); ++i) {
        const float x = kFlipGaugeDotSpacing * (static_cast<float>(i) - 3);
        ui.flipGaugeDotImg[i] = &CreateImage(gauge, "Dot" + std::to_string(i), kCentre, {x, 0}, kFlipGaugeDotSize,
                                             "circle", kFlipGaugeDotOff);
        ui.flipGaugeDotsColorOff[i] = kFlipGaugeDotOff;
        ui.flipGaugeDotsColorOn[i] = kFlipGaugeDotsOn[i];
    }
}

void BuildComment(engine::Node& root, InGameUI& ui) {
    engine::Image& bubble =
        CreateImage(root, "Comment", kBottom, {0, kCommentY}, kCommentSize, "rounded", kCommentColor);
    ui.commentGO = &bubble.node();
    ui.commentTxt = &CreateLabel(bubble.node(), "Text", kCentre, {0, 0}, kCommentSize, kScreenFontSize);
    ui.commentTxt->bold = true;
    ui.plusOneRedStarGO =
        &CreateImage(bubble.node(), "RedStar", kCentre, kPlusOneRedStarPosition, kPlusOneRedStarSize, "star",
                     kRedStarColor)
             .node();
    bubble.node().SetActive(false);
}

void BuildEndPanel(engine::Node& root, InGameUI& ui) {
    engine::Node& panel = CreateImage(root, "EndPanel", kCentre, {0, 0}, kEndPanelSize, "rounded", kPanelColor).node();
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

}  // namespace

engine::Node& BuildInGame(engine::Node& canvas, InGameUI& ui) {
    engine::Node& root = CreateFullScreenRoot(canvas, "InGameUI");
    const engine::Vec2 line{1000, 80};
    ui.levelTxt = &CreateLabel(root, "Level", kTop, {0, kLevelTitleY}, line, kHeadingFontSize);
    ui.levelTxt->bold = true;
    ui.movesTxt = &CreateLabel(root, "Moves", kTop, {0, kMovesY}, line, kScreenFontSize);
    ui.yellowStarCounterTxt =
        &CreateLabel(root, "YellowStars", kTop, kYellowStarCounterPosition, {260, 80}, kSmallFontSize);
    ui.bonusDotsTxt = &CreateLabel(root, "BonusDots", kTop, {0, kGoalCountersY}, line, kScreenFontSize);
    for (std::size_t i = 0; i < ui.goalCounterTrans.size(); ++i) BuildGoalCounter(root, ui, i);
    for (std::size_t goal = 0; goal < ui.goalSprite.size(); ++goal) {
        ui.goalSprite[goal] = {kGoalLooks[goal].picture, kGoalLooks[goal].color};
    }
    ui.goalInfo = kGoalInfo;
    ui.commentsStep = kCommentsStep;
    ui.comments = kComments;
    ui.commentDuration = kCommentDuration;
    if (BoardManager* board = BoardManager::instance) board->goalCounterTrans = ui.goalCounterTrans;
    BuildFlipGauge(root, ui);
    BuildComment(root, ui);
    ui.boostersTxt = &CreateLabel(root, "Boosters", kBottom, {0, kBoostersY}, line, kSmallFontSize);
    LabelledButton exit = CreateButton(root, "ExitButton", kBottom, {0, kControlsY}, kSmallButtonSize, "Exit");
    exit.button.Bind(ui, &InGameUI::ExitButton);
    exit.label.fontSize = kSmallFontSize;
    ui.exitButtonGO = &exit.button.node();
    BuildEndPanel(root, ui);
    return root;
}

}  // namespace game::scene
