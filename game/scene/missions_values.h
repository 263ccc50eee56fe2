#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/shared/mission_objectives.h"
#include "game/shared/phrase.h"
#include "game/scene/scene_values.h"

// Looks and places of the missions tab: its three top buttons, the progress bar with its chests and countdown,
// and the cards of its scrolling lists. Heights are from the screen's top edge, in canvas units.
namespace game::scene {

// Top buttons: one row under the menu's top bar, three thumbs wide; a lighter face over a darker foot, the chosen
// one in the missions' green.
inline constexpr float kTopButtonsY = -300;
inline constexpr float kTopButtonSpacing = 345;
inline constexpr engine::Vec2 kTopButtonSize{320, 130};
inline constexpr float kTopButtonFootDrop = 10;  // the foot shows under the face as its edge
inline constexpr std::array<const char*, 3> kTopButtonNames{"Daily", "Weekly", "All time"};
// TRANSLATORS: the three buttons over the mission lists; about 10 characters each.
inline constexpr std::array<Phrase, 3> kTopButtonLabels{TrIn("missions list", "Daily"), TrIn("missions list", "Weekly"),
                                                        TrIn("missions list", "All time")};
inline constexpr std::array<Color, 2> kTopButtonTopColor{Rgb(0x3a5068), Rgb(0x5fbf5a)};
inline constexpr std::array<Color, 2> kTopButtonBottomColor{Rgb(0x223346), Rgb(0x2f7a3a)};
inline constexpr engine::Vec2 kTopButtonLabelSize{310, 56};  // under the warning at the corner
inline constexpr engine::Vec2 kTopButtonWarningPosition{145, 62};
inline constexpr float kTopButtonPopScale = 1.06f;
inline constexpr float kTopButtonPopDuration = 0.25f;

// The progress bar: its star and count on the left, the bar across, each chest standing over the point of the
// bar it opens at. Chest 4, at the bar's right end, stays inside the screen's edge.
inline constexpr float kProgressBarLeft = -360;
inline constexpr float kProgressBarY = -585;
inline constexpr float kProgressBarHeight = 40;
inline constexpr engine::Vec2 kProgressStarPosition{-455, -560};
inline constexpr engine::Vec2 kProgressStarSize{120, 120};
inline constexpr float kChestsY = -490;
inline constexpr engine::Vec2 kChestSize{130, 130};     // a thumb's touch target
inline constexpr engine::Vec2 kChestGlowSize{220, 220};
inline constexpr engine::Vec2 kChestWarningPosition{50, 50};
inline constexpr float kChestLabelY = -635;  // the green stars each chest opens at, under the bar
// The bubble stands under the chests, kept inside the screen, its tip pointing up at its chest; a light edge
// sets it off from the cards under it.
inline constexpr engine::Vec2 kChestInfoSize{700, 120};
inline constexpr float kChestInfoY = -715;
inline constexpr float kChestInfoMaxX = 540 - 350 - 20;
inline constexpr float kChestInfoEdge = 6;
inline constexpr engine::Vec2 kChestInfoTipSize{60, 46};
// The countdown, under the bar.
inline constexpr float kCountdownY = -700;
// Wide enough for a longer language's units ("08 h 29 min").
inline constexpr float kCountdownX = 270;
inline constexpr engine::Vec2 kCountdownSize{420, 70};
// TRANSLATORS: before the time left, as in "New missions in 07h 05mn"; about 20 characters.
inline constexpr Phrase kDailyCountdownCaption = Tr("New missions in");
inline constexpr Phrase kWeeklyCountdownCaption = Tr("New week in");

// The lists: a view from under the progress block (the all-time list, without one, from under the top buttons)
// down to just over the tab bar, whatever the screen's height: its top from the canvas top, its bottom from the
// canvas bottom.
inline constexpr float kStarListTop = -770;
inline constexpr float kAllTimeListTop = -390;
inline constexpr float kListBottomInset = 240;
inline constexpr float kListWidth = 1000;
inline constexpr float kListEndMargin = 30;  // under the last card
// A card: its reward mark, its title over its gauge, its button on the right.
inline constexpr engine::Vec2 kMissionCardSize{980, 150};
inline constexpr engine::Vec2 kRewardMarkPosition{-415, 14};
inline constexpr engine::Vec2 kRewardMarkSize{80, 80};
inline constexpr float kRewardCountY = -50;
inline constexpr engine::Vec2 kRewardCountSize{80, 50};  // two digits, clear of the gauge
// Up to the card's top edge, so a longer language's title fits on two smaller lines.
inline constexpr engine::Vec2 kCardTitlePosition{-70, 39};
inline constexpr engine::Vec2 kCardTitleSize{580, 70};
inline constexpr engine::Vec2 kGaugePosition{-85, -32};
inline constexpr float kGaugeHeight = 44;
inline constexpr engine::Vec2 kCardButtonPosition{370, 0};
inline constexpr engine::Vec2 kCardButtonSize{200, 130};
inline constexpr engine::Vec2 kCardTickSize{100, 100};
inline constexpr float kCardFontSize = 40;
inline constexpr float kGaugeFontSize = 32;

inline constexpr Color kGreenStarColor = Rgb(0x5fd36a);
inline constexpr Color kMissionCardColor = Color{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr Color kGaugeTrackColor = Color{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr Color kGaugeFillColor = Rgb(0x5fbf5a);
inline constexpr Color kProgressFillColor = kGreenStarColor;
inline constexpr Color kInactiveButtonColor = Rgb(0x45596e);
inline constexpr Color kMissionTickColor = Rgb(0x5fbf5a);
inline constexpr Color kChestInfoColor = Rgb(0x1f3347);
inline constexpr Color kChestInfoEdgeColor = Rgb(0x8fd49a);

// The flying green star: a yellow star's flight, in the green of the bar it fills.
inline constexpr Color kGreenStarItemColor = Rgb(0x6be07a);
inline constexpr Color kGreenStarItemHaloColor = Rgb(0xb8f5c0, 0.8f);

// Each objective in plain words; {count} stands for its target.
inline constexpr std::array<Phrase, kDailyObjectiveCount> kDailyTitles{
    // TRANSLATORS: a mission's title on its card, over its gauge; one line of about 30 characters.
    TrIn("mission", "Come and play today"),
    TrCountIn("mission", "Play {count} level", "Play {count} levels"),
    TrCountIn("mission", "Play {count} bonus level", "Play {count} bonus levels"),
    TrIn("mission", "Refill your lives"),
    TrCountIn("mission", "Blast {count} black stone", "Blast {count} black stones"),
    TrCountIn("mission", "Blast {count} group of 10+", "Blast {count} groups of 10+"),
    TrIn("mission", "Use the flip booster"),
    TrIn("mission", "Use the bomb booster"),
    TrIn("mission", "Use the reverse booster"),
};
inline constexpr std::array<Phrase, kWeeklyObjectiveCount> kWeeklyTitles{
    TrCountIn("mission", "Play on {count} day", "Play on {count} days"),
    TrCountIn("mission", "Win {count} level", "Win {count} levels"),
    TrCountIn("mission", "Blast {count} orange stone", "Blast {count} orange stones"),
    TrCountIn("mission", "Blast {count} group of 15+", "Blast {count} groups of 15+"),
    TrCountIn("mission", "Make {count} chain flip", "Make {count} chain flips"),
    TrCountIn("mission", "Use {count} booster", "Use {count} boosters"),
};
// The all-time targets grow tier by tier, so their titles name no number.
inline constexpr std::array<Phrase, kAllTimeObjectiveCount> kAllTimeTitles{
    TrIn("mission", "Win yellow stars"),      TrIn("mission", "Collect green stars"),
    TrIn("mission", "Win red stars"),         TrIn("mission", "Use boosters"),
    TrIn("mission", "Reach new levels"),      TrIn("mission", "Climb the ranks"),
    TrIn("mission", "Spend coins"),           TrIn("mission", "Win hard levels"),
    TrIn("mission", "Win super hard levels"), TrIn("mission", "Blast stones"),
    TrIn("mission", "Blast groups of 20+"),   TrIn("mission", "Refill your lives"),
    TrIn("mission", "Make clean moves"),
};

}  // namespace game::scene
