#pragma once

#include <array>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "game/menus/screen_adaptation.h"
#include "game/profile/lives_clock.h"
#include "game/rules/prices.h"
#include "game/scene/scene_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"
#include "game/shared/phrase.h"

// Looks, places and timings of the main menu, its panels, the fade and the tips, and the screen adaptation.
namespace game::scene {

// Backgrounds: each screen its own hue, lighter at the top so the title and counters sit on the bright part;
// a standard level keeps the flat colour the board's curtain is painted in.
inline constexpr Color kHomeColor1 = Rgb(0x2c4a66), kHomeColor2 = Rgb(0x121c28);
inline constexpr Color kMissionsColor1 = Rgb(0x2f5546), kMissionsColor2 = Rgb(0x111d18);
inline constexpr Color kRankingColor1 = Rgb(0x4f3560), kRankingColor2 = Rgb(0x1a1222);
inline constexpr Color kBonusColor1 = Rgb(0x6a4a22), kBonusColor2 = Rgb(0x24170a);
inline constexpr Color kInGameColor = kBackgroundColor;
// Far behind the board and big enough to fill the view of the farthest camera on the tallest canvas.
inline constexpr float kBackgroundZ = 30;
inline constexpr engine::Vec3 kBackgroundSize{80, 120, 1};

// Taller screens: the camera backs off as the canvas grows taller, so the board keeps the canvas's width
// (10 x 2376 / 1920 at 2.2). The view's scale and the camera's distance grow alike, so the board keeps its place
// about the screen's centre at the same offset; the flip chain, anchored to the bottom edge, rises to keep its
// distance from the board, just under it, over the comment and the booster instruction.
inline constexpr ShapeValue kCamZ{kCameraPosition.z, kCameraPosition.z * 2376.0f / 1920.0f};
inline constexpr ShapeValue kBoardOffsetY{kGlobalYOffset, kGlobalYOffset};
inline constexpr ShapeValue kFlipChainY{kFlipGaugeY, kFlipGaugeY + (2376 - 1920) * 0.5f};

// Bumps: a press dips and springs back within the delay before a panel button acts, so the bump is seen whole;
// an element that becomes available swells for longer, so it is noticed.
inline constexpr float kButtonBumpDuration = 0.15f;
inline constexpr float kElementBumpDuration = 0.45f;

// Fade: opaque just before the level replaces the menu at kLevelStartDelay, clear again soon after.
inline constexpr float kFadeTimeOut = 0.3f;
inline constexpr float kFadeTimeStay = 0.15f;
inline constexpr float kFadeTimeIn = 0.35f;
inline constexpr float kLevelStartDelay = 0.33f;
inline constexpr float kTipsOutDelay = 0.15f;  // the tip's own exit plays first
inline constexpr Color kFadeColor = Rgb(0x0c141d);
inline constexpr std::array<std::int32_t, 3> kTipLevels{5, 9, 13};

// The yellow-star delivery: a pause as the tab opens, the counter's entrance, one star every 0.12 s (50 stars
// take six seconds), a beat at zero, the exit.
inline constexpr float kMenuAnimationDelay = 0.5f;
inline constexpr float kCounterMoveDuration = 0.5f;
inline constexpr float kTimeBetweenYellowStars = 0.12f;
inline constexpr float kCounterLingerTime = 1.0f;

// Lives: one back every 30 minutes up to the full stock.
inline constexpr LivesClock kLivesClock{kMaxLives, 30 * engine::kTicksPerMinute};
// TRANSLATORS: on the lives counter when every life is there, beside the hearts; about 6 characters.
inline constexpr Phrase kLivesFullText = TrIn("lives counter", "full");

// Messages: a locked tab's just over the tab bar on every screen, from the bottom edge: the bar, half the message
// box (60) and a gap (20); the lives counter's under the top bar, the panels' mid-screen.
inline constexpr float kLivesMessageHeight = 750;
inline constexpr float kPanelMessageHeight = 0;
inline constexpr float kBonusMessageHeight = -430;  // just under the bonus button, clear of it
inline constexpr float kPanelActionDelay = 0.15f;  // a panel button's bump shows before it acts

// Colours of the menu, in the level screen's palette.
// The tab bar and the top bar's pills are opaque: the home tab's falling stones and the scrolled lists pass
// behind them unseen.
inline constexpr Color kBarColor = Rgb(0x0b1119);
inline constexpr Color kCounterPillColor = Rgb(0x17222f);
inline constexpr Color kPillColor = Color{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr Color kHeartColor = Rgb(0xe0443a);
inline constexpr Color kCoinColor = Rgb(0xf2c94c);
inline constexpr Color kMutedTextColor = Rgb(0xa9b4c0);
inline constexpr Color kTabIconColor = Rgb(0x8796a8);
inline constexpr Color kTabIconSelectedColor = Rgb(0xf2efe6);
inline constexpr Color kWarningColor = Rgb(0xe0443a);
inline constexpr Color kLockColor = Rgb(0xf2c94c);
inline constexpr Color kHardColor = Rgb(0xd8453a);
inline constexpr Color kSuperHardColor = Rgb(0x8e3ad8);
inline constexpr Color kBonusInactiveColor = Rgb(0x45596e);
inline constexpr Color kBonusActiveColor = Rgb(0x2f9e6b);  // open: the green of a go, under the gold star
inline constexpr Color kSecondaryButtonColor = Rgb(0x3a5068);
inline constexpr Color kToggleOnColor = Rgb(0x5fbf5a);
inline constexpr Color kToggleOffColor = Rgb(0x55606c);
inline constexpr Color kOverlayColor = Color{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr Color kCardColor = Rgb(0x1f3347);

// Top bar: lives, coins and settings in one row under the top edge, each at least a thumb tall.
inline constexpr float kTopBarY = -120;
inline constexpr engine::Vec2 kLivesCounterPosition{-290, kTopBarY};
inline constexpr engine::Vec2 kLivesCounterSize{400, 130};
inline constexpr engine::Vec2 kCoinCounterPosition{150, kTopBarY};
inline constexpr engine::Vec2 kCoinCounterSize{320, 130};
inline constexpr engine::Vec2 kSettingsButtonPosition{425, kTopBarY};
inline constexpr engine::Vec2 kSettingsButtonSize{130, 130};
inline constexpr float kTopBarFoot = -kTopBarY + kLivesCounterSize.y * 0.5f;  // how far down from the top it reaches
inline constexpr engine::Vec2 kCounterIconSize{104, 104};
inline constexpr engine::Vec2 kHeartNumberSize{90, 90};  // inside the heart, a little low
inline constexpr float kCounterFontSize = 56;

// The yellow-star counter under the title.
inline constexpr engine::Vec2 kHomeStarCounterPosition{0, -540};
inline constexpr engine::Vec2 kHomeStarCounterSize{260, 120};

// Home tab, about the screen's centre: the level, the play button, the bonus button.
inline constexpr float kLevelTextY = 290;
inline constexpr float kLevelFontSize = 84;
inline constexpr engine::Vec2 kBadgePosition{0, 195};
inline constexpr engine::Vec2 kBadgeSize{260, 72};
inline constexpr engine::Vec2 kPlayButtonPosition{0, 20};
inline constexpr engine::Vec2 kPlayButtonSize{580, 210};
inline constexpr float kPlayFontSize = 92;
inline constexpr engine::Vec2 kBonusButtonPosition{0, -250};
inline constexpr engine::Vec2 kBonusButtonSize{580, 180};
inline constexpr engine::Vec2 kBonusStarPosition{-190, 0};
inline constexpr engine::Vec2 kBonusStarSize{120, 120};
// On a taller screen the home tab's title, star counter, level and play button keep their places in proportion
// between the bonus button, held about the centre under the cards of the panels that open over the tab, and the top
// bar: the extra height opens every gap above the bonus button alike, not one band under the title.
inline constexpr Height kHomeBandLow{0.5f, kBonusButtonPosition.y};
inline constexpr Height kHomeBandHigh{1, -kTopBarFoot};

// Tab bar: three equal buttons across the bottom edge, the chosen one's icon risen and labelled.
inline constexpr float kTabBarHeight = 220;
inline constexpr float kLockedMenuMessageAbove = kTabBarHeight + 60 + 20;

inline constexpr float kTabSpacing = 360;
inline constexpr engine::Vec2 kTabButtonSize{360, 220};
inline constexpr engine::Vec2 kTabIconPosition{0, 20};
inline constexpr engine::Vec2 kTabIconSize{116, 116};
inline constexpr float kTabLabelY = -72;
inline constexpr float kTabLabelFontSize = 40;
inline constexpr engine::Vec2 kLockPosition{52, 44};
inline constexpr engine::Vec2 kLockSize{64, 64};
inline constexpr engine::Vec2 kWarningPosition{64, 62};
inline constexpr engine::Vec2 kWarningSize{52, 52};
inline constexpr engine::Vec2 kTabNumeralSize{76, 70};  // the rank's numeral, clear of the warning at the corner
inline constexpr float kTabPopLift = 22;
inline constexpr float kTabPopScale = 1.18f;
inline constexpr std::array<const char*, 3> kTabIcons{"house", "tick", "emblem"};
inline constexpr std::array<const char*, 3> kTabNames{"Home", "Missions", "Ranks"};
// TRANSLATORS: the labels of the three tabs at the bottom of the main menu; about 10 characters each.
inline constexpr std::array<Phrase, 3> kTabLabels{TrIn("tab", "Home"), TrIn("tab", "Missions"), TrIn("tab", "Ranks")};

// Panels: a card over a dimmed screen, its title on top, its primary button at the bottom, a close cross in the
// corner.
inline constexpr engine::Vec2 kCardSize{880, 1000};
inline constexpr float kCardTitleY = -95;
inline constexpr engine::Vec2 kCloseButtonSize{120, 120};
inline constexpr engine::Vec2 kCloseButtonPosition{-70, -70};  // from the card's upper right
inline constexpr engine::Vec2 kPrimaryButtonSize{520, 150};
inline constexpr float kPrimaryButtonY = 120;  // from the card's bottom
// Rows a thumb's height with a hairline between them, so that every switch a machine uses, one more, and a browser's
// row of save-file buttons stand on the card between the counters and the tab bar.
inline constexpr engine::Vec2 kSettingsRowSize{760, 120};
inline constexpr float kSettingsRowSpacing = 122;
inline constexpr float kSettingsRowsTopY = -215;  // the first row's centre, from the card's top
inline constexpr float kSettingsUnderRows = 270;  // from the last row's centre to the card's bottom: Done
inline constexpr int kSettingsRows = 8;  // the language's row the last
// As tall as it is with every switch; a machine without a vibrator, or without a mouse, leaves a row out.
inline constexpr engine::Vec2 kSettingsCardSize{
    kCardSize.x, -kSettingsRowsTopY + (kSettingsRows - 1) * kSettingsRowSpacing + kSettingsUnderRows};
// Midway between the top bar's counters and the tab bar, however tall the canvas.
inline constexpr float kSettingsCardY = (kTabBarHeight - (-kTopBarY + kSettingsButtonSize.y * 0.5f)) * 0.5f;
// The language row: its name on the left, the language in use on a plate of its own on the right.
inline constexpr engine::Vec2 kLanguageLabelPosition{-160, 0};  // its left edge where the switches' names start
inline constexpr engine::Vec2 kLanguageLabelSize{380, 100};
inline constexpr engine::Vec2 kLanguageValueSize{290, 104};
inline constexpr engine::Vec2 kLanguageValuePosition{380 - 20 - 145, 0};  // its right edge 20 inside the row's
// The chooser: a button per language, a thumb's height each, in a column from under the title.
inline constexpr float kLanguageFirstY = -260;
inline constexpr float kLanguageSpacing = 150;
inline constexpr engine::Vec2 kLanguageButtonSize{600, 130};
// Where the player moves the save file themselves (a browser), the card grows by a row of two buttons between the
// switches and Done.
inline constexpr float kSaveFileRowHeight = 160;
inline constexpr engine::Vec2 kSaveFileButtonSize{370, 140};
inline constexpr float kSaveFileButtonsX = 195;
inline constexpr float kSaveFileButtonsY = 285;  // from the card's bottom, just over Done
inline constexpr engine::Vec2 kToggleSize{150, 80};
inline constexpr engine::Vec2 kToggleKnobSize{62, 62};

// Tips: a card of its own on the fade, the picture, a heading and a few lines (their numbers in braces, see
// WithRuleNumbers), then what a tap does.
struct TipContent {
    const char* picture;
    Color color;
    Phrase heading;
    Phrase body;
};
inline constexpr std::array<TipContent, 3> kTips{{
    {"star", kYellowStarColor,
     // TRANSLATORS: tips shown while a level loads: a heading (about 16 characters) and a few lines; {flip} and
     // {bonusPrice} are numbers.
     TrIn("tip heading", "Chains"),
     Tr("A group of {flip} or more turns over and takes in the stones of its new face. Each step of a chain "
        "wins a yellow star.")},
    {"coin", kCoinColor, TrIn("tip heading", "Bonus levels"),
     Tr("Gather {bonusPrice} yellow stars to play a bonus level full of coins.")},
    {"tick", Rgb(0x7ed957), TrIn("tip heading", "Moves left"), Tr("Every move left when you win turns into yellow stars.")},
}};
inline constexpr engine::Vec2 kTipCardSize{880, 1000};
inline constexpr Phrase kTipDismissText = Tr("Tap to play");

// The settings row that chooses the language, and its chooser.
// TRANSLATORS: the settings row that chooses the game's language; about 14 characters.
inline constexpr Phrase kLanguageRowLabel = TrIn("setting", "Language");
// TRANSLATORS: the title of the panel listing the languages, each by its own name.
inline constexpr Phrase kLanguagePanelTitle = TrIn("panel title", "Language");

}  // namespace game::scene
