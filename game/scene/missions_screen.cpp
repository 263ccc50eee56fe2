/*
 * Builds the menu tab of objectives: a daily and a weekly list that pay green stars, each with a
 * progress bar, chests and a countdown, and an all-time list that pays coins. BuildMissionsTab
 * adds an AchievementsMenu to the managers node, builds the nodes and stores pointers to them in
 * that component; a tap then travels back as an index through small lambdas. The menu's arrays
 * keep one order: daily 0, weekly 1, all-time 2. BuildChestInfos takes the finished component, so
 * it runs after BuildMissionsTab, and hangs the price bubbles from a root of its own choosing by
 * the caller.
 */
#include "game/scene/missions_screen.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/achievements_timers.h"
#include "game/scene/animation_states.h"
#include "game/scene/flight_values.h"
#include "game/scene/item_templates.h"
#include "game/scene/ladder_values.h"
#include "game/scene/menu_values.h"
#include "game/scene/missions_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

using Tap = std::function<void(int index)>;

// Dereferences the component unchecked, so the node must carry a RectTransform, as those from the
// UI builders here do.
engine::RectTransform& RectOf(engine::Node& node) { return *node.GetComponent<engine::RectTransform>(); }


// Adds a Button of its own, so it is for plain nodes such as the chests; a card's Collect button
// comes with one and has its onClick set directly. The closure owns its copy of the tap and the
// index, and so outlives this call.
void SetOnClick(engine::Node& node, Tap tap, int index) {
    node.AddComponent<engine::Button>().onClick = [tap = std::move(tap), index] { tap(index); };
}

// The count is put in even for a title without a target: BuildCards then passes 0.
Message Title(Phrase words, std::int32_t target) { return Message(words).Count(target); }

// A gauge: its dark track and the fill that grows from the track's left edge; returns the fill.
engine::RectTransform& BuildGauge(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 at, engine::Vec2 size, Color fillColor) {
    engine::Image& track = CreateImage(parent, name, anchor, at, size, "rounded", kGaugeTrackColor);
    engine::Image& fill = CreateImage(track.node(), "Fill", {0, 0.5f}, {0, 0}, size, "rounded", fillColor);
    // Anchor and pivot are both at the left middle, so a new width moves only the right end. With
    // a centred pivot half of the fill would stick out to the left of the track.
    RectOf(fill.node()).pivot = {0, 0.5f};
    return RectOf(fill.node());
}

// What differs from one card to the next; the title already has its target filled in.
struct CardLook {
    Message title;
    const char* picture;
    Color color;
    std::int32_t reward;
};

// The index goes only to the tap, not into the position: every card starts at the first card's
// place, and cardRect is the handle for moving it down the list. The Collect button, its greyed
// twin and the tick share one spot and none is hidden here, so which of them shows is left to the
// menu.
ObjectiveCard BuildCard(engine::Node& content, const std::string& name, const CardLook& look, const Tap& collect,
                        int index) {
    ObjectiveCard card;
    engine::Node& plate =
        CreateImage(content, name, kTop, {0, -AchievementsMenu::kFirstCardY}, kMissionCardSize, "rounded",
                    kMissionCardColor)
            .node();
    card.cardRect = &RectOf(plate);
    card.cardRewardGO =
        &CreateImage(plate, "Reward", kCentre, kRewardMarkPosition, kRewardMarkSize, look.picture, look.color).node();
    CreateBoldLabel(plate, "RewardCount", kCentre, {kRewardMarkPosition.x, kRewardCountY}, kRewardCountSize, kGaugeFontSize,
                    Message::Number(look.reward));
    CreateLabel(plate, "Title", kCentre, kCardTitlePosition, kCardTitleSize, kCardFontSize, look.title).alignment =
        engine::TextAlign::Left;
    const engine::Vec2 gaugeSize{AchievementsMenu::kGaugeWidth, kGaugeHeight};
    card.gaugeFill = &BuildGauge(plate, "Gauge", kCentre, kGaugePosition, gaugeSize, kGaugeFillColor);
    // BuildGauge returns the fill, whose parent is the track. The text hangs from the track so
    // that it stays centred on the whole gauge however short the fill is.
    card.gaugeTxt = &CreateBoldLabel(*card.gaugeFill->node().parent(), "Text", kCentre, {0, 0}, gaugeSize,
                                     kGaugeFontSize);
    LabelledButton get = CreateButton(plate, "Collect", kCentre, kCardButtonPosition, kCardButtonSize, TrIn("button", "Collect"));
    get.label.fontSize = kCardFontSize;
    // Captured by value: collect is a reference to a function object that is gone once the lists
    // are built.
    get.button.onClick = [collect, index] { collect(index); };
    card.activeGetButton = &get.button.node();
    LabelledButton greyed = CreateButton(plate, "Inactive", kCentre, kCardButtonPosition, kCardButtonSize, TrIn("button", "Collect"));
    greyed.label.fontSize = kCardFontSize;
    greyed.label.color = kMutedTextColor;
    // Has no onClick either; it only holds the place of the live button.
    greyed.button.interactable = false;
    greyed.button.node().GetComponent<engine::Image>()->color = kInactiveButtonColor;
    card.inactiveGetButton = &greyed.button.node();
    card.tick =
        &CreateImage(plate, "Tick", kCentre, kCardButtonPosition, kCardTickSize, "tick", kMissionTickColor).node();
    return card;
}

// A list's scroll view between two heights, and its content, as tall as its cards.
engine::RectTransform& BuildListView(engine::Node& list, float top, std::size_t cards) {
    // The height is negative on purpose: with the anchors stretched below, it is added to the
    // parent's height. Say top is -500 and the bottom inset 250: the size is -750 and the offset
    // -125, so on a 1920 canvas the view is 1170 tall, from 250 above the bottom edge to 500 under
    // the top.
    engine::Node& view = CreateUiChild(list, "View", kTop, {0, (top + kListBottomInset) * 0.5f},
                                       {kListWidth, top - kListBottomInset});
    RectOf(view).anchorMin = {0.5f, 0};  // stretched between its two insets
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // Worked out once from the number of cards; a card added later would need a taller content.
    const float height = AchievementsMenu::kCardSpacing * static_cast<float>(cards) + kListEndMargin;
    engine::Node& content = CreateUiChild(view, "Content", kTop, {0, 0}, {kListWidth, height});
    // Hung by its top edge, the content shows the first card at position 0 and its extra height
    // runs out below the view.
    RectOf(content).pivot = {0.5f, 1};
    scroll.content = &RectOf(content);
    return RectOf(content);
}

// The caption is aligned right and the time left, so the two meet at the same gap whatever the
// caption's length in a translation: its box, 500 wide about -210, ends at x 40.
void BuildCountdown(engine::Node& list, Phrase caption, StarList counted) {
    CreateLabel(list, "CountdownCaption", kTop, {-210, kCountdownY}, {500, 70}, kScreenFontSize * 0.85f, caption)
        .alignment = engine::TextAlign::Right;
    engine::Text& timer =
        CreateBoldLabel(list, "Countdown", kTop, {kCountdownX, kCountdownY}, kCountdownSize, kScreenFontSize * 0.85f);
    timer.alignment = engine::TextAlign::Left;
    // The list is already inactive when this is added, so the text and the list to count are both
    // set before it is first shown.
    auto& countdown = timer.node().AddComponent<AchievementsTimer>();
    countdown.timerTxt = &timer;
    countdown.list = counted;
}

// A chest stands on the bar at its own price: if the full bar were 100 stars, a chest of 25 would
// be a quarter of the way along. The price labels and the bubbles' tips use the same x, so they
// stay in line. A price above kProgressFullStars would fall beyond the bar's right end.
float ChestX(std::size_t chest) {
    return kProgressBarLeft + AchievementsMenu::kProgressWidth * static_cast<float>(ChestGreenStars(chest)) /
                                  static_cast<float>(AchievementsMenu::kProgressFullStars);
}

// Fills in the given StarProgress, the daily or the weekly one; element i of each of its chest
// arrays belongs to the same chest.
void BuildProgress(engine::Node& list, StarProgress& progress, const Tap& chestTap) {
    engine::Image& star =
        CreateImage(list, "ProgressStar", kTop, kProgressStarPosition, kProgressStarSize, "star", kGreenStarColor);
    progress.progressStarGO = &star.node();
    progress.progressStarTxt =
        &CreateBoldLabel(star.node(), "Count", kCentre, {0, -4}, kProgressStarSize - engine::Vec2{0, 8}, kGaugeFontSize);
    progress.progressStarTxt->color = kButtonTextColor;
    const float width = AchievementsMenu::kProgressWidth;
    // Placed by its centre, hence the half width: the fill then starts at kProgressBarLeft, the
    // zero that ChestX measures from.
    progress.progressGaugeFill = &BuildGauge(list, "ProgressBar", kTop,
                                             {kProgressBarLeft + width * 0.5f, kProgressBarY},
                                             {width, kProgressBarHeight}, kProgressFillColor);
    for (std::size_t i = 0; i < kChestCount; ++i) {
        const float x = ChestX(i);
        const std::string n = std::to_string(i);
        // Made before the chest so that it lies behind it, and beside it in the tree rather than
        // under it, so the glow can be switched without touching the chest.
        progress.chestHighlight[i] =
            &CreateImage(list, "ChestGlow" + n, kTop, {x, kChestsY}, kChestGlowSize, "halo", kChestGlowColor).node();
        engine::Image& chest = CreateImage(list, "Chest" + n, kTop, {x, kChestsY}, kChestSize, "chest", kChestColor);
        SetOnClick(chest.node(), chestTap, static_cast<int>(i));
        progress.chestImg[i] = &chest;
        AddFocusMark(chest.node(), kChestSize);
        progress.chestWarning[i] = &CreateWarningMark(chest.node(), kChestWarningPosition, kWarningSize, kWarningColor);
        CreateLabel(list, "ChestStars" + n, kTop, {x, kChestLabelY}, {120, 50}, kGaugeFontSize,
                    Message::Number(ChestGreenStars(i)))
            .color = kMutedTextColor;
    }
}

// The bubble that tells a closed chest's price, kept inside the screen, its tip at the chest.
engine::Node& BuildChestInfo(engine::Node& infos, const std::string& name, std::size_t chest, AchievementsMenu& menu) {
    // Near the screen's side the bubble stops but its tip goes on: with a limit of 300 and a chest
    // at 420, the bubble stands at 300 and the tip 120 to the right of its centre, still at the
    // chest.
    const float x = std::clamp(ChestX(chest), -kChestInfoMaxX, kChestInfoMaxX);
    // The edge is counted twice, once for each opposite side; the face drawn over it leaves that
    // rim showing.
    const engine::Vec2 edged = kChestInfoSize + engine::Vec2{kChestInfoEdge, kChestInfoEdge} * 2;
    engine::Node& bubble = CreateImage(infos, name, kTop, {x, kChestInfoY}, edged, "panel", kChestInfoEdgeColor).node();
    // The 2 sinks the tip into the panel so no gap shows between them: for a panel 200 tall and a
    // tip of 40, the tip's centre is at 118 and its foot at 98, inside the edge at 100.
    CreateImage(bubble, "Tip", kCentre, {ChestX(chest) - x, (edged.y + kChestInfoTipSize.y) * 0.5f - 2},
                kChestInfoTipSize, "pointer", kChestInfoEdgeColor);
    CreateImage(bubble, "Face", kCentre, {0, 0}, kChestInfoSize, "panel", kChestInfoColor);
    CreateLabel(bubble, "Text", kCentre, {0, 0}, kChestInfoSize, kScreenFontSize * 0.75f,
                Message(TrCount("Collect {count} green star to open", "Collect {count} green stars to open"))
                    .Count(ChestGreenStars(chest)));
    // The bubble lies over the full-screen catcher, so it needs the same handler for a tap on it
    // to close it too.
    bubble.AddComponent<engine::Button>().Bind(menu, &AchievementsMenu::CloseChestInfo);
    bubble.SetActive(false);
    return bubble;
}

// The -1 centres a row of three: i of 0, 1 and 2 gives one spacing to the left, the middle and one
// to the right. Another button would put the row off centre.
void BuildTopButton(engine::Node& tab, AchievementsMenu& menu, std::size_t i) {
    const float x = kTopButtonSpacing * (static_cast<float>(i) - 1);
    engine::Node& button = CreateUiChild(tab, std::string("TopButton") + kTopButtonNames[i], kTop, {x, kTopButtonsY},
                                         kTopButtonSize);
    SetOnClick(button, [&menu](int index) { menu.TopButton(index); }, static_cast<int>(i));
    auto& anim = button.AddComponent<engine::Animator>();
    anim.controller = MissionTopButtonStates();
    menu.buttonsAnim[i] = &anim;
    const engine::Vec2 face{kTopButtonSize.x, kTopButtonSize.y - kTopButtonFootDrop};
    // Foot and face are each shorter than the button by the drop and shifted half of it down and
    // up. At a height of 120 and a drop of 12 both are 108 tall, and 12 of the foot shows under
    // the face. Their colours are left empty here; the menu holds the sets in buttonTopColor and
    // buttonBottomColor.
    menu.buttonsImgBottom[i] =
        &CreateImage(button, "Foot", kCentre, {0, -kTopButtonFootDrop * 0.5f}, face, "rounded", {});
    menu.buttonsImgTop[i] = &CreateImage(button, "Face", kCentre, {0, kTopButtonFootDrop * 0.5f}, face, "rounded", {});
    CreateBoldLabel(button, "Label", kCentre, {0, kTopButtonFootDrop * 0.5f}, kTopButtonLabelSize, kScreenFontSize,
                    kTopButtonLabels[i]);
    AddFocusMark(button, kTopButtonSize);  // under the warning mark that overhangs its corner
    menu.topButtonWarning[i] = &CreateWarningMark(button, kTopButtonWarningPosition, kWarningSize, kWarningColor);
}

// The titles set the number of cards. Rewards must be at least as many, and targets either as many
// or none at all, for neither is checked. A card's place in the returned vector is the index its
// tap reports.
std::vector<ObjectiveCard> BuildCards(engine::RectTransform& content, std::span<const Phrase> titles,
                                      std::span<const std::int32_t> targets, std::span<const std::int32_t> rewards,
                                      bool coins, const Tap& collect) {
    std::vector<ObjectiveCard> cards;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const CardLook look{Title(titles[i], targets.empty() ? 0 : targets[i]), coins ? "coin" : "star",
                            coins ? kCoinColor : kGreenStarColor, rewards[i]};
        cards.push_back(BuildCard(content.node(), "Card" + std::to_string(i), look, collect, static_cast<int>(i)));
    }
    return cards;
}

// A star list: its progress bar and chests, its countdown and its cards; shown by the tab.
struct StarListLook {
    const char* name;
    std::span<const Phrase> titles;
    Phrase caption;
};

// Any list but Daily is built as the weekly one. The titles must match the targets and rewards of
// RulesOf(list) in number and order.
void BuildStarList(engine::Node& tab, StarList list, const StarListLook& look, AchievementsMenu& menu, Tap collect,
                   Tap chestTap) {
    engine::Node& root = CreateFullScreenRoot(tab, look.name);
    root.SetActive(false);  // until the tab shows it: its countdown then reads the profile
    const bool daily = list == StarList::Daily;
    BuildProgress(root, daily ? menu.dailyProgress : menu.weeklyProgress, chestTap);
    BuildCountdown(root, look.caption, list);
    engine::RectTransform& content = BuildListView(root, kStarListTop, look.titles.size());
    const StarListRules& rules = RulesOf(list);
    (daily ? menu.dailyCards : menu.weeklyCards) =
        BuildCards(content, look.titles, rules.targets, rules.greenStars, false, collect);
    const std::size_t index = daily ? 0 : 1;
    menu.subMenusGO[index] = &root;
    menu.subMenuContentRect[index] = &content;
}

}  // namespace

engine::Node& BuildMissionsTab(engine::Node& root, engine::Node& managers, MainUI& menu) {
    // The callbacks below keep a reference to this component, so it must stay in place for as long
    // as the tab's buttons or the main menu can call them.
    auto& missions = managers.AddComponent<AchievementsMenu>();
    engine::Node& tab = CreateFullScreenRoot(root, "AchievementsMenu");
    for (std::size_t i = 0; i < kMissionListCount; ++i) BuildTopButton(tab, missions, i);
    BuildStarList(
        tab, StarList::Daily, {"DailyList", kDailyTitles, kDailyCountdownCaption}, missions,
        [&missions](int i) { missions.GetDailyReward(i); }, [&missions](int i) { missions.DailyChestButton(i); });
    BuildStarList(
        tab, StarList::Weekly, {"WeeklyList", kWeeklyTitles, kWeeklyCountdownCaption}, missions,
        [&missions](int i) { missions.GetWeeklyReward(i); }, [&missions](int i) { missions.WeeklyChestButton(i); });
    engine::Node& allTime = CreateFullScreenRoot(tab, "AllTimeList");
    allTime.SetActive(false);
    // The height comes from kAllTimeObjectiveCount but the cards from kAllTimeTitles, so the two
    // must agree or the scrolling would end short of the last card or past it.
    engine::RectTransform& allTimeContent = BuildListView(allTime, kAllTimeListTop, kAllTimeObjectiveCount);
    missions.allTimeCards = BuildCards(allTimeContent, kAllTimeTitles, {}, allTimeRewards, true,
                                       [&missions](int i) { missions.GetAllTimeReward(i); });
    missions.subMenusGO[2] = &allTime;
    missions.subMenuContentRect[2] = &allTimeContent;

    missions.buttonTopColor = kTopButtonTopColor;
    missions.buttonBottomColor = kTopButtonBottomColor;
    missions.chestSprite = {"chest", "chest_open"};
    missions.itemGreenStar = BuildItemGreenStar;
    missions.itemZ = kItemZ;
    // Slot 1 is this tab, the second in kTabNames. Init is handed over, not called, so the nodes
    // keep the state they were built in until the menu runs it.
    menu.initSubMenus[1] = [&missions] { missions.Init(); };
    menu.checkForWarning[1] = [&missions] { return missions.CheckMenuWarning(); };
    return tab;
}

// Over the whole menu, its top bar and tab bar too, under the panels: a tap anywhere closes the bubble.
void BuildChestInfos(engine::Node& root, AchievementsMenu& missions) {
    // Made before the bubbles so that they lie over it and get their own taps.
    engine::Node& catcher = CreateFullScreenRoot(root, "ChestInfoCatcher");
    catcher.AddComponent<engine::Button>().Bind(missions, &AchievementsMenu::CloseChestInfo);
    // Left active, it would cover the whole menu and take its taps.
    catcher.SetActive(false);
    missions.panelCatchTouch = &catcher;
    engine::Node& infos = CreateFullScreenRoot(root, "ChestInfos");
    for (std::size_t i = 0; i < kChestCount; ++i) {
        // ChestX depends on the chest alone, so the daily and weekly bubbles of one chest share a
        // place and a price; each list still has its own set to open and close.
        missions.dailyProgress.chestInfo[i] = &BuildChestInfo(infos, "DailyChestInfo" + std::to_string(i), i, missions);
        missions.weeklyProgress.chestInfo[i] =
            &BuildChestInfo(infos, "WeeklyChestInfo" + std::to_string(i), i, missions);
    }
}

}  // namespace game::scene
