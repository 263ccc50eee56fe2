/*
 * Builds the level screen and hands its parts to InGameUI, which keeps pointers to the nodes,
 * labels and animators made here. BuildInGame calls one builder for each area, and a later sibling
 * covers an earlier one, so its order of calls decides what draws on top and takes the presses.
 * The panels share a pattern: BuildPanelPlate makes a hidden cover with a plate, the panel
 * component goes on the cover and the contents go on the plate. The leave question is built last
 * and then linked to the three panels that can ask it.
 */
#include "game/scene/in_game_screen.h"

#include <array>
#include <iterator>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/board/board_manager.h"
#include "game/board/face_symbols.h"
#include "game/interface/booster_keys.h"
#include "game/interface/continue_panel.h"
#include "game/interface/leave_confirm_panel.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/interface/stuck_panel.h"
#include "game/rules/goal_info.h"
#include "game/scene/symbol_values.h"
#include "game/rules/prices.h"
#include "game/scene/animation_states.h"
#include "game/scene/item_templates.h"
#include "game/scene/ladder_screens.h"
#include "game/scene/flight_values.h"
#include "game/scene/move_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/settings_in_game_screen.h"
#include "game/scene/tutorial_screen.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

// How one booster looks in the bar. The name also becomes the start of its node names, and the
// instruction is the line shown over the bar's area.
struct BoosterLook {
    const char* name;
    const char* picture;
    Phrase instruction;
};
// The position in this table is the booster's number: the button made from entry 1, Bomb, calls
// BoosterButton(1). Reordering the entries changes what the buttons do. If kBoosters grew without
// a new entry here, the extra one would have a null name, which std::string cannot take.
constexpr std::array<BoosterLook, InGameUI::kBoosters> kBoosterLooks = {{
    // TRANSLATORS: a line under the board while a booster waits for its tap; one line of about 50 characters.
    {"Flip", "booster_flip", Tr("Tap a stone to turn it over")},
    {"Bomb", "booster_bomb", Tr("Tap a stone to blast its group: no goal counts it")},
    {"Reverse", "booster_reverse", Tr("Tap the board to turn every stone")},
}};

// The panels' rise: fast out of the start, easing into place.
engine::AnimationCurve TopPanelYCurve() { return engine::AnimationCurve({{0, 0, 2.4f, 2.4f}, {1, 1, 0, 0}}); }
// The bump stretches the panel, gives a little and settles.
engine::AnimationCurve TopPanelBumpCurve() {
    // Starts and ends at 1, so the panel returns to its own size. It peaks at 1.14 after 0.3 of
    // the time and dips to 0.95 at 0.65; the length in seconds is set apart, in
    // `panelBumpDuration`.
    return engine::AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.14f, 0, 0}, {0.65f, 0.95f, 0, 0}, {1, 1, 0, 0}});
}

// Builds goal slot `i` and stores its parts at index `i` of the arrays in `slots`, so `i` must be
// within all of them. Each slot is placed at x = 0; spreading them out is left to the owner of
// `slots`, which gets the spacing from BuildGoalRow. The images are created from back to front.
engine::Node& BuildGoalSlot(engine::Node& parent, GoalCounterSlots& slots, std::size_t i, float y) {
    engine::Node& slot = CreateUiChild(parent, "Goal" + std::to_string(i), kCentre, {0, y}, kGoalSlotSize);
    slots.goalCounterTrans[i] = &slot;
    // A lighter disc behind the picture, so a black stone's goal reads on the dark panels.
    CreateImage(slot, "Back", kCentre, {kGoalPictureX, 0}, kGoalBackSize, "circle", kGoalBackColor);
    slots.goalCounterImg[i] = &CreateImage(slot, "Picture", kCentre, {kGoalPictureX, 0}, kGoalPictureSize, "circle", {});
    // The right half of a disc, at the same place and size as the full picture: drawn over it in a
    // second colour, it makes a stone of two colours.
    slots.goalCounterHalfImg[i] =
        &CreateImage(slot, "Half", kCentre, {kGoalPictureX, 0}, kGoalPictureSize, "circle_right", {});
    // Both marks are built with no size and a stand-by picture. Their real pictures, colours and
    // sizes come from the values BuildGoalRow puts in `slots`.
    slots.goalCounterSymbolImg[i] = &CreateImage(slot, "Symbol", kCentre, {kGoalPictureX, 0}, {}, "mark_ring", {});
    slots.goalCounterHalfSymbolImg[i] = &CreateImage(slot, "HalfSymbol", kCentre, {kGoalPictureX, 0}, {}, "mark_ring", {});
    slots.goalCounterTxt[i] = &CreateLabel(slot, "Count", kCentre, {kGoalCountX, 0}, kGoalCountSize, kScreenFontSize);
    slots.goalCounterTxt[i]->bold = true;
    slots.goalCounterTxt[i]->alignment = engine::TextAlign::Left;
    // At the same x as the count, so the tick takes the number's place rather than standing beside
    // it.
    slots.goalCounterTick[i] =
        &CreateImage(slot, "Tick", kCentre, {kGoalCountX, 0}, kGoalTickSize, "tick", kGoalTickColor).node();
    // The badge's position is given from the picture's centre, so it moves along when
    // kGoalPictureX changes.
    engine::Image& badge = CreateImage(slot, "SubUnits", kCentre,
                                       {kGoalPictureX + kSubUnitsBadgePosition.x, kSubUnitsBadgePosition.y},
                                       kSubUnitsBadgeSize, "circle", kSubUnitsBadgeColor);
    slots.goalCounterSubUnits[i] = &badge.node();
    slots.goalCounterSubUnitsTxt[i] =
        &CreateLabel(badge.node(), "Text", kCentre, {0, 0}, kSubUnitsBadgeSize, kBadgeFontSize);
    return slot;
}

// Used for both the top panel and the continue panel, each with its own `slots`, so the two rows
// look alike but share no nodes.
void BuildGoalRow(engine::Node& parent, GoalCounterSlots& slots, float y) {
    for (std::size_t i = 0; i < slots.goalCounterTrans.size(); ++i) BuildGoalSlot(parent, slots, i, y);
    slots.slotSpacing = kGoalSlotSpacing;
    for (std::size_t goal = 0; goal < slots.goalSprite.size(); ++goal) {
        // kGoalLooks is read with the same index as `goalSprite`, so it needs an entry for each
        // goal, in the same order.
        const GoalLook& look = kGoalLooks[goal];
        const auto symbol = [](int color) {
            // A negative colour means the goal has no mark there. It has to be caught before the
            // cast, which would turn -1 into a huge index.
            return color < 0 ? FaceSymbol{"", {}} : kFaceSymbols[static_cast<std::size_t>(color)];
        };
        const FaceSymbol first = symbol(look.symbol), second = symbol(look.halfSymbol);
        slots.goalSprite[goal] = {look.picture, look.color,   look.half,      look.halfColor,
                                  first.picture, first.color, second.picture, second.color};
    }
    // Mark sizes are shares of the picture's width, so they follow a change of kGoalPictureSize.
    slots.symbolSize = kGoalPictureSize.x * kGoalSymbolShare;
    slots.pairSymbolSize = kGoalPictureSize.x * kGoalPairSymbolShare;
    slots.pairSymbolX = kGoalPairSymbolX;
}

// Builds the panel at its resting height; the height it rises from is only stored in `ui`, along
// with the waits, durations and curves of the movement.
void BuildTopPanel(engine::Node& root, InGameUI& ui) {
    engine::Image& plate =
        CreateImage(root, "TopPanel", kTop, {0, InGameUI::kTopPanelFinalY}, kTopPanelSize, "rounded", kTopPanelColor);
    engine::Node& panel = plate.node();
    ui.topPanelRect = panel.GetComponent<engine::RectTransform>();
    ui.topPanelInitialY = kTopPanelInitialY;
    ui.topPanelAnimInitialWait = kTopPanelAnimInitialWait;
    ui.topPanelAnimDuration = kTopPanelAnimDuration;
    ui.topPanelYAnimCurve = TopPanelYCurve();
    ui.topPanelBumpAnimCurve = TopPanelBumpCurve();
    ui.panelBumpDuration = kPanelBumpDuration;
    ui.topPanelLateBumpFromLevel = kTopPanelLateBumpFromLevel;
    ui.topPanelLateBumpWait = kTopPanelLateBumpWait;

    ui.levelTxt = &CreateLabel(panel, "Level", kCentre, kLevelTitlePosition, kLevelTitleSize, kScreenFontSize);
    ui.levelTxt->bold = true;
    CreateLabel(panel, "MovesCaption", kCentre, kMovesCaptionPosition, kMovesCaptionSize, kSmallFontSize,
                TrIn("caption over the moves left", "Moves"));
    ui.movesTxt = &CreateLabel(panel, "Moves", kCentre, kMovesPosition, kMovesSize, kMovesFontSize);
    ui.movesTxt->bold = true;
    // Must come before the loop below, which dereferences the slot nodes this call stores.
    BuildGoalRow(panel, ui.goalCounters, kGoalCountersY);
    for (std::size_t i = 0; i < ui.goalCounterAnim.size(); ++i) {
        engine::Node& slot = *ui.goalCounters.goalCounterTrans[i];
        ui.goalCounterAnim[i] = &slot.AddComponent<engine::Animator>();
        ui.goalCounterAnim[i]->controller = BumpStates();
        // `i` is captured by value because the loop variable is gone by the time of a tap. `ui` is
        // captured by reference, so it must outlive the button.
        slot.AddComponent<engine::Button>().onClick = [&ui, i] { ui.GoalInfo(static_cast<int>(i)); };
    }
    BuildBonusTopPanel(panel, ui);
    // Done after the goal row is built, when the array holds real slots. With no board there is
    // nobody to give them to, and the step is skipped.
    if (BoardManager* board = BoardManager::instance) board->goalCounterTrans = ui.goalCounters.goalCounterTrans;
}

void BuildYellowStarCounter(engine::Node& root, InGameUI& ui) {
    engine::Node& counter =
        CreateUiChild(root, "YellowStarCounter", kTop, kYellowStarCounterPosition, kYellowStarCounterSize);
    ui.yellowStarCounterGO = &counter;
    ui.yellowStarCounterAnim = &counter.AddComponent<engine::Animator>();
    ui.yellowStarCounterAnim->controller = YellowStarCounterStates();
    engine::Image& star = CreateImage(counter, "Star", kCentre, {kYellowStarSymbolX, 0}, kYellowStarSymbolSize, "star",
                                     kYellowStarColor);
    ui.yellowStarCounterStarRect = &star.node();
    // The star has an animator of its own besides the counter's, so it can bump without moving the
    // number.
    ui.yellowStarSymbolAnim = &star.node().AddComponent<engine::Animator>();
    ui.yellowStarSymbolAnim->controller = BumpStates();
    ui.yellowStarCounterTxt = &CreateLabel(counter, "Count", kCentre, kYellowStarCountPosition, kYellowStarCountSize,
                                           kScreenFontSize);
    ui.yellowStarCounterTxt->bold = true;
    // The builder function itself is stored, not a star: nothing is created until it is called for
    // a flight.
    ui.itemYellowStar = BuildItemYellowStar;
    ui.itemZ = kItemZ;
    ui.delayBetweenYellowStars = kDelayBetweenYellowStars;
}

void BuildFlipGauge(engine::Node& root, InGameUI& ui) {
    engine::Node& gauge = CreateUiChild(root, "FlipGauge", kBottom, {0, kFlipGaugeY}, {400, 40});
    ui.flipGaugeGO = &gauge;
    for (std::size_t i = 0; i < ui.flipGaugeDotImg.size(); ++i) {
        // Index 3 is the middle, which centres a row of seven: dot 0 sits three spacings to the
        // left, dot 3 at 0 and dot 6 three spacings to the right.
        const float x = kFlipGaugeDotSpacing * (static_cast<float>(i) - 3);
        ui.flipGaugeDotImg[i] = &CreateImage(gauge, "Dot" + std::to_string(i), kCentre, {x, 0}, kFlipGaugeDotSize,
                                             "circle", kFlipGaugeDotOff);
        ui.flipGaugeDotsColorOff[i] = kFlipGaugeDotOff;
        // Each dot has its own lit colour, so kFlipGaugeDotsOn needs an entry for each one.
        ui.flipGaugeDotsColorOn[i] = kFlipGaugeDotsOn[i];
    }
}

void BuildComment(engine::Node& root, InGameUI& ui) {
    engine::Image& bubble =
        CreateImage(root, "Comment", kBottom, {0, kCommentY}, kCommentSize, "rounded", kCommentColor);
    ui.commentGO = &bubble.node();
    ui.commentTxt = &CreateLabel(bubble.node(), "Text", kCentre, {0, 0}, kCommentSize, kScreenFontSize);
    ui.commentTxt->bold = true;
    // A child of the bubble, so it disappears with it, yet it has its own pointer and can be
    // switched separately.
    ui.plusOneRedStarGO =
        &CreateImage(bubble.node(), "RedStar", kCentre, kPlusOneRedStarPosition, kPlusOneRedStarSize, "star",
                     kRedStarColor)
             .node();
    // Hidden until there is a comment to show; the label and the red star inside go with it.
    bubble.node().SetActive(false);
    ui.commentsStep = kCommentsStep;
    ui.comments = kComments;
    ui.commentDuration = kCommentDuration;
}

// Gives each booster two nodes at the same spot, an unlocked button with its count and a locked
// one with a padlock. They are siblings, so either can be switched without touching the other, and
// `ui` gets both.
void BuildBoosterBar(engine::Node& root, InGameUI& ui) {
    engine::Node& bar = CreateUiChild(root, "Boosters", kBottom, {0, kBoostersY}, {1000, kBoosterSize.y});
    ui.boostersGO = &bar;
    for (std::size_t i = 0; i < InGameUI::kBoosters; ++i) {
        const BoosterLook& look = kBoosterLooks[i];
        // Index 1 is the middle: Flip sits one spacing to the left, Bomb at 0 and Reverse one
        // spacing to the right.
        const engine::Vec2 at{kBoosterSpacing * (static_cast<float>(i) - 1), 0};
        // Under the screen's root rather than the bar, so hiding the bar does not hide the line.
        // The lines of all boosters share one position, so two showing at once would overlap.
        ui.boostersInstruction[i] =
            &CreateLabel(root, std::string(look.name) + "Instruction", kBottom, {0, kBoosterInstructionY}, kBoosterInstructionSize,
                         kSmallFontSize, look.instruction)
                 .node();
        // The glow sits under the button, so the button stays the thing to press.
        engine::Node& unlocked = CreateUiChild(bar, look.name, kCentre, at, kBoosterSize);
        ui.boostersUnlocked[i] = &unlocked;
        ui.boostersBrillance[i] =
            &CreateImage(unlocked, "Glow", kCentre, {0, 0}, kBoosterGlowSize, "halo", kBoosterGlowColor).node();
        CreateImage(unlocked, "Plate", kCentre, {0, 0}, kBoosterSize, "rounded", kBoosterColor);
        AddFocusMark(unlocked, kBoosterSize);  // under the count's badge that overhangs its corner
        CreateImage(unlocked, "Picture", kCentre, {0, 0}, kBoosterPictureSize, look.picture, kScreenTextColor);
        engine::Image& badge =
            CreateImage(unlocked, "Badge", kCentre, kBoosterBadgePosition, kBoosterBadgeSize, "circle", kBoosterBadgeColor);
        ui.boostersCounterTxt[i] =
            &CreateLabel(badge.node(), "Count", kCentre, {0, 0}, kBoosterBadgeSize, kBoosterBadgeFontSize);
        ui.boostersCounterTxt[i]->bold = true;
        ui.boostersCounterTxt[i]->color = kButtonTextColor;
        unlocked.AddComponent<engine::Button>().onClick = [&ui, i] { ui.BoosterButton(static_cast<int>(i)); };

        engine::Image& locked =
            CreateImage(bar, std::string(look.name) + "Locked", kCentre, at, kBoosterSize, "rounded", kBoosterLockedColor);
        CreateImage(locked.node(), "Lock", kCentre, {0, 0}, kBoosterPictureSize, "lock", kBoosterLockColor);
        // Takes no index, unlike the unlocked button: a tap on a locked booster calls the same
        // method whichever one it is.
        locked.node().AddComponent<engine::Button>().Bind(ui, &InGameUI::BoosterLockedButton);
        ui.boostersLocked[i] = &locked.node();
    }
}

// A panel over the board: a dim layer that takes every press, and the plate on it.
engine::Node& BuildPanelPlate(engine::Node& root, const std::string& name, engine::Node*& dim, engine::Vec2 size,
                              float y, const Message& title) {
    // The cover is the panel as a whole. Callers get it through `dim` to put their component on,
    // and get the plate as the result to fill with contents; switching the cover switches both.
    engine::Node& cover = CreateFullScreenRoot(root, name);
    auto& shade = cover.AddComponent<engine::Image>();
    shade.sprite = "square";
    shade.color = kPanelDimColor;
    // On the cover, so it acts on the dim layer and the plate together.
    cover.AddComponent<engine::CanvasGroup>();
    dim = &cover;
    engine::Node& plate = CreateImage(cover, "Plate", kCentre, {0, y}, size, "panel", kPanelColor).node();
    CreateLabel(plate, "Title", kTop, {0, kPanelTitleY}, kPanelTitleSize, kHeadingFontSize, title).bold = true;
    // Closed from the start. The callers go on adding parts while it is inactive.
    cover.SetActive(false);
    return plate;
}

LabelledButton BuildPanelButton(engine::Node& plate, const std::string& name, float y, engine::Vec2 size,
                                const Message& label) {
    return CreateButton(plate, name, kCentre, {0, y}, size, label);
}

// Takes the LevelPanel base, so the continue and stuck panels can share it: the handler, the
// button's node and the delay all belong to that base.
void BuildExitLevelButton(engine::Node& plate, LevelPanel& panel, float y) {
    LabelledButton exit = BuildPanelButton(plate, "ExitLevel", y, kPanelButtonSize, TrIn("button", "Exit"));
    exit.button.Bind(panel, &LevelPanel::ButtonExitLevel);
    panel.buttonExitLevelRect = &exit.button.node();
    panel.buttonDelay = kPanelButtonDelay;
}

void BuildContinuePanel(engine::Node& root, InGameUI& ui) {
    // Set by BuildPanelPlate through its reference parameter, so it can be dereferenced only after
    // that call.
    engine::Node* cover = nullptr;
    engine::Node& plate = BuildPanelPlate(root, "ContinuePanel", cover, kContinuePanelSize, kContinuePanelY,
                                          TrIn("panel title", "Out of moves"));
    auto& panel = cover->AddComponent<ContinuePanel>();
    BuildGoalRow(plate, panel.goalCounters, kContinueGoalsY);
    CreateImage(plate, "Coin", kCentre, kContinueCoinPosition, kPriceCoinSize, "coin", kYellowStarColor);
    panel.coinsTxt = &CreateLabel(plate, "Coins", kCentre, kContinueCoinsPosition, kContinueCoinsSize, kScreenFontSize);
    panel.coinsTxt->alignment = engine::TextAlign::Left;

    // The number in the label comes from kContinueMoves, which also picks the singular or plural
    // text, and the price below from kContinuePrice, so a change of either constant reaches the
    // button.
    LabelledButton more = BuildPanelButton(plate, "ContinueCoins", kContinueBuyY, kWideButtonSize,
        Message(TrCountIn("button", "{count} more move", "{count} more moves")).Count(kContinueMoves));
    auto& label = *more.label.node().GetComponent<engine::RectTransform>();
    // Moves the label aside and narrows it to make room for the coin and the price on the same
    // button. Only the width is changed; the height stays as CreateButton made it.
    label.anchoredPosition = {kBuyLabelX, 0};
    label.sizeDelta.x = kBuyLabelWidth;
    CreateImage(more.button.node(), "Coin", kCentre, {kPriceCoinX, 0}, kPriceCoinSize, "coin", kYellowStarColor);
    engine::Text& price = CreateLabel(more.button.node(), "Price", kCentre, {kPriceX, 0}, kPriceSize, kButtonFontSize,
                                      Message::Number(kContinuePrice));
    price.color = kButtonTextColor;
    price.bold = true;
    price.alignment = engine::TextAlign::Left;
    more.button.Bind(panel, &ContinuePanel::ButtonContinueCoins);
    panel.buttonContinueCoinsRect = &more.button.node();

    BuildExitLevelButton(plate, panel, kContinueExitY);
    ui.continuePanel = &panel;
}

// Shows a faded row of stones, one for each pawn colour, above the text and the two ways on:
// checking the board or leaving the level.
void BuildStuckPanel(engine::Node& root, InGameUI& ui) {
    engine::Node* cover = nullptr;
    engine::Node& plate = BuildPanelPlate(root, "StuckPanel", cover, kStuckPanelSize, kStuckPanelY,
                                          TrIn("panel title", "No more moves"));
    auto& panel = cover->AddComponent<StuckPanel>();
    auto& symbols = cover->AddComponent<FaceSymbols>();
    const std::size_t stones = std::size(kPawnColors);
    // Replaces the colour's own alpha instead of multiplying it, so discs and marks fade to the
    // same level.
    const auto faded = [](Color color) { return Color{color.r, color.g, color.b, kStuckStoneAlpha}; };
    for (std::size_t i = 0; i < stones; ++i) {
        // Centres the row for any number of stones: with four, the middle is 1.5, and they sit at
        // -1.5, -0.5, 0.5 and 1.5 spacings.
        const float x = kStuckStoneSpacing * (static_cast<float>(i) - static_cast<float>(stones - 1) * 0.5f);
        engine::Node& stone = CreateImage(plate, "Stone" + std::to_string(i), kCentre, {x, kStuckStonesY},
                                          kStuckStoneSize, "circle", faded(kPawnColors[i]))
                                  .node();
        // Read with the pawn colour's index, so kFaceSymbols must have at least as many entries as
        // kPawnColors, in the same order.
        const FaceSymbol& symbol = kFaceSymbols[i];
        const engine::Vec2 symbolSize = kStuckStoneSize * kSymbolShare;
        // The mark's node is also given to the FaceSymbols on the cover, so that component can
        // reach the marks of this panel.
        symbols.pictures.push_back(
            &CreateImage(stone, "Symbol", kCentre, {0, 0}, symbolSize, symbol.picture, faded(symbol.color)).node());
    }
    CreateLabel(plate, "Text", kCentre, {0, kStuckTextY}, kStuckTextSize, kScreenFontSize, Tr("No stone can start a blast."));

    LabelledButton check = BuildPanelButton(plate, "LetMeCheck", kStuckCheckY, kPanelButtonSize, TrIn("button", "Let me check"));
    check.button.Bind(panel, &StuckPanel::ButtonLetMeCheck);
    panel.buttonLetMeCheckRect = &check.button.node();

    BuildExitLevelButton(plate, panel, kStuckExitY);
    ui.stuckPanel = &panel;
}

// The question before a way out that loses a life: the heart that goes, then Stay beside Leave.
void BuildLeaveConfirmPanel(engine::Node& root, InGameUI& ui) {
    engine::Node* cover = nullptr;
    engine::Node& plate = BuildPanelPlate(root, "LeaveConfirmPanel", cover, kLeaveConfirmSize, kLeaveConfirmY,
                                          TrIn("panel title", "Leave the level?"));
    auto& panel = cover->AddComponent<LeaveConfirmPanel>();
    engine::Image& heart = CreateImage(plate, "Heart", kCentre, {0, kLeaveHeartY}, kLeaveHeartSize, "heart", kLifeLostColor);
    // Raised into the heart's broad top, and shortened as much, so it stays inside the heart.
    const engine::Vec2 lostSize = kLeaveHeartSize - engine::Vec2{0, 2 * kLeaveLostRise};
    CreateBoldLabel(heart.node(), "Lost", kCentre, {0, kLeaveLostRise}, lostSize, kHeadingFontSize, Message::Number(-1));
    CreateLabel(plate, "Text", kCentre, {0, kLeaveTextY}, kPanelLineSize, kScreenFontSize, Tr("You lose a life."));
    LabelledButton stay =
        CreateButton(plate, "StayInLevel", kCentre, {-kLeaveButtonX, kLeaveButtonsY}, kLeaveButtonSize, TrIn("button", "Stay"));
    stay.button.Bind(panel, &LeaveConfirmPanel::ButtonStay);
    LabelledButton leave =
        CreateButton(plate, "LeaveLevel", kCentre, {kLeaveButtonX, kLeaveButtonsY}, kLeaveButtonSize, TrIn("button", "Leave"));
    // Only Leave is recoloured; Stay keeps the usual button look.
    leave.button.node().GetComponent<engine::Image>()->color = kLeaveButtonColor;
    leave.label.color = kScreenTextColor;
    leave.button.Bind(panel, &LeaveConfirmPanel::ButtonLeave);
    // The same two fields BuildExitLevelButton fills. They are set by hand here because this
    // button has its own place, size, label and handler.
    panel.buttonExitLevelRect = &leave.button.node();
    panel.buttonDelay = kPanelButtonDelay;
    ui.leaveConfirmPanel = &panel;
}

}  // namespace

// Expects the scene root to have a "Managers" node already, and returns the screen still active,
// leaving it to the caller to hide it. The calls run from the bottom layer to the top one, so
// moving one changes what covers what.
engine::Node& BuildInGame(engine::Node& canvas, InGameUI& ui) {
    engine::Node& root = CreateFullScreenRoot(canvas, "InGameUI");
    BuildTopPanel(root, ui);
    BuildYellowStarCounter(root, ui);
    ui.goalInfo = kGoalInfo;
    BuildFlipGauge(root, ui);
    BuildComment(root, ui);
    BuildBoosterBar(root, ui);
    // On the screen's root, so it is switched on and off with the level screen.
    root.AddComponent<BoosterKeys>();
    BuildSettingsButton(root, ui);
    // Placed under the scene root, in the world rather than on the canvas, so hiding this screen
    // does not hide the burst.
    ui.winParticles = &BuildWinParticles(canvas.scene().root());
    // Over the level's controls from the win on: a tap anywhere skips to the end panel.
    ui.winSkipCatcher = &CreateFullScreenRoot(root, "WinSkip");
    ui.winSkipCatcher->AddComponent<engine::Button>().Bind(ui, &InGameUI::SkipWin);
    // Must start switched off: a full-screen button would take the presses meant for the controls
    // below it.
    ui.winSkipCatcher->SetActive(false);
    // Over the level's controls, under the panels that open over the level.
    BuildTutorial(root, *canvas.scene().root().Find("Managers"));
    BuildContinuePanel(root, ui);
    BuildStuckPanel(root, ui);
    BuildFinalPanel(root, ui);
    BuildSettingsInGame(root, ui);
    // Over the panels whose exit it asks about: a stuck board's exit loses the life as much as the others', and a
    // player there may have meant to look for a booster move.
    BuildLeaveConfirmPanel(root, ui);
    // These links can be made only now: the question has to be built last to lie on top, while the
    // panels that open it already exist. Each panel pointer used here must have been stored in
    // `ui` by its builder above.
    ui.settingsPanel->leaveConfirm = ui.leaveConfirmPanel;
    ui.continuePanel->leaveConfirm = ui.leaveConfirmPanel;
    ui.stuckPanel->leaveConfirm = ui.leaveConfirmPanel;
    return root;
}

}  // namespace game::scene
