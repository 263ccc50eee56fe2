/*
 * Builds the node trees of the star ladder's screens and stores pointers to their changing parts
 * in the components that run them. The ranking tab and the end-of-level panel share one ladder
 * path: BuildView makes the clipped content, BuildLadder fills it and BuildFinalBlock tops it. The
 * new-rank, end-of-level and reward panels start hidden under a dimmed cover. BuildNewRankPanel
 * and SetMainMenuEmblem read RankingMenu::instance, so the ranking manager has to exist before
 * they run. Where parts overlap, those made later are meant to lie on top, so the order of
 * creation matters.
 */
#include "game/scene/ladder_screens.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/interface/final_panel.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/ranking_menu.h"
#include "game/menus/reward_manager.h"
#include "game/rules/bonus_reward.h"
#include "game/scene/animation_states.h"
#include "game/scene/flight_values.h"
#include "game/scene/item_templates.h"
#include "game/scene/ladder_values.h"
#include "game/scene/menu_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

constexpr engine::Vec2 kFoot{0.5f, 0};  // measured up from the bottom edge

// The picture and tint of one kind of reward. The table of these is indexed by the reward type's
// number, so its rows must keep the order of that enum. Step cards read it directly and
// BuildRewardPanel copies it into the manager, which keeps both looks alike.
struct RewardLook {
    const char* picture;
    Color color;
};
// By RewardType: coin, heart, infinite lives, the three boosters.
constexpr std::array<RewardLook, RewardManager::kRewardTypes> kRewardLooks{{
    {"coin", kCoinColor},
    {"heart", kHeartColor},
    {"infinite_heart", kHeartColor},
    {"booster_flip", kScreenTextColor},
    {"booster_bomb", kScreenTextColor},
    {"booster_reverse", kScreenTextColor},
}};

// The result is dereferenced unchecked, so the node must already carry a RectTransform.
engine::RectTransform& RectOf(engine::Node& node) { return *node.GetComponent<engine::RectTransform>(); }

// A rect whose foot stays put as it grows: the fill grows up, the final gauge to the right.
void Grow(engine::Node& node, engine::Vec2 pivot) {
    // The pivot is the one thing set here; anchor, position and size stay as the node was created
    // with.
    auto& rect = RectOf(node);
    rect.pivot = pivot;
}

// A view that clips its content; a view that scrolls takes drags and flings.
engine::RectTransform& BuildView(engine::Node& view, float width, bool scrolls) {
    // The content gets the ladder's full height whatever the height of the view, and its pivot at
    // the foot, so heights given to its children count up from the bottom of the ladder. The
    // returned rect is the parent that BuildLadder expects.
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = scrolls;
    engine::Node& content = CreateUiChild(view, "Content", kFoot, {0, 0}, {width, LadderView::kContentHeight});
    Grow(content, {0.5f, 0});
    scroll.content = &RectOf(content);
    return RectOf(content);
}

// Sizes and inner offsets are multiplied by scale, but the block's height on the ladder is not,
// because both ladders use the same heights. At the side ladder's 0.6 the block is 540 square, the
// chest 216, and the gauge 276 by 36, placed 150 under the centre.
void BuildFinalBlock(engine::Node& content, LadderView& view, float scale) {
    engine::Node& block = CreateUiChild(content, "FinalBlock", kFoot, {0, kFinalBlockY}, kFinalBlockSize * scale);
    view.finalBlock = &block;
    // Made before the chest, so that it shines from behind it.
    view.chestBrillance =
        &CreateImage(block, "Glow", kCentre, {0, 0}, kFinalChestGlowSize * scale, "halo", kChestGlowColor).node();
    engine::Image& chest = CreateImage(block, "Chest", kCentre, {0, 0}, kFinalChestSize * scale, "chest", kChestColor);
    view.finalCounterStarAnim = &chest.node().AddComponent<engine::Animator>();
    view.finalCounterStarAnim->controller = BumpStates();
    // A child of the chest, so it stays on the chest's corner when the chest's animator moves or
    // scales it.
    engine::Image& badge = CreateImage(chest.node(), "Badge", kCentre, engine::Vec2{130, 130} * scale,
                                       engine::Vec2{110, 110} * scale, "circle", kWarningColor);
    view.chestCountTxt = &CreateLabel(badge.node(), "Count", kCentre, {0, 0}, engine::Vec2{110, 110} * scale,
                                      kScreenFontSize * scale);
    view.chestCountTxt->bold = true;
    const engine::Vec2 gaugeSize = kFinalGaugeSize * scale;
    engine::Image& gauge =
        CreateImage(block, "Gauge", kCentre, {0, kFinalGaugeY * scale}, gaugeSize, "rounded", kLadderTrackColor);
    engine::Node& fill = CreateImage(gauge.node(), "Fill", {0, 0.5f}, {0, 0}, gaugeSize, "square", kLadderFillColor).node();
    // With the pivot at the left middle, a change of width moves the right end alone. The fill is
    // created at the gauge's full width, so the width has to be set before it tells any progress.
    Grow(fill, {0, 0.5f});
    view.finalGaugeFillRect = &RectOf(fill);
    view.finalGaugeTxt = &CreateLabel(gauge.node(), "Text", kCentre, {0, 0}, gaugeSize, kSmallFontSize * scale);
    view.finalGaugeTxt->bold = true;
}

// The track with its fill, the 29 dots and the counter that rides the fill.
void BuildLadder(engine::RectTransform& contentRect, LadderView& view, float trackX, float scale, float counterScale) {
    // Two scales come in. The first shrinks widths, dots and the final block; the second sizes the
    // star counter, which must stay readable on the small ladder. Neither touches a height:
    // DotHeight and kMaxFillLength hold for both ladders, so the same fill length reaches the same
    // dot on each.
    engine::Node& content = contentRect.node();
    view.contentRect = &contentRect;
    view.dotsColor = kLadderDotsColor;
    const float width = kLadderTrackWidth * scale;
    // Plain bars: a ladder-long picture would be drawn anew each time the fill grows.
    CreateImage(content, "Track", kFoot, {trackX, 0}, {width, kMaxFillLength}, "square", kLadderTrackColor);
    // Stands the bar on the content's foot; with a centred pivot, half of it would hang below
    // height 0.
    Grow(*content.Find("Track"), {0.5f, 0});
    // Starts with no height, so the ladder reads as empty until fillRect is given a length.
    engine::Node& fill = CreateImage(content, "Fill", kFoot, {trackX, 0}, {width, 0}, "square", kLadderFillColor).node();
    Grow(fill, {0.5f, 0});
    view.fillRect = &RectOf(fill);
    // Dots come after the fill, so they stay visible when it passes them. Index i is shared by
    // dotsImg, DotHeight and dotSteps, and each dot starts in the first of the two colours in
    // dotsColor.
    for (std::size_t i = 0; i < kDotCount; ++i) {
        view.dotsImg[i] = &CreateImage(content, "Dot" + std::to_string(i), kFoot, {trackX, DotHeight(i)},
                                       kLadderDotSize * scale, "circle", kLadderDotsColor[0]);
    }
    // Placed on the track at height 0 for now. Its parts hang from it and are scaled with it, so
    // moving starCounterRect carries the star and the count along. BuildFinalPanel shifts it
    // sideways afterwards.
    engine::Image& counter = CreateImage(content, "StarCounter", kFoot, {trackX, 0}, kStarCounterSize * counterScale,
                                         "rounded", kPanelColor);
    view.starCounterRect = &RectOf(counter.node());
    view.starCounterAnim = &counter.node().AddComponent<engine::Animator>();
    view.starCounterAnim->controller = BumpStates();
    const float starSide = kStarCounterStarSize * counterScale;
    CreateImage(counter.node(), "Star", kCentre, engine::Vec2{kStarCounterStarX, 0} * counterScale,
                {starSide, starSide}, "star", kRedStarColor);
    view.starCountTxt =
        &CreateLabel(counter.node(), "Count", kCentre, engine::Vec2{kStarCounterCountX, 0} * counterScale,
                     kStarCounterCountSize * counterScale, kStarCounterFontSize * counterScale);
    view.starCountTxt->bold = true;
    BuildFinalBlock(content, view, scale);
}

// Two lookups turn a rank into its look: rankImgIndex gives the tier, which picks both picture and
// colour, and rankNumberIndex gives the numeral. The rank must therefore be a valid index into
// both tables. The numeral is returned for callers that change it later; the image is handed out
// through the last argument, which may be null when it isn't needed.
engine::Text& BuildEmblem(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                          engine::Vec2 size, int rank, engine::Image** image) {
    const auto r = static_cast<std::size_t>(rank);
    const auto tier = static_cast<std::size_t>(rankImgIndex[r]);
    engine::Image& emblem = CreateImage(parent, name, anchor, at, size, "rank_emblem" + std::to_string(tier),
                                        kRankEmblemColors[tier]);
    if (image != nullptr) *image = &emblem;
    // The font grows with the emblem's height: 60 at the ladder's 190, and 60 * 340 / 190, about
    // 107, on the new-rank panel.
    engine::Text& numeral = CreateLabel(emblem.node(), "Numeral", kCentre, {0, 0}, size,
                                        kRankNumeralFontSize * size.y / kRankEmblemSize.y,
                                        Message::Verbatim(rankNumber[static_cast<std::size_t>(rankNumberIndex[r])]));
    numeral.bold = true;
    numeral.color = kRankNumeralColor;
    return numeral;
}

// The step's dot is the dot of its threshold.
float StepHeight(std::size_t step) {
    // Looks for the first dot whose threshold equals the step's exactly. Each reward step must
    // therefore also be one of dotSteps; a step with no such dot gets height 0, which puts its
    // card at the foot of the ladder.
    for (std::size_t dot = 0; dot < kDotCount; ++dot) {
        if (dotSteps[dot] == rewardSteps[step]) return DotHeight(dot);
    }
    return 0;
}

// A card is centred on the height of its step's dot. The step number indexes the rewards, the
// buttons and the ticks alike, so the three must stay in one order.
void BuildStepCard(engine::Node& content, RankingMenu& ranking, std::size_t step) {
    engine::Node& card = CreateImage(content, "Step" + std::to_string(step), kFoot, {kStepCardX, StepHeight(step)},
                                     kStepCardSize, "rounded", kStepCardColor)
                             .node();
    const Reward& reward = LadderRewards()[step];
    for (std::size_t u = 0; u < reward.size(); ++u) {
        const RewardLook& look = kRewardLooks[static_cast<std::size_t>(reward[u].type)];
        // Units run from the left: -250, -132, -14. The third one's picture ends at -14 + 43 = 29,
        // clear of the collect button, whose left edge is at 180 - 110 = 70.
        const float x = kStepFirstUnitX + kStepUnitSpacing * static_cast<float>(u);
        CreateImage(card, "Unit" + std::to_string(u), kCentre, {x, 18}, kStepUnitSize, look.picture, look.color);
        CreateLabel(card, "Count" + std::to_string(u), kCentre, {x, -56}, {118, 50}, kSmallFontSize * 0.8f,
                    RewardCountText(reward[u]))
            .bold = true;
    }
    LabelledButton get = CreateButton(card, "GetButton", kCentre, {kGetButtonX, 0}, kGetButtonSize, TrIn("button", "Collect"));
    get.label.fontSize = kSmallFontSize;
    const int index = static_cast<int>(step);
    // The index is captured by value, so each button keeps its own step. The menu is captured by
    // reference and must outlive the button.
    get.button.onClick = [&ranking, index] { ranking.GetButton(index); };
    // The button and the tick share one spot and both are left as created, so whoever updates
    // these two arrays must show at most one of them for a step.
    ranking.getButtons[step] = &get.button.node();
    ranking.collectedTicks[step] =
        &CreateImage(card, "Collected", kCentre, {kGetButtonX, 0}, {100, 100}, "tick", kTickColor).node();
}

// The cover is switched off before it is returned, so callers fill it while it is hidden and its
// children appear together once it is activated. Card and buttons are meant to be its children, so
// that one SetActive call handles the whole panel.
engine::Node& CreateDimmedRoot(engine::Node& root, const std::string& name, Color dimColor) {
    engine::Node& cover = CreateFullScreenRoot(root, name);
    auto& shade = cover.AddComponent<engine::Image>();
    shade.sprite = "square";
    shade.color = dimColor;
    cover.AddComponent<engine::CanvasGroup>();
    cover.SetActive(false);
    return cover;
}

// The pill has a fixed size and does not grow with its text, so a translation must fit 520 by 84.
// It is returned as created, not hidden; whoever stores the node decides when it shows.
engine::Node& BuildPill(engine::Node& parent, const std::string& name, float y, Color color, const Message& text) {
    engine::Node& pill = CreateImage(parent, name, kCentre, {0, y}, kMarkSize, "rounded", color).node();
    CreateLabel(pill, "Text", kCentre, {0, 0}, kMarkSize, kScreenFontSize, text).bold = true;
    return pill;
}

}  // namespace

// The manager is added first because the ladder's pointers are stored in it and the step cards'
// buttons call it. The tab is returned without being hidden, which leaves its visibility to the
// caller.
engine::Node& BuildRankingTab(engine::Node& root, engine::Node& managers) {
    auto& ranking = managers.AddComponent<RankingMenu>();
    engine::Node& tab = CreateFullScreenRoot(root, "RankingMenu");
    // The negative height is an inset, not a size. Once the top anchor is moved to 1 below, the
    // view is as tall as the screen less kLadderViewBottom and kLadderViewTop, and its foot stands
    // 220 above the screen's bottom edge.
    engine::Node& view =
        CreateUiChild(tab, "Ladder", kFoot, {0, kLadderViewBottom}, {1080, -kLadderViewBottom - kLadderViewTop});
    Grow(view, {0.5f, 0});
    RectOf(view).anchorMax.y = 1;  // up to under the top bar of a screen of any height
    engine::RectTransform& content = BuildView(view, 1080, true);
    BuildLadder(content, ranking.ladder, kLadderTrackX, 1, 1);
    ranking.ladder.finalBlock->GetComponent<engine::RectTransform>()->anchoredPosition.x = 0;
    // The button is on the block rather than on the chest, so its area is the whole 900 by 900
    // block, gauge included.
    ranking.ladder.finalBlock->AddComponent<engine::Button>().Bind(ranking, &RankingMenu::FinalChestButton);
    ranking.ladder.starCounterRect->anchoredPosition.x = kLadderTrackX;
    // Rank 0 has no threshold, so its emblem stands half its own height, 95, above the foot and
    // isn't cut off. Rank r takes rankSteps[r - 1], so that table needs an entry for each rank but
    // the first.
    for (int rank = 0; rank < static_cast<int>(kRankCount); ++rank) {
        const float height = rank == 0 ? kRankEmblemSize.y * 0.5f
                                       : FillLength(rankSteps[static_cast<std::size_t>(rank - 1)]);
        // The centre is at -170 - 250 = -420, so the emblem's left edge, -515, stays inside the
        // view's edge at -540.
        BuildEmblem(content.node(), "Rank" + std::to_string(rank), kFoot, {kRankEmblemX + kLadderTrackX, height},
                    kRankEmblemSize, rank, nullptr);
    }
    for (std::size_t step = 0; step < kRewardStepCount; ++step) BuildStepCard(content.node(), ranking, step);
    // The names and colours must match those BuildEmblem uses, or an emblem changed by the manager
    // would differ from those on the ladder. The colour table has five entries, so rankSprite
    // can't be longer.
    for (std::size_t tier = 0; tier < ranking.rankSprite.size(); ++tier) {
        ranking.rankSprite[tier] = "rank_emblem" + std::to_string(tier);
        ranking.rankColor[tier] = kRankEmblemColors[tier];
    }
    ranking.screenYFocus = kScreenYFocus;
    ranking.yContentMin = kYContentMin;
    ranking.starCounterAbove = kRankingStarCounterAbove;
    // Half the counter, half an emblem and the gap: 48 + 95 + 10 = 153. At that distance between
    // their centres, counter and emblem are still 10 apart.
    ranking.starCounterReach = kStarCounterSize.y * 0.5f + kRankEmblemSize.y * 0.5f + kStarCounterGap;
    ranking.messageHeight = kRankingMessageHeight;
    return tab;
}

// Index 2 is the ranks tab in each of the menu's arrays used here, so moving the tab means
// changing them all together. The tab's animator must already be in buttonsAnim, with an Image on
// the same node, since both are dereferenced at once. The callbacks hold the ranking manager by
// reference, so it must live as long as the menu can call them.
void SetMainMenuEmblem(MainUI& menu) {
    RankingMenu& ranking = *RankingMenu::instance;
    menu.initSubMenus[2] = [&ranking] { ranking.Init(); };
    menu.checkForWarning[2] = [&ranking] { return ranking.CheckMenuWarning(); };
    auto* icon = menu.buttonsAnim[2]->node().GetComponent<engine::Image>();
    ranking.mainMenuRankImg = icon;
    ranking.mainMenuRankTxt = &CreateLabel(icon->node(), "Numeral", kCentre, {0, 0}, kTabNumeralSize, kSmallFontSize);
    ranking.mainMenuRankTxt->bold = true;
    ranking.mainMenuRankTxt->color = kRankNumeralColor;
}

void BuildNewRankPanel(engine::Node& root) {
    RankingMenu& ranking = *RankingMenu::instance;
    engine::Node& cover = CreateDimmedRoot(root, "NewRankPanel", kOverlayColor);
    ranking.newRankUnlockedPanel = &cover;
    engine::Node& card = CreateImage(cover, "Card", kCentre, {0, 0}, kNewRankCardSize, "panel", kCardColor).node();
    CreateLabel(card, "Title", kTop, {0, kCardTitleY}, {700, 110}, kHeadingFontSize, TrIn("panel title", "New rank!")).bold = true;
    // Rank 0 is a starting look. The numeral and the image are both handed to the manager, and
    // both have to be set for the rank that was reached before the panel is shown.
    ranking.newRankUnlockedRankTxt =
        &BuildEmblem(card, "Emblem", kCentre, {0, 60}, kNewRankEmblemSize, 0, &ranking.newRankUnlockedRankImg);
    CreateButton(card, "CloseNewRank", kBottom, {0, kPrimaryButtonY}, kPrimaryButtonSize, TrIn("button", "Great"))
        .button.Bind(ranking, &RankingMenu::CloseNewRankUnlockedPanel);
}

// The FinalPanel component sits on the hidden cover itself and is reachable through ui.finalPanel.
// The parts are added from back to front: frame, card, side ladder, then the two catchers that
// take taps.
void BuildFinalPanel(engine::Node& root, InGameUI& ui) {
    engine::Node& cover = CreateDimmedRoot(root, "FinalPanel", kPanelDimColor);
    auto& panel = cover.AddComponent<FinalPanel>();
    ui.finalPanel = &panel;
    panel.buttonDelay = kPanelButtonDelay;
    panel.screenYFocus = kScreenYFocus;

    // One frame holds the card and the ladder, so no stone shows between them; square, so no corner of the board
    // shows round it.
    const float frameLeft = kFinalCardX - kFinalCardSize.x * 0.5f, frameRight = kSideLadderX + kSideLadderSize.x * 0.5f;
    CreateImage(cover, "Frame", kCentre, {(frameLeft + frameRight) * 0.5f, kFinalCardY},
                {frameRight - frameLeft + kFinalFrameMargin * 2, kFinalCardSize.y + kFinalFrameMargin * 2}, "square",
                kFinalFrameColor);
    engine::Node& card =
        CreateImage(cover, "Card", kCentre, {kFinalCardX, kFinalCardY}, kFinalCardSize, "panel", kPanelColor).node();
    panel.levelText = &CreateLabel(card, "Level", kTop, {0, -120}, {560, 110}, kHeadingFontSize);
    panel.levelText->bold = true;
    panel.levelCompletedAnim = &panel.levelText->node().AddComponent<engine::Animator>();
    panel.levelCompletedAnim->controller = BumpStates();
    CreateLabel(card, "Completed", kTop, {0, -215}, {560, 70}, kScreenFontSize, Tr("Complete!")).color = kMutedTextColor;
    engine::Image& star =
        CreateImage(card, "RedStar", kCentre, {0, kFinalStarY}, kFinalStarSize, "star", kRedStarColor);
    panel.redStarRewardAnim = &star.node().AddComponent<engine::Animator>();
    panel.redStarRewardAnim->controller = BumpStates();
    panel.redStarRewardTxt = &CreateLabel(star.node(), "Reward", kCentre, {0, -8}, {200, 120}, kHeadingFontSize);
    panel.redStarRewardTxt->bold = true;
    // Super hard and hard share the first row, so at most one of them may be active. Rows are 96
    // apart for pills 84 high, which leaves 12 between them, and the first pill's top, 80, stays
    // under the star's foot at 95.
    panel.superHardLevelGO = &BuildPill(card, "SuperHard", kFinalMarksY[0], kSuperHardColor, TrIn("end panel mark", "Super hard x3"));
    panel.hardLevelGO = &BuildPill(card, "Hard", kFinalMarksY[0], kHardColor, TrIn("end panel mark", "Hard x2"));
    panel.firstTryGO = &BuildPill(card, "FirstTry", kFinalMarksY[1], kFirstTryColor, TrIn("end panel mark", "First try x2"));
    panel.newRewardUnlocked = &BuildPill(card, "NewReward", kFinalMarksY[2], kNewRewardColor, TrIn("end panel mark", "New reward!"));

    // The two buttons are 166 apart and 150 high, which leaves 16 between them. The upper one ends
    // 374 above the card's foot, under the third mark's lower edge at 394.
    LabelledButton next = CreateButton(card, "NextButton", kBottom, {0, kFinalNextY}, kFinalButtonSize, TrIn("button", "Home"));
    next.button.Bind(panel, &FinalPanel::NextButton);
    panel.nextButtonGO = &next.button.node();
    LabelledButton ranks = CreateButton(card, "GoToRanking", kBottom, {0, kFinalRanksY}, kFinalButtonSize, TrIn("button", "Ranks"));
    ranks.button.Bind(panel, &FinalPanel::GoToRanking);
    panel.goToRankingButton = &ranks.button.node();

    engine::Node& side = CreateImage(cover, "SideLadder", kCentre, {kSideLadderX, kFinalCardY}, kSideLadderSize,
                                     "panel", kPanelColor)
                             .node();
    panel.lateralPanelRect = &side;
    engine::Node& view = CreateUiChild(side, "View", kCentre, {0, 0}, kSideLadderSize);
    // Built with scrolling off, so drags don't move this ladder and its content has to be
    // positioned by code.
    BuildLadder(BuildView(view, kSideLadderSize.x, false), panel.ladder, kSideLadderTrackX, kSideLadderScale,
                kSideCounterScale);
    panel.ladder.finalBlock->GetComponent<engine::RectTransform>()->anchoredPosition.x = 0;
    // Puts the counter to the right of the dots instead of on the track: -60 + 25.2 + 8 + 92 =
    // 65.2. Its right edge is then at 157.2, inside the ladder's half width of 170.
    panel.ladder.starCounterRect->anchoredPosition.x =
        kSideLadderTrackX + kLadderDotSize.x * 0.5f * kSideLadderScale + kStarCounterBesideGap +
        kStarCounterSize.x * 0.5f * kSideCounterScale;
    // Over the ladder: a tap on it goes to the ranking tab as the button does, once the button shows.
    panel.goToRankingTouchCatcher = &CreateUiChild(side, "TouchCatcher", kCentre, {0, 0}, kSideLadderSize);
    auto& catcher = panel.goToRankingTouchCatcher->AddComponent<engine::Button>();
    catcher.Bind(panel, &FinalPanel::GoToRanking);
    catcher.tabStop = false;  // the ranks button beside it is the keys' way there
    // Over everything while the stars count, the side ladder included: a tap anywhere skips the count.
    panel.skipCatcher = &CreateFullScreenRoot(cover, "SkipCount");
    // While active it covers the Home and Ranks buttons too, so it must be switched off before
    // they can take a tap.
    panel.skipCatcher->AddComponent<engine::Button>().Bind(panel, &FinalPanel::SkipCount);
}

// The manager goes on its own node, apart from the panel, so hiding the panel does not switch the
// manager off with it.
void BuildRewardPanel(engine::Node& canvas, engine::Node& managers) {
    auto& rewards = managers.AddComponent<RewardManager>();
    engine::Node& root = CreateFullScreenRoot(canvas, "Rewards");
    engine::Node& cover = CreateDimmedRoot(root, "RewardPanel", kOverlayColor);
    rewards.panelGO = &cover;
    engine::Node& card = CreateImage(cover, "Card", kCentre, {0, 0}, kRewardCardSize, "panel", kCardColor).node();
    CreateLabel(card, "Title", kTop, {0, kCardTitleY}, {800, 110}, kHeadingFontSize, TrIn("panel title", "Your reward")).bold = true;
    for (std::size_t j = 0; j < RewardManager::kSlots; ++j) {
        // 1.5 is the middle of slots 0 to 3, which puts them at -330, -110, 110 and 330, with 20
        // between neighbours. Another number of slots would need another middle.
        const float x = kRewardSlotSpacing * (static_cast<float>(j) - 1.5f);
        engine::Node& slot =
            CreateImage(card, "Slot" + std::to_string(j), kCentre, {x, 40}, kRewardSlotSize, "rounded", kPillColor)
                .node();
        rewards.rewardBlock[j] = &slot;
        // The coin is a starting picture; the slot's real picture and colour come in through this
        // pointer.
        rewards.rewardBlockImg[j] = &CreateImage(slot, "Picture", kCentre, {0, 30}, kRewardPictureSize, "coin", {});
        rewards.rewardBlockTxt[j] = &CreateLabel(slot, "Count", kCentre, {0, -85}, {190, 70}, kScreenFontSize);
        rewards.rewardBlockTxt[j]->bold = true;
    }
    for (std::size_t t = 0; t < kRewardLooks.size(); ++t) {
        rewards.rewardSprite[t] = kRewardLooks[t].picture;
        rewards.rewardColor[t] = kRewardLooks[t].color;
    }
    CreateButton(card, "RewardClose", kBottom, {0, kPrimaryButtonY}, kPrimaryButtonSize, TrIn("button", "Collect"))
        .button.Bind(rewards, &RewardManager::Close);
    // The function itself is stored, not a coin, so the manager can have coins built when it needs
    // them.
    rewards.itemCoin = BuildItemCoin;
    rewards.itemZ = kItemZ;
    rewards.revealDelay = kRewardRevealDelay;
    // The same spacing the slots were laid out with, so positions the manager works out from it
    // agree with those here.
    rewards.slotSpacing = kRewardSlotSpacing;
}

// Kind 0 is the one-move level and kind 1 the survival level. The headers, dot counts, steps, rows
// and marks are parallel arrays, so an entry has to sit at the same index in all of them. Both
// kinds are built in the same place, and whoever uses bonusTopPanelContent and bonusDots must show
// one kind at a time.
void BuildBonusTopPanel(engine::Node& panel, InGameUI& ui) {
    // TRANSLATORS: the goal of each bonus level, over its row of dots; one line of about 40 characters.
    const std::array<Message, 2> headers{
        Message(TrCount("Reach {count} stone in one move", "Reach {count} stones in one move")).Count(kOneMoveDots),
        Message(TrCount("Play {count} move", "Play all {count} moves")).Count(kSurvivalDots)};
    const std::array<std::size_t, 2> dots{kOneMoveDots, kSurvivalDots};
    const std::array<const std::array<std::int32_t, 3>*, 2> steps{&kOneMoveRewardSteps, &kSurvivalRewardSteps};
    // These point at the lists inside ui, so the loop fills them directly. Dots are appended, so
    // the lists must be empty beforehand; a second call would leave old dots in front and shift
    // the indices.
    const std::array<std::vector<engine::Image*>*, 2> rows{&ui.bonus1ShotDots, &ui.bonusSurvivalDots};
    const std::array<std::array<engine::Node*, 3>*, 2> marks{&ui.bonus1ShotRewardRect, &ui.bonusSurvivalRewardRect};
    for (std::size_t kind = 0; kind < 2; ++kind) {
        ui.bonusTopPanelContent[kind] = &CreateLabel(panel, std::string("BonusHeader") + std::to_string(kind), kCentre,
                                                     {0, kGoalCountersY + 60}, {1000, 70}, kSmallFontSize, headers[kind])
                                             .node();
        engine::Node& row = CreateUiChild(panel, "BonusDots" + std::to_string(kind), kCentre,
                                          {0, kGoalCountersY - kBonusDotsBelow}, {1000, 120});
        ui.bonusDots[kind] = &row;
        // Centres the row on the panel: 16 dots start at -54 * 15 / 2 = -405, and 10 dots at -243.
        const float first = -kBonusDotSpacing * static_cast<float>(dots[kind] - 1) * 0.5f;
        // Counts from 1, as the reward steps do. In the row of 16, n = 1 gives -405 and n = 16
        // gives 405; a step outside the row's range would put its star beside the dots.
        const auto xOf = [&](std::int32_t n) { return first + kBonusDotSpacing * static_cast<float>(n - 1); };
        for (std::size_t i = 0; i < dots[kind]; ++i) {
            rows[kind]->push_back(&CreateImage(row, "Dot" + std::to_string(i), kCentre,
                                               {xOf(static_cast<std::int32_t>(i + 1)), 0}, kBonusDotSize, "circle",
                                               kBonusDotsColor[0]));
        }
        // A step's star stands over the dot that reaches it.
        for (std::size_t k = 0; k < 3; ++k) {
            (*marks[kind])[k] =
                &CreateImage(row, "Step" + std::to_string(k), kCentre, {xOf((*steps[kind])[k]), kBonusMarkY}, kBonusMarkSize,
                             "star", kYellowStarColor)
                     .node();
        }
    }
    ui.stuckGO = &BuildPill(panel, "BonusStuck", kGoalCountersY - 150, kHardColor, Tr("No move left"));
    ui.bonusDotsColor = kBonusDotsColor;
}

}  // namespace game::scene
