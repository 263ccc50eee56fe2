/*
 * Builds the main menu and the fade overlay as trees of nodes, and hands the managers pointers to
 * the nodes they work on. A helper takes a parent node and a manager, creates its nodes, stores
 * their addresses in the manager's fields and binds the buttons to the manager's methods. The
 * menu's arrays share one index: 0 is home, 1 missions, 2 ranking. BuildMainMenu calls the helpers
 * in an order that matters, because the language panel copies the settings card and needs the
 * chooser that BuildSettingsPanel adds.
 */
#include "game/scene/main_menu_screen.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/fade_manager.h"
#include "game/menus/home_menu.h"
#include "game/menus/language_chooser.h"
#include "game/menus/life_counter.h"
#include "game/menus/main_ui.h"
#include "game/menus/refill_lives_panel.h"
#include "game/menus/settings_panel.h"
#include "game/scene/animation_states.h"
#include "game/scene/decor_screen.h"
#include "game/scene/economy_values.h"
#include "game/scene/flight_values.h"
#include "game/scene/item_templates.h"
#include "game/scene/ladder_screens.h"
#include "game/scene/missions_screen.h"
#include "game/scene/menu_values.h"
#include "game/scene/rule_numbers.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"
#include "game/shared/languages.h"

namespace game::scene {
namespace {

// A dimmed screen that takes every press, and the card over it; returns the card.
engine::Node& CreatePanel(engine::Node& root, const std::string& name, const Message& title, engine::Vec2 size,
                          engine::Node*& panelGO) {
    // Two nodes go back to the caller: the card, to put content on, and through `panelGO` the
    // whole panel, which is what a manager has to switch on and off so that the dimmed background
    // goes with the card.
    engine::Node& panel = CreateFullScreenRoot(root, name);
    CreateImage(panel, "Dim", {0, 0}, {0, 0}, {0, 0}, "square", kOverlayColor).node();
    // The image is made at the lower left corner with no size. Moving anchorMax to the opposite
    // corner stretches it over the whole panel, whatever the screen's shape.
    auto* dim = panel.Find("Dim")->GetComponent<engine::RectTransform>();
    dim->anchorMax = {1, 1};
    panel.AddComponent<engine::CanvasGroup>();
    engine::Node& card = CreateImage(panel, "Card", kCentre, {0, 0}, size, "panel", kCardColor).node();
    // The title is centred and 280 narrower than the card, which leaves 140 on each side: a card
    // 900 wide gets a title 620 wide. The right-hand gap is where CreateCloseButton puts its
    // cross.
    CreateBoldLabel(card, "Title", kTop, {0, kCardTitleY}, {size.x - 280, 110}, kHeadingFontSize, title);
    // Panels start hidden, and the pointer is handed over in that state, so whoever opens one has
    // to activate it first.
    panel.SetActive(false);
    panelGO = &panel;
    return card;
}

// What opens a locked tab, from the red stars it opens at.
Message LockedTabMessage(std::int32_t redStars) {
    // Both forms are needed because the threshold comes from a table and may be 1. The count
    // chooses the form and also replaces {count}, so a threshold of 5 reads "Collect 5 red stars
    // to unlock!".
    return Message(TrCount("Collect {count} red star to unlock!", "Collect {count} red stars to unlock!"))
        .Count(redStars);
}

// The button comes back without an action, so each caller must bind it to the close method of its
// own manager.
engine::Button& CreateCloseButton(engine::Node& card) {
    return CreateIconButton(card, "Close", kTopRight, kCloseButtonPosition, kCloseButtonSize, kSecondaryButtonColor,
                            "cross");
}

// The manager goes on `managers` and the visible pill under `root`, so the counter's logic doesn't
// depend on the pill's node. The whole pill is the button, not just the heart.
void BuildLivesCounter(engine::Node& root, engine::Node& managers) {
    auto& lives = managers.AddComponent<LifeCounter>();
    engine::Node& pill =
        CreatePlate(root, "LivesCounter", kTop, kLivesCounterPosition, kLivesCounterSize, kCounterPillColor).node();
    pill.AddComponent<engine::Button>().Bind(lives, &LifeCounter::CounterButton);
    // Measured from the pill's centre: go to its left edge, come back by half an icon, then leave
    // a gap of 14. A pill 400 wide with an icon 100 wide would give -200 + 50 + 14 = -136.
    const float iconX = -kLivesCounterSize.x * 0.5f + kCounterIconSize.x * 0.5f + 14;
    lives.heartImg = &CreateImage(pill, "Heart", kCentre, {iconX, 0}, kCounterIconSize, "heart", kHeartColor);
    // The number is a child of the heart, not of the pill, so it stays on the heart wherever that
    // is moved.
    lives.lifeNumberTxt = &CreateBoldLabel(lives.heartImg->node(), "Number", kCentre, {0, 6}, kHeartNumberSize,
                                           kCounterFontSize * 0.85f);
    lives.timerTxt = &CreateBoldLabel(pill, "Timer", kCentre, {iconX + 190, 0}, {250, 100}, kCounterFontSize);
    lives.heartSprite = {"heart", "infinite_heart"};
    lives.livesClock = kLivesClock;
    lives.fullText = kLivesFullText;
    lives.messageHeight = kLivesMessageHeight;
}

void BuildCoinCounter(engine::Node& root, engine::Node& managers) {
    auto& coins = managers.AddComponent<CoinCounterManager>();
    engine::Node& pill =
        CreatePlate(root, "CoinCounter", kTop, kCoinCounterPosition, kCoinCounterSize, kCounterPillColor).node();
    // The same left-edge sum as in BuildLivesCounter, so that the two pills' icons keep the same
    // inset even when the pills differ in width.
    const float iconX = -kCoinCounterSize.x * 0.5f + kCounterIconSize.x * 0.5f + 14;
    coins.coinImgTrans = &CreateImage(pill, "Coin", kCentre, {iconX, 0}, kCounterIconSize, "coin", kCoinColor).node();
    coins.counterText = &CreateBoldLabel(pill, "Count", kCentre, {iconX + 150, 0}, {190, 100}, kCounterFontSize);
}

// The pill is shared by two managers: HomeMenu gets its count, animator and node, and MainUI gets
// the same node again. Anything that replaces the pill must update both.
void BuildStarCounter(engine::Node& root, MainUI& menu, HomeMenu& home) {
    engine::Node& pill =
        CreatePlate(root, "YellowStarCounter", kTop, kHomeStarCounterPosition, kHomeStarCounterSize, kCounterPillColor).node();
    pill.AddComponent<engine::Animator>().controller = MenuStates();
    CreateImage(pill, "Star", kCentre, {-62, 0}, {88, 88}, "star", kYellowStarColor);
    home.yellowStarCounterCount = &CreateBoldLabel(pill, "Count", kCentre, {52, 0}, {130, 100}, kCounterFontSize);
    home.yellowStarCounterAnim = pill.GetComponent<engine::Animator>();
    home.yellowStarCounterTrans = &pill;
    menu.yellowStarCounter = &pill;
    HoldBetween(pill, kHomeBandLow, kHomeBandHigh);
}

// One of the bonus button's two looks, which differ in colour and name alone. The label is 60 high
// around y 38, so it spans 8 to 68. The count that BuildBonusButton adds is 80 high around -32 and
// spans -72 to 8, so the two lines meet without overlapping.
engine::Node& BuildBonusLook(engine::Node& shared, const std::string& name, Color color) {
    engine::Node& look = CreatePlate(shared, name, kCentre, {0, 0}, kBonusButtonSize, color).node();
    // TRANSLATORS: the home tab's button that buys a bonus level; about 16 characters.
    CreateBoldLabel(look, "Label", kCentre, {70, 38}, {360, 60}, kSmallFontSize, TrIn("button", "Bonus level"));
    return look;
}

// The press is bound to the shared parent, and the two looks lie on top of each other inside it.
// Changing the look therefore needs no new binding, and the button keeps its place.
void BuildBonusButton(engine::Node& tab, HomeMenu& home) {
    engine::Node& shared = CreateUiChild(tab, "BonusButton", kCentre, kBonusButtonPosition, kBonusButtonSize);
    shared.AddComponent<engine::Button>().Bind(home, &HomeMenu::BonusButton);
    home.bonusButtonSharedRect = &shared;
    home.bonusButtonInactive = &BuildBonusLook(shared, "Inactive", kBonusInactiveColor);
    home.bonusButtonActive = &BuildBonusLook(shared, "Active", kBonusActiveColor);
    // The same two nodes are stored under a second pair of fields. If a look is ever rebuilt, both
    // pairs have to change together.
    home.bonusButtonInactiveRect = home.bonusButtonInactive;
    home.bonusButtonActiveRect = home.bonusButtonActive;
    // The star and the count hang from the shared node instead of from a look, so there is one of
    // each to update and they stay when the look changes.
    engine::Image& star =
        CreateImage(shared, "Star", kCentre, kBonusStarPosition, kBonusStarSize, "star", kYellowStarColor);
    star.node().AddComponent<engine::Animator>().controller = BumpStates();
    home.bonusStarAnim = star.node().GetComponent<engine::Animator>();
    home.bonusStarTrans = &star.node();
    home.bonusStarCount = &CreateBoldLabel(shared, "Count", kCentre, {70, -32}, {360, 80}, kHeadingFontSize);
}

engine::Node& BuildHomeTab(engine::Node& root, HomeMenu& home) {
    engine::Node& tab = CreateFullScreenRoot(root, "HomeMenu");
    home.levelText = &CreateBoldLabel(tab, "Level", kCentre, {0, kLevelTextY}, {900, 110}, kLevelFontSize);
    // The two badges have the same position and size, so they would cover each other if both were
    // active; at most one should show at a time.
    home.hardGO = &CreatePlate(tab, "Hard", kCentre, kBadgePosition, kBadgeSize, kHardColor).node();
    CreateBoldLabel(*home.hardGO, "Text", kCentre, {0, 0}, kBadgeSize, kSmallFontSize, TrIn("level badge", "Hard"));
    home.superHardGO = &CreatePlate(tab, "SuperHard", kCentre, kBadgePosition, kBadgeSize, kSuperHardColor).node();
    CreateBoldLabel(*home.superHardGO, "Text", kCentre, {0, 0}, kBadgeSize, kSmallFontSize, TrIn("level badge", "Super hard"));
    LabelledButton play = CreateButton(tab, "PlayButton", kCentre, kPlayButtonPosition, kPlayButtonSize, TrIn("button", "Play"));
    play.label.fontSize = kPlayFontSize;
    play.button.Bind(home, &HomeMenu::PlayButton);
    home.playButtonRect = &play.button.node();
    BuildBonusButton(tab, home);
    // These four nodes get the same two bounds that BuildStarCounter gives the star counter, so
    // changing the band constants affects the counter as well.
    for (engine::Node* held : {&home.levelText->node(), home.hardGO, home.superHardGO, home.playButtonRect}) {
        HoldBetween(*held, kHomeBandLow, kHomeBandHigh);
    }
    BuildHomeDecor(tab);
    return tab;
}

// Builds the bar along the bottom edge and one button per tab. For each tab it fills the same
// index in MainUI's arrays, and that index is also what a press sends to BottomButton, so the tab
// tables must keep the order of menusGO in BuildMainMenu.
void BuildTabBar(engine::Node& root, MainUI& menu) {
    engine::Node& bar = CreateImage(root, "TabBar", {0.5f, 0}, {0, kTabBarHeight * 0.5f}, {0, kTabBarHeight}, "square",
                                    kBarColor)
                            .node();
    // The anchors now run from the left to the right corner of the bottom edge, so the width
    // follows the screen. The height stays fixed, and the bar's centre at half that height puts
    // its lower side on the edge.
    auto* rect = bar.GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    for (std::size_t i = 0; i < kTabCount; ++i) {
        // Subtracting 1 centres three tabs: indices 0, 1 and 2 give -kTabSpacing, 0 and
        // +kTabSpacing. Another number of tabs would need another offset.
        const float x = kTabSpacing * (static_cast<float>(i) - 1);
        engine::Node& button = CreateUiChild(bar, std::string("Tab") + kTabNames[i], kCentre, {x, 0}, kTabButtonSize);
        // Copied into a constant because the press comes long after the loop is over: the lambda
        // keeps its own index. It holds `menu` by reference, so the manager must live as long as
        // the button.
        const int index = static_cast<int>(i);
        button.AddComponent<engine::Button>().onClick = [&menu, index] { menu.BottomButton(index); };
        engine::Image& icon = CreateImage(button, "Icon", kCentre, kTabIconPosition, kTabIconSize, kTabIcons[i],
                                          kTabIconSelectedColor);
        icon.node().AddComponent<engine::Animator>().controller = MenuStates();
        menu.buttonsAnim[i] = icon.node().GetComponent<engine::Animator>();
        // The label belongs to the button, while the lock and the warning mark below belong to the
        // icon. What the icon's animator does to the icon therefore carries those two along and
        // leaves the text where it is.
        menu.buttonsTextGO[i] = &CreateBoldLabel(button, "Label", kCentre, {0, kTabLabelY}, {340, 60},
                                                 kTabLabelFontSize, kTabLabels[i])
                                     .node();
        menu.lockSymbol[i] =
            &CreateImage(icon.node(), "Lock", kCentre, kLockPosition, kLockSize, "lock", kLockColor).node();
        menu.bottomButtonWarning[i] = &CreateWarningMark(icon.node(), kWarningPosition, kWarningSize, kWarningColor);
    }
}

void BuildRefillPanel(engine::Node& root, engine::Node& managers, MainUI& menu) {
    auto& refill = managers.AddComponent<RefillLivesPanel>();
    engine::Node& card = CreatePanel(root, "RefillLivesPanel", TrIn("panel title", "More lives"), kCardSize, refill.panelGO);
    // CreatePanel has just filled refill.panelGO through its reference parameter, so this copy for
    // MainUI must come after that call.
    menu.moreLivesPanel = refill.panelGO;
    CreateCloseButton(card).Bind(refill, &RefillLivesPanel::ClosePanel);
    engine::Image& heart = CreateImage(card, "Heart", kCentre, {0, 200}, {230, 230}, "heart", kHeartColor);
    // The heart shows the full number of lives, which is what the refill offers, not the player's
    // current count.
    CreateBoldLabel(heart.node(), "Number", kCentre, {0, 10}, {200, 200}, 96, Message::Number(kMaxLives));
    CreateLabel(card, "Offer", kCentre, {0, 30}, {780, 80}, kScreenFontSize, Tr("Refill all your lives"));
    // The price, then the balance it comes out of, each with the coin.
    CreateLabel(card, "PriceLabel", kCentre, {-150, -70}, {300, 80}, kScreenFontSize, Tr("Price")).alignment =
        engine::TextAlign::Right;
    CreateImage(card, "PriceCoin", kCentre, {50, -70}, {76, 76}, "coin", kCoinColor);
    // The price and the balance are created without text, for RefillLivesPanel to fill. The
    // columns meet by their numbers: the right-aligned labels end at 0, the coins span 12 to 88
    // and the left-aligned figures start at 90. The second row repeats this 90 lower.
    refill.priceTxt = &CreateBoldLabel(card, "Price", kCentre, {170, -70}, {160, 80}, kScreenFontSize);
    refill.priceTxt->alignment = engine::TextAlign::Left;
    CreateLabel(card, "CoinsLabel", kCentre, {-150, -160}, {300, 80}, kScreenFontSize, Tr("You have")).alignment =
        engine::TextAlign::Right;
    CreateImage(card, "BalanceCoin", kCentre, {50, -160}, {76, 76}, "coin", kCoinColor);
    refill.coinsTxt = &CreateBoldLabel(card, "Coins", kCentre, {170, -160}, {160, 80}, kScreenFontSize);
    refill.coinsTxt->alignment = engine::TextAlign::Left;
    refill.coinsTxt->color = kMutedTextColor;
    LabelledButton buy = CreateButton(card, "BuyButton", kBottom, {0, kPrimaryButtonY}, kPrimaryButtonSize, TrIn("button", "Refill"));
    buy.button.Bind(refill, &RefillLivesPanel::RefillLives);
    refill.buttonRect = &buy.button.node();
    refill.actionDelay = kPanelActionDelay;
    refill.messageHeight = kPanelMessageHeight;
}

// A row of the settings: its name, and the on and off looks of its switch; the rows stand from the card's top, one
// under the other.
void BuildToggleRow(engine::Node& card, const std::string& name, const Message& label, engine::Node*& onGO,
                    engine::Node*& offGO, SettingsPanel& panel, void (SettingsPanel::*toggle)()) {
    // The number of rows already in panel.rows decides the place: the first row stands at the top,
    // the third two spacings below it. The row must therefore be added to the list before the next
    // one is built, and the order of the calls is the order on the card.
    const float y = kSettingsRowsTopY - kSettingsRowSpacing * static_cast<float>(panel.rows.size());
    engine::Node& row = CreatePlate(card, name, kTop, {0, y}, kSettingsRowSize, kPillColor).node();
    panel.rows.push_back(row.GetComponent<engine::RectTransform>());
    row.AddComponent<engine::Button>().Bind(panel, toggle);
    CreateLabel(row, "Label", kCentre, {-90, 0}, {520, 100}, kScreenFontSize, label).alignment =
        engine::TextAlign::Left;
    // Puts the switch's right side 30 inside the row's right side. With a row 800 wide and a
    // switch 140 wide, the centre is at 400 - 70 - 30 = 300 and the switch ends at 370.
    const engine::Vec2 at{kSettingsRowSize.x * 0.5f - kToggleSize.x * 0.5f - 30, 0};
    // Leaves 9 between the knob and the end of its plate: with a plate 140 wide and a knob 60
    // wide, the knob's centre is 31 from the middle and its edge 61, against the plate's 70. The
    // off look uses the negative value, which mirrors it.
    const float knobX = (kToggleSize.x - kToggleKnobSize.x) * 0.5f - 9;
    // Both looks are built active on the same spot, so the manager that receives them has to hide
    // one of them for the switch to read properly.
    onGO = &CreatePlate(row, "On", kCentre, at, kToggleSize, kToggleOnColor).node();
    CreateImage(*onGO, "Knob", kCentre, {knobX, 0}, kToggleKnobSize, "circle", kScreenTextColor);
    offGO = &CreatePlate(row, "Off", kCentre, at, kToggleSize, kToggleOffColor).node();
    CreateImage(*offGO, "Knob", kCentre, {-knobX, 0}, kToggleKnobSize, "circle", kMutedTextColor);
}

// Over Done and beside each other, in the quieter colour of a second choice.
engine::Button& BuildSaveFileButton(engine::Node& card, const std::string& name, const Message& label, float x) {
    // CreateButton gives the ordinary button look, so the plate and the label are recoloured
    // afterwards. The caller passes the offset from the card's middle and binds the action to the
    // returned button.
    LabelledButton button = CreateButton(card, name, kBottom, {x, kSaveFileButtonsY}, kSaveFileButtonSize, label);
    button.button.node().GetComponent<engine::Image>()->color = kSecondaryButtonColor;
    button.label.color = kScreenTextColor;
    return button.button;
}

// Tells whether the platform offers file transfer. With no platform, or one without that service,
// the answer is false, and the settings then have neither the save-file buttons nor the extra
// height for them.
bool PlayerMovesFiles(engine::Node& root) {
    const engine::Platform* platform = root.scene().GetSystem<engine::PlatformServices>().platform;
    return platform != nullptr && platform->fileTransfer != nullptr;
}

// The last row: its name, and a plate with the language in use in its own words; the whole row opens the chooser.
void BuildLanguageRow(engine::Node& card, SettingsPanel& panel, LanguageChooser& chooser) {
    // The same count-based place as in BuildToggleRow, so this must run after the toggles to stand
    // last. With seven toggles before it, the row stands seven spacings below the first.
    const float y = kSettingsRowsTopY - kSettingsRowSpacing * static_cast<float>(panel.rows.size());
    engine::Node& row = CreatePlate(card, "Language", kTop, {0, y}, kSettingsRowSize, kPillColor).node();
    panel.rows.push_back(row.GetComponent<engine::RectTransform>());
    row.AddComponent<engine::Button>().Bind(chooser, &LanguageChooser::Open);
    CreateLabel(row, "Label", kCentre, kLanguageLabelPosition, kLanguageLabelSize, kScreenFontSize, kLanguageRowLabel)
        .alignment = engine::TextAlign::Left;
    engine::Image& value =
        CreatePlate(row, "Value", kCentre, kLanguageValuePosition, kLanguageValueSize, kSecondaryButtonColor);
    // The name is left empty here and handed to the chooser. Its box is 20 by 10 smaller than the
    // plate, which keeps the text 10 from the sides and 5 from the top and bottom.
    chooser.rowValueTxt = &CreateBoldLabel(value.node(), "Name", kCentre, {0, 0}, kLanguageValueSize - engine::Vec2{20, 10},
                                           kScreenFontSize);
}

// One button per language offered, in a column under the title, each named in its own words; the card stands
// where the settings' card stands, as big, so that nothing of the settings shows round it.
void BuildLanguagePanel(engine::Node& root, LanguageChooser& chooser, const engine::RectTransform& settingsCard) {
    // Collected first so that the index below counts offered languages alone: if the second of
    // three isn't offered, the third takes the second place and no gap is left in the column.
    std::vector<const LanguageLook*> offered;
    for (const LanguageLook& look : kLanguages) {
        if (look.offered) offered.push_back(&look);
    }
    engine::Node& card = CreatePanel(root, "LanguagePanel", kLanguagePanelTitle, settingsCard.sizeDelta, chooser.panelGO);
    // The size went in through CreatePanel, but the position has to be copied separately, since
    // CreatePanel puts its card in the centre. The settings card must already have its final place
    // by now.
    card.GetComponent<engine::RectTransform>()->anchoredPosition = settingsCard.anchoredPosition;
    CreateCloseButton(card).Bind(chooser, &LanguageChooser::Close);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        // A copy of the code, which the lambda copies again, so the press doesn't depend on this
        // loop's variables.
        const std::string code = offered[i]->code;
        const float y = kLanguageFirstY - kLanguageSpacing * static_cast<float>(i);
        LabelledButton button = CreateButton(card, "Language_" + code, kTop, {0, y}, kLanguageButtonSize,
                                             Message::Verbatim(offered[i]->ownName));
        button.button.onClick = [&chooser, code] { chooser.Choose(code); };
        // The chooser keeps each button's code with its image and label, so that it can recolour
        // them with the four colours set below when the choice changes.
        chooser.choices.push_back({code, button.button.node().GetComponent<engine::Image>(), &button.label});
    }
    chooser.chosenColor = kButtonColor;
    chooser.chosenTextColor = kButtonTextColor;
    chooser.otherColor = kSecondaryButtonColor;
    chooser.otherTextColor = kScreenTextColor;
}

void BuildSettingsPanel(engine::Node& root, engine::Node& managers, MainUI& menu) {
    auto& settings = managers.AddComponent<SettingsPanel>();
    // Asked once, before the card is made, because the answer decides both the card's height and
    // whether the two file buttons are built at the end. The two uses must agree, or the card
    // would have an empty band or no room for the buttons.
    const bool saveFileRow = PlayerMovesFiles(root);
    const engine::Vec2 cardSize = kSettingsCardSize + engine::Vec2{0, saveFileRow ? kSaveFileRowHeight : 0};
    engine::Node& card = CreatePanel(root, "SettingsPanel", TrIn("panel title", "Settings"), cardSize, settings.panelGO);
    card.GetComponent<engine::RectTransform>()->anchoredPosition.y = kSettingsCardY;
    menu.settingsPanel = settings.panelGO;
    CreateCloseButton(card).Bind(settings, &SettingsPanel::Close);
    BuildToggleRow(card, "Haptics", TrIn("setting", "Vibration"), settings.hapticOnGO, settings.hapticOffGO, settings,
                   &SettingsPanel::HapticButton);
    BuildToggleRow(card, "Sound", TrIn("setting", "Sound"), settings.soundOnGO, settings.soundOffGO, settings,
                   &SettingsPanel::SoundButton);
    BuildToggleRow(card, "Hint", TrIn("setting", "Hint"), settings.hintOnGO, settings.hintOffGO, settings, &SettingsPanel::HintButton);
    BuildToggleRow(card, "FlipIndicator", TrIn("setting", "Flip indicator"), settings.lEDsOnGO, settings.lEDsOffGO, settings,
                   &SettingsPanel::LEDsButton);
    BuildToggleRow(card, "PointerPreview", TrIn("setting", "Group preview"), settings.pointerPreviewOnGO, settings.pointerPreviewOffGO,
                   settings, &SettingsPanel::PointerPreviewButton);
    // Taken while the group preview row is still the last one; adding a toggle between that row
    // and this line would pick the wrong row. The reference is to the row's node, not to the
    // list's element, so it stays valid as the list grows.
    engine::Node& preview = settings.rows.back()->node();
    BuildToggleRow(card, "Symbols", TrIn("setting", "Symbols on stones"), settings.symbolsOnGO, settings.symbolsOffGO, settings,
                   &SettingsPanel::SymbolsButton);
    BuildToggleRow(card, "LessMotion", TrIn("setting", "Less motion"), settings.lessMotionOnGO, settings.lessMotionOffGO, settings,
                   &SettingsPanel::LessMotionButton);
    // Gets the same top and spacing that BuildToggleRow used, along with the vibration and group
    // preview rows. At this point the list holds the seven toggles; the language row joins it in
    // the next call.
    settings.KeepRows(*card.GetComponent<engine::RectTransform>(), kSettingsRowsTopY, kSettingsRowSpacing,
                      settings.rows.front()->node(), preview);
    // The chooser is added here because its row belongs to the settings, but its panel is built
    // later by BuildMainMenu, which reaches it through LanguageChooser::instance.
    BuildLanguageRow(card, settings, managers.AddComponent<LanguageChooser>());
    if (saveFileRow) {
        BuildSaveFileButton(card, "DownloadSave", TrIn("button", "Download"), -kSaveFileButtonsX)
            .Bind(settings, &SettingsPanel::DownloadSaveButton);
        BuildSaveFileButton(card, "LoadSave", TrIn("button", "Load file"), kSaveFileButtonsX)
            .Bind(settings, &SettingsPanel::LoadSaveButton);
    }
    CreateButton(card, "Done", kBottom, {0, kPrimaryButtonY}, kPrimaryButtonSize, TrIn("button", "Done"))
        .button.Bind(settings, &SettingsPanel::Close);
}

}  // namespace

// `menu` and `home` are held by reference while more managers are added to the same node, so this
// relies on a component staying where it is in memory once created.
engine::Node& BuildMainMenu(engine::Node& managers, engine::Node& canvas, engine::Node& title) {
    engine::Node& root = CreateFullScreenRoot(canvas, "MainUI");
    auto& menu = managers.AddComponent<MainUI>();
    auto& home = managers.AddComponent<HomeMenu>();
    menu.titleGO = &title;
    // The braces are evaluated from left to right, so the tabs are built in this order, and the
    // order gives each its index. The home tab gets no `menu`, which is why its hooks for slot 0
    // are set below.
    menu.menusGO = {&BuildHomeTab(root, home), &BuildMissionsTab(root, managers, menu),
                    &BuildRankingTab(root, managers)};
    menu.initSubMenus[0] = [&home] { home.Init(); };
    menu.checkForWarning[0] = [&home] { return home.CheckMenuWarning(); };
    home.itemYellowStar = BuildItemYellowStar;
    home.itemZ = kItemZ;
    home.timeBetweenYellowStars = kTimeBetweenYellowStars;
    home.menuAnimationDelay = kMenuAnimationDelay;
    home.counterMoveDuration = kCounterMoveDuration;
    home.counterLingerTime = kCounterLingerTime;
    home.levelStartDelay = kLevelStartDelay;
    home.messageHeight = kBonusMessageHeight;
    BuildTabBar(root, menu);
    SetMainMenuEmblem(menu);
    BuildLivesCounter(root, managers);
    BuildCoinCounter(root, managers);
    CreateIconButton(root, "SettingsButton", kTop, kSettingsButtonPosition, kSettingsButtonSize, kCounterPillColor, "gear")
        .Bind(menu, &MainUI::SettingsButton);
    BuildStarCounter(root, menu, home);
    // AchievementsMenu::instance is used directly from here on, so that manager must exist by now;
    // moving this above the building of the tabs could leave it unset.
    BuildChestInfos(root, *AchievementsMenu::instance);
    // Flying items are world items drawn over every canvas, so their container stands outside the canvas.
    menu.binParent = &canvas.scene().root().CreateChild("MenuBins");
    home.binParent = menu.binParent;
    AchievementsMenu::instance->binParent = menu.binParent;
    BuildRefillPanel(root, managers, menu);
    BuildSettingsPanel(root, managers, menu);
    // Must follow BuildSettingsPanel, which creates both the chooser and the card measured here.
    // The card is found by the name "Card" that CreatePanel gives it, so renaming it there breaks
    // this lookup.
    BuildLanguagePanel(root, *LanguageChooser::instance,
                       *SettingsPanel::instance->panelGO->Find("Card")->GetComponent<engine::RectTransform>());
    BuildNewRankPanel(root);
    menu.lockedMenuMessageAbove = kLockedMenuMessageAbove;
    // In tab order. The home slot holds an empty message, and the other two name the red stars
    // from the same kRedStarUnlocks values that BuildMainScene gives to PlayDataSP, so the text
    // and the unlocking use one source.
    menu.lockedMenuMessage = {Message(), LockedTabMessage(kRedStarUnlocks.missions), LockedTabMessage(kRedStarUnlocks.ranking)};
    return root;
}

// Builds the overlay on a canvas directly under the scene's root, so that hiding the menu's canvas
// doesn't hide a fade. The node is switched off as the last step, once FadeManager has its
// pointers.
void BuildFade(engine::Node& managers, engine::Scene& scene) {
    engine::Node& canvasNode = scene.root().CreateChild("FadeCanvas");
    canvasNode.layer = engine::Layers::kUi;
    canvasNode.AddComponent<engine::Canvas>().sortingOrder = 10;
    auto& full = canvasNode.AddComponent<engine::RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    engine::Node& overlay = CreateImage(canvasNode, "Overlay", {0, 0}, {0, 0}, {0, 0}, "square", kFadeColor).node();
    overlay.GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
    auto& fade = managers.AddComponent<FadeManager>();
    // The button covers the whole overlay, so a press anywhere on it reaches ClickOnPanel, not
    // just one on a tip's card.
    overlay.AddComponent<engine::Button>().Bind(fade, &FadeManager::ClickOnPanel);
    fade.canvasGO = &canvasNode;
    // The group sits on the canvas node, above both the overlay and the tips, so a change of its
    // opacity applies to them together.
    fade.canvasGroup = &canvasNode.AddComponent<engine::CanvasGroup>();
    fade.tipsParent = &CreateFullScreenRoot(canvasNode, "Tips");
    // The cards are stacked on the same central spot, and each is stored with its animator under
    // the tip's index, so FadeManager can bring out one by number. The picture spans 20 to 280 in
    // height and the body -250 to 10, which leaves 10 between them.
    for (std::size_t i = 0; i < kTipCount; ++i) {
        const TipContent& tip = kTips[i];
        engine::Node& card =
            CreateImage(*fade.tipsParent, "Tip" + std::to_string(i), kCentre, {0, 0}, kTipCardSize, "panel", kCardColor)
                .node();
        CreateBoldLabel(card, "Heading", kTop, {0, -110}, {800, 110}, kHeadingFontSize, tip.heading);
        CreateImage(card, "Picture", kCentre, {0, 150}, {260, 260}, tip.picture, tip.color);
        CreateLabel(card, "Body", kCentre, {0, -120}, {760, 260}, kScreenFontSize, WithRuleNumbers(tip.body));
        CreateLabel(card, "Dismiss", kBottom, {0, 90}, {760, 80}, kSmallFontSize, kTipDismissText).color =
            kMutedTextColor;
        card.AddComponent<engine::Animator>().controller = MenuStates();
        fade.tipsGO[i] = &card;
        fade.tipsAnim[i] = card.GetComponent<engine::Animator>();
    }
    fade.timeOut = kFadeTimeOut;
    fade.timeStay = kFadeTimeStay;
    fade.timeIn = kFadeTimeIn;
    fade.tipsOutDelay = kTipsOutDelay;
    fade.tipLevels = kTipLevels;
    canvasNode.SetActive(false);  // idle between fades
}

}  // namespace game::scene
