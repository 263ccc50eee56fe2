/*
 * Drives the main menu from its tabs to the start of a level: tab changes and locks, warnings, the
 * delivery of yellow stars, the play and bonus buttons, the fade with its tips, and the settings.
 * Each test seeds the player data through StartWith, then taps or steps frames and compares the
 * screen with the save. The two can differ for a while, because new stars are banked at once but
 * counted up on screen as they land. A level starts some time after its button is pressed, behind
 * the fade, so the tests wait between a tap and its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/menus/background_anim.h"
#include "game/profile/desktop_settings.h"
#include "game/scene/menu_values.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

TEST_F(MenuTest, TheMenuOpensOnTheHomeTabWithItsTitleCounterAndBackground) {
    StartWith([](PlayerData& p) { p.level = 6; });
    // Index 0 is home, 1 missions and 2 ranks, in this and in the arrays kept per tab.
    EXPECT_EQ(Menu().tab, 0);
    EXPECT_TRUE(Menu().menusGO[0]->activeSelf());
    EXPECT_FALSE(Menu().menusGO[1]->activeSelf());
    EXPECT_FALSE(Menu().menusGO[2]->activeSelf());
    EXPECT_TRUE(Menu().titleGO->activeSelf());
    EXPECT_TRUE(Menu().buttonsTextGO[0]->activeSelf());
    EXPECT_FALSE(Menu().buttonsTextGO[1]->activeSelf());
    EXPECT_EQ(Home().levelText->text, "Level 6");
    EXPECT_EQ(BackgroundAnim::instance->backgroundMat->GetColor("_Color1"), scene::kHomeColor1);
    EXPECT_EQ(BackgroundAnim::instance->backgroundMat->GetColor("_Color2"), scene::kHomeColor2);
}

TEST_F(MenuTest, EachTabShowsItsPanelLabelAndBackgroundAndTheSameTabTwiceDoesNothing) {
    StartWith([](PlayerData& p) {
        p.level = 40;
        p.redStars = 40;
        p.rankingLocked = false;
        p.achievementsLocked = false;
    });
    int homeInits = 0;
    // Home's own setup is kept and called from the counting wrapper, so the tab still works as
    // usual while its setups are counted.
    const auto homeInit = Menu().initSubMenus[0];
    Menu().initSubMenus[0] = [&] {
        ++homeInits;
        homeInit();
    };
    TapTab(ScreenIndex::Ranks);
    EXPECT_EQ(Menu().tab, 2);
    EXPECT_TRUE(Menu().menusGO[2]->activeSelf());
    EXPECT_FALSE(Menu().menusGO[0]->activeSelf());
    EXPECT_FALSE(Menu().titleGO->activeSelf());
    EXPECT_FALSE(Menu().yellowStarCounter->activeSelf());
    EXPECT_TRUE(Menu().buttonsTextGO[2]->activeSelf());
    EXPECT_FALSE(Menu().buttonsTextGO[0]->activeSelf());
    EXPECT_EQ(Menu().buttonsAnim[2]->CurrentStateName(), "mainmenu_bottombuttons_pop");
    EXPECT_EQ(BackgroundAnim::instance->backgroundMat->GetColor("_Color1"), scene::kRankingColor1);
    TapTab(ScreenIndex::Missions);
    EXPECT_EQ(BackgroundAnim::instance->backgroundMat->GetColor("_Color2"), scene::kMissionsColor2);

    TapTab(ScreenIndex::Home);
    EXPECT_EQ(homeInits, 1);
    Advance(0.1f);
    // How far the button's animation has run; starting it again would drop it below this value.
    const float shown = Menu().buttonsAnim[0]->NormalizedTime();
    TapTab(ScreenIndex::Home);
    EXPECT_EQ(homeInits, 1);
    EXPECT_EQ(Menu().tab, 0);
    EXPECT_GE(Menu().buttonsAnim[0]->NormalizedTime(), shown);  // not started again
}

TEST_F(MenuTest, ALockedTabSaysSoAndChangesNothing) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.newYellowStars = 0;
    });
    ASSERT_TRUE(Menu().lockedMenu[1]);
    ASSERT_TRUE(Menu().lockedMenu[2]);
    EXPECT_TRUE(Menu().lockSymbol[1]->activeSelf());
    EXPECT_TRUE(Menu().lockSymbol[2]->activeSelf());
    EXPECT_FALSE(Menu().lockSymbol[0]->activeSelf());
    const std::vector<std::pair<ScreenIndex, std::string>> tabs = {
        {ScreenIndex::Missions, "Collect 30 red stars to unlock!"},
        {ScreenIndex::Ranks, "Collect 1 red star to unlock!"},
    };
    // An upright, a taller and a wide window, since the message's place depends on the canvas
    // height read after each fit.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1080, 1920}, {1000, 2400}, {1920, 1080}}) {
        game->FitScreen(width, height);
        Advance(0.1f);
        const float canvasHeight = game->scene().screenSize.y;
        for (const auto& [tab, message] : tabs) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + message);
            TapTab(tab);
            EXPECT_EQ(ShownMessage(), message);
            const engine::RectTransform& box = *MessageManager::instance->parentRect;
            // The position is that of the box's centre measured from the canvas centre. Taking off
            // half the box and adding half the canvas gives the lower edge above the screen's
            // bottom: with a canvas of 1920, a centre at -600 and a box 200 high, -700 + 960 =
            // 260.
            const float bottom = box.anchoredPosition.y - box.sizeDelta.y / 2 + canvasHeight / 2;
            EXPECT_GE(bottom, scene::kTabBarHeight) << "clear of the tab bar";
            EXPECT_LE(bottom, scene::kTabBarHeight + 40) << "next to the tab bar";
            EXPECT_EQ(Menu().tab, 0);
            EXPECT_TRUE(Menu().menusGO[0]->activeSelf());
        }
    }
}

// The warning of a tab is decided as another tab is chosen: shown when its check holds and the tab is open.
TEST_F(MenuTest, WarningsShowForOpenTabsOnlyAndOpeningATabHidesItsOwn) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.redStars = 3;
        p.rankingLocked = false;
    });
    bool missionsWarn = true, ranksWarn = true;
    // The tabs' own checks are replaced by flags held by reference, so the test can change an
    // answer between two taps.
    Menu().checkForWarning[1] = [&] { return missionsWarn; };
    Menu().checkForWarning[2] = [&] { return ranksWarn; };
    TapTab(ScreenIndex::Ranks);
    EXPECT_FALSE(Menu().bottomButtonWarning[1]->activeSelf());  // locked: the lock instead
    EXPECT_TRUE(Menu().lockSymbol[1]->activeSelf());
    EXPECT_FALSE(Menu().bottomButtonWarning[2]->activeSelf());  // its own tab now open
    EXPECT_FALSE(Menu().bottomButtonWarning[0]->activeSelf());  // no stars waiting

    ranksWarn = false;
    TapTab(ScreenIndex::Home);
    EXPECT_FALSE(Menu().bottomButtonWarning[2]->activeSelf());
    // The check would hold now, but a refused tab change does not run it, so the warning stays as
    // it was last decided.
    ranksWarn = true;
    TapTab(ScreenIndex::Missions);  // locked: nothing is looked at again
    EXPECT_FALSE(Menu().bottomButtonWarning[2]->activeSelf());
}

TEST_F(MenuTest, TheHomeTabWarnsOfStarsWaitingAndALevelRebuildsTheLocks) {
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 5;
        p.redStars = 0;
    });
    EXPECT_TRUE(Menu().lockedMenu[2]);
    // The win's red star opens the ranks: the menu it returns to has the tab open at once.
    WinAndGo(ScreenIndex::Ranks, 4);
    EXPECT_FALSE(Menu().lockedMenu[2]);
    EXPECT_FALSE(Menu().lockSymbol[2]->activeSelf());
    EXPECT_EQ(Menu().tab, 2);
    EXPECT_TRUE(Menu().bottomButtonWarning[0]->activeSelf());  // four stars wait for the home tab
    // Opening the home tab is what banks the waiting stars, after which there is nothing left to
    // warn of.
    TapTab(ScreenIndex::Home);
    EXPECT_FALSE(Menu().bottomButtonWarning[0]->activeSelf());
    EXPECT_EQ(Saved().yellowStars, 4);
}

// A win, the ranks tab, another level and its win, then home: every star of both wins arrives.
TEST_F(MenuTest, NoStarIsLostThroughTheRanksTab) {
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 5;
        p.redStars = 3;
        p.rankingLocked = false;
        p.yellowStars = 0;
    });
    WinAndGo(ScreenIndex::Ranks, 6);
    // The ranks tab does not bank them, so they wait in the save until home is opened; the second
    // win then adds its 13 to make 19.
    EXPECT_EQ(Saved().newYellowStars, 6);
    TapTab(ScreenIndex::Home);
    WinAndGo(ScreenIndex::Ranks, 13);
    TapTab(ScreenIndex::Home);
    EXPECT_EQ(Saved().yellowStars, 19);
    EXPECT_EQ(Saved().newYellowStars, 0);
    // Saved totals are right at once, but the number on screen follows the stars in flight and
    // needs time to catch up.
    Advance(4);
    EXPECT_EQ(Home().yellowStars, 19);
    EXPECT_EQ(Home().bonusStarCount->text, "19/50");
}

TEST_F(MenuTest, NewStarsFlyOneByOneAndTheFiftiethBumpsTheBonusButtonOnce) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        // From 48 the second of three stars is the fiftieth, so one more lands after the bump and
        // must not cause another.
        p.yellowStars = 48;
        p.newYellowStars = 3;
        p.newLevel = true;
    });
    // Banked at once, shown as they land.
    EXPECT_EQ(Saved().yellowStars, 51);
    EXPECT_EQ(Saved().newYellowStars, 0);
    EXPECT_FALSE(Saved().newLevel);
    EXPECT_EQ(Home().bonusStarCount->text, "48/50");
    EXPECT_TRUE(Home().bonusButtonInactive->activeSelf());
    EXPECT_EQ(Home().yellowStarCounterCount->text, "3");

    // Seeded with the first text, so back() has something to return and a frame adds an entry only
    // when the text changes.
    std::vector<std::string> shown{Home().bonusStarCount->text};
    int bumpFrames = 0;
    std::string bumpedAt;
    for (float t = 0; t < 4; t += kFrame) {
        game->Frame(kFrame);
        if (Home().bonusStarCount->text != shown.back()) shown.push_back(Home().bonusStarCount->text);
        // The increment runs only on frames where the button is scaled, because && stops at a
        // false left side. So bumpFrames counts bumped frames, and bumpedAt keeps the text of the
        // first of them.
        if (Home().bonusButtonActiveRect->localScale.x != 1 && bumpFrames++ == 0) bumpedAt = shown.back();
        if (Home().bonusStarCount->text == "50/50") {
            EXPECT_TRUE(Home().bonusButtonActive->activeSelf());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"48/50", "49/50", "50/50", "51/50"}));
    EXPECT_EQ(Home().yellowStarCounterCount->text, "0");
    // One element bump, as the fiftieth star lands: its frames, not two bumps' worth.
    EXPECT_EQ(bumpedAt, "50/50");
    EXPECT_LE(bumpFrames, static_cast<int>(scene::kElementBumpDuration / kFrame) + 1);
    EXPECT_EQ(Saved().yellowStars, 51);
}

TEST_F(MenuTest, LeavingTheHomeTabMidDeliveryDropsTheStarsInFlightAndLosesNone) {
    StartWith([](PlayerData& p) {
        p.level = 40;
        p.redStars = 40;
        p.rankingLocked = false;
        p.yellowStars = 10;
        p.newYellowStars = 20;
    });
    Advance(1.3f);
    // Makes sure stars are really in flight, without which leaving the tab would test nothing.
    ASSERT_FALSE(Home().binTrans->children().empty());
    TapTab(ScreenIndex::Ranks);
    Advance(0.1f);
    TapTab(ScreenIndex::Home);
    // All 20 were banked at the start, 10 + 20 = 30, so coming back shows the full sum at once and
    // the flight is not resumed.
    EXPECT_EQ(Home().bonusStarCount->text, "30/50");
    EXPECT_TRUE(Home().binTrans->children().empty());
    Advance(3);
    EXPECT_EQ(Home().bonusStarCount->text, "30/50");
    EXPECT_EQ(Saved().yellowStars, 30);
}

TEST_F(MenuTest, WithNoStarsToDeliverTheCounterNeverShows) {
    StartWith([](PlayerData& p) { p.level = 6; });
    for (float t = 0; t < 3; t += kFrame) {
        game->Frame(kFrame);
        // The counter is hidden by a scale of 0, and is checked on each frame so that a brief
        // flash would be caught.
        EXPECT_EQ(Home().yellowStarCounterAnim->node().localScale.x, 0);
    }
}

TEST_F(MenuTest, PlayWithoutLivesOpensTheRefillPanelAndStaysUsable) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 0;
        p.lifeRefTime = LocalDateTime(testing_support::kMondayAfternoon);
    });
    TapPlay();
    EXPECT_TRUE(RefillPanelShown());
    // The flag has to be down again, or Play would ignore presses once the panel is closed.
    EXPECT_FALSE(Home().buttonAlreadyPressed);
    Advance(0.5f);
    EXPECT_TRUE(OnMainMenu());
    TapOn(*RefillLivesPanel::instance->panelGO->Find("Card/Close"));
    EXPECT_FALSE(RefillPanelShown());
    TapPlay();
    EXPECT_TRUE(RefillPanelShown());
}

TEST_F(MenuTest, ASecondPressOfPlayOrBonusBeforeTheLevelStartsIsIgnored) {
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        StartWith([](PlayerData& p) {
            p.level = 6;
            p.lives = 5;
            p.yellowStars = 120;
        });
        engine::Node& button = bonus ? *Home().bonusButtonSharedRect : *Home().playButtonRect;
        TapOn(button);
        EXPECT_FALSE(InLevel());
        TapOn(button);
        AwaitLevelStart();
        ASSERT_TRUE(InLevel());
        AwaitFadeEnd();
        const PlayerData saved = Saved();
        // A standard level costs one life, a bonus level 50 stars and no life; counting both
        // presses would leave 3 lives or 20 stars.
        EXPECT_EQ(saved.lives, bonus ? 5 : 4);
        EXPECT_EQ(saved.yellowStars, bonus ? 70 : 120);
    }
}

TEST_F(MenuTest, APlainLevelStartsBehindTheFadeAfterAThirdOfASecond) {
    StartWith([](PlayerData& p) { p.level = 6; });
    TapOn(*Home().playButtonRect);
    const FadeManager& fade = *FadeManager::instance;
    EXPECT_TRUE(fade.canvasGO->activeSelf());
    EXPECT_FALSE(fade.tipsParent->activeSelf());
    float started = -1, opaque = -1;
    // Ends when the overlay is gone; the limit of 1.5 s turns a fade that never ends into a failed
    // check below.
    for (float t = kFrame; t < 1.5f && fade.canvasGO->activeSelf(); t += kFrame) {
        game->Frame(kFrame);
        if (started < 0 && InLevel()) started = t;
        if (opaque < 0 && fade.canvasGroup->alpha == 1) opaque = t;
        // Taps on the overlay while it fades do nothing.
        game->scene().input.Tap({540, 960});
    }
    EXPECT_NEAR(started, scene::kLevelStartDelay, 2 * kFrame);
    // The overlay has to be opaque by the time the level replaces the menu, or the change would be
    // seen.
    EXPECT_LE(opaque, started);
    EXPECT_FALSE(fade.canvasGO->activeSelf());
    // A full count of moves shows that none of the taps at the middle of the screen reached the
    // board.
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
}

TEST_F(MenuTest, LevelNineShowsItsTipAndOneTapStartsTheLevelOnce) {
    StartWith([](PlayerData& p) {
        p.level = 9;
        p.lives = 5;
    });
    TapOn(*Home().playButtonRect);
    FadeManager& fade = *FadeManager::instance;
    // Far longer than the delay of a plain level, so the level is held back by the tip.
    Advance(2);
    EXPECT_FALSE(InLevel());  // the tip waits for its tap
    EXPECT_TRUE(fade.tipsOn);
    EXPECT_EQ(fade.tipIndex, 1u);
    EXPECT_TRUE(fade.tipsGO[1]->activeSelf());
    EXPECT_FALSE(fade.tipsGO[0]->activeSelf());
    EXPECT_EQ(fade.canvasGroup->alpha, 1);

    TapOn(*fade.canvasGO);
    EXPECT_TRUE(InLevel());
    EXPECT_EQ(Saved().lives, 4);
    // The tap took the tip away and played nothing on the board now under it.
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
    TapOn(*fade.canvasGO);  // while the tip leaves
    EXPECT_EQ(Saved().lives, 4);
    EXPECT_EQ(fade.tipsAnim[1]->CurrentStateName(), "tips_out");
    // Stops two frames short of the delay's end, where the overlay must still be opaque.
    Advance(scene::kTipsOutDelay - 2 * kFrame);
    EXPECT_EQ(fade.canvasGroup->alpha, 1);
    AwaitFadeEnd();
    EXPECT_FALSE(fade.canvasGO->activeSelf());
    EXPECT_EQ(Saved().lives, 4);
    EXPECT_TRUE(Level().gameRunning);
}

TEST_F(MenuTest, ALevelPaintsTheBackgroundOfItsKind) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.yellowStars = 60;
    });
    const engine::Material& background = *BackgroundAnim::instance->backgroundMat;
    PressPlay();
    EXPECT_EQ(background.GetColor("_Color1"), scene::kInGameColor);
    EXPECT_EQ(background.GetColor("_Color2"), scene::kInGameColor);
    ExitThroughSettings();
    EXPECT_EQ(background.GetColor("_Color1"), scene::kHomeColor1);
    PressBonus();
    EXPECT_EQ(background.GetColor("_Color1"), scene::kBonusColor1);
    EXPECT_EQ(background.GetColor("_Color2"), scene::kBonusColor2);
}

// On the desktop: the hint, the flip indicator and the pointer's preview; the vibration has no switch here.
TEST_F(MenuTest, EachSettingIsSwitchedShownAndSaved) {
    StartWith([](PlayerData& p) { p.level = 6; });
    TapOn(*Menu().settingsPanel->parent()->Find("SettingsButton"));
    SettingsPanel& panel = *SettingsPanel::instance;
    ASSERT_TRUE(panel.panelGO->activeSelf());
    EXPECT_FALSE(panel.hapticRow->activeSelf());
    EXPECT_TRUE(panel.pointerPreviewOnGO->activeSelf());
    EXPECT_TRUE(panel.hintOnGO->activeSelf());
    // The picture named here comes and goes with the state, so the tap goes to its parent, the
    // switch itself.
    TapOn(*panel.pointerPreviewOnGO->parent());
    TapOn(*panel.hintOnGO->parent());
    TapOn(*panel.lEDsOnGO->parent());
    PlayerData saved = Saved();
    EXPECT_FALSE(saved.hintOn);
    EXPECT_TRUE(saved.flipIndicatorOn);
    // The pointer's preview is kept in the desktop settings, apart from the player data.
    EXPECT_FALSE(DesktopSettings::instance->pointerPreviewOn());
    EXPECT_FALSE(panel.pointerPreviewOnGO->activeSelf());
    EXPECT_TRUE(panel.pointerPreviewOffGO->activeSelf());
    EXPECT_FALSE(panel.hintOnGO->activeSelf());
    EXPECT_TRUE(panel.lEDsOnGO->activeSelf());
    TapOn(*panel.hintOnGO->parent());
    EXPECT_TRUE(Saved().hintOn);

    // Escape closes it as its close button does; with no panel open it does nothing.
    game->scene().input.PressKey(engine::Key::Escape);
    game->Frame(kFrame);
    EXPECT_FALSE(panel.panelGO->activeSelf());
    game->scene().input.PressKey(engine::Key::Escape);
    game->Frame(kFrame);
    EXPECT_TRUE(OnMainMenu());
    EXPECT_EQ(Menu().tab, 0);
}

}  // namespace
}  // namespace game
