/*
 * Brings the game to each screen of a fixed table, in several languages and window shapes, and
 * checks how what is drawn there is laid out. A table entry pairs a function that prepares the
 * saved profile with one that drives the started game to the screen. The tests set the language
 * first, then start the game, fit it to a shape, reach the screen and only then look for faults.
 * Two tests use that table, one for layout and one for untranslated words; the others walk the
 * rules page, the booster texts and the lesson themselves. Layout faults are non-fatal failures,
 * so one run reports them for many combinations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/menus/achievements_menu.h"
#include "game/menus/language_chooser.h"
#include "game/menus/ranking_menu.h"
#include "game/shared/languages.h"
#include "game/tutorial/tuto_manager.h"
#include "tests/flows/menu_fixture.h"
#include "tests/support/layout_check.h"
#include "tests/support/text_pictures.h"

namespace game {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0
// and 10 wide and b at x 10, 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The node must carry a RectTransform, as the pointer is used unchecked. The rectangle is returned
// by value, so a caller can keep it after the node has moved or been hidden.
engine::Rect Drawn(const engine::Node& node) { return node.GetComponent<engine::RectTransform>()->DrawnRect(); }

// Every screen a player reaches, on every shape the game lays out for: its texts inside their panels and clear of
// each other, and no button cut by a plate over it.
class LayoutRuleTest : public MenuTest {
protected:
    // The table is static and has no test instance to capture, so reach receives the running test
    // as its argument. profile works on the player data before the game starts, reach on the game
    // once it runs.
    struct Screen {
        std::string name;
        std::function<void(PlayerData&)> profile;
        std::function<void(LayoutRuleTest&)> reach;
    };

    // Unlocks the missions and ranks tabs. It sets no level, so an entry that needs a particular
    // one sets it after this call.
    static void Open(PlayerData& p) {
        p.lives = 5;
        p.achievementsLocked = false;
        p.rankingLocked = false;
        p.redStars = 120;
        p.rankIndex = 2;
    }
    // Level 6 with all three boosters unlocked and in stock. The counts follow the order of
    // BoosterIndex: a zero in the first place runs out of Flip, a zero in the second runs out of
    // Bomb.
    static void Boosters(PlayerData& p) {
        p.level = 6;
        p.lives = 5;
        *p.boostersLocked = {false, false, false};
        *p.boosters = {3, 2, 1};
    }
    // The red-star counter never hides a dot of its ladder.
    static void ExpectCounterClearOfTheDots(const LadderView& ladder) {
        // The counter is read once and compared with every dot of the ladder; touching edges pass,
        // as in Overlap. A failure names the dot and lets the loop go on to the others.
        const engine::Rect c = ladder.starCounterRect->DrawnRect();
        for (const engine::Image* dot : ladder.dotsImg) {
            const engine::Rect d = dot->node().GetComponent<engine::RectTransform>()->DrawnRect();
            EXPECT_FALSE(c.x < d.x + d.width && d.x < c.x + c.width && c.y < d.y + d.height && d.y < c.y + c.height)
                << dot->node().name;
        }
    }

    // The first two share the 9:16 ratio and differ only in scale, the third is a much taller
    // phone at 1:2.4, and the last is landscape.
    static std::vector<std::pair<int, int>> Shapes() { return {{540, 960}, {1080, 1920}, {1080, 2592}, {1920, 1080}}; }

    // English, and every language whose catalogue the build compiled, the long test language among them.
    static std::vector<std::string> Languages() {
        std::vector<std::string> codes;
        for (const LanguageLook& look : kLanguages) {
            const bool compiled = std::filesystem::exists(std::filesystem::path(TURNSTONE_LOCALE_DIR) /
                                                          (std::string(look.code) + ".mo"));
            // English is kept even without a .mo file. Wrapping the literal in std::string makes
            // this a comparison of characters, not of pointers.
            if (look.code == std::string("en") || compiled) codes.push_back(look.code);
        }
        return codes;
    }

    // Needs the scene already at the state to check, as it runs no frame itself. Each fault is
    // added as a separate non-fatal failure, so one bad text does not hide the next.
    void ExpectLaidOut() {
        engine::TextCache* texts = testing_support::TextPictures();
        for (const std::string& fault : testing_support::LayoutCheck::Faults(game->scene(), texts)) ADD_FAILURE() << fault;
    }

    // Built on the first call and shared by the tests that walk it. The order of entries matters:
    // a field that an entry's profile leaves alone can keep what an earlier entry saved.
    static const std::vector<Screen>& Screens() {
        static const std::vector<Screen> screens = {
            {"home", [](PlayerData& p) { p.level = 12; }, [](LayoutRuleTest& t) { t.Advance(2); }},
            {"settings", [](PlayerData& p) { p.level = 12; },
             [](LayoutRuleTest& t) {
                 t.Menu().SettingsButton();
                 t.Advance(0.5f);
             }},
            {"language chooser", [](PlayerData& p) { p.level = 12; },
             [](LayoutRuleTest& t) {
                 t.Menu().SettingsButton();
                 t.Advance(0.5f);
                 LanguageChooser::instance->Open();
                 t.Advance(0.5f);
             }},
            {"refill",
             [](PlayerData& p) {
                 p.level = 12;
                 p.lives = 0;
             },
             [](LayoutRuleTest& t) {
                 t.TapLivesCounter();
                 t.Advance(0.5f);
             }},
            {"bonus level refused",
             [](PlayerData& p) {
                 p.level = 12;
                 // Ten yellow stars are too few, so the tap brings a message instead of a level;
                 // the bonus level entry further down starts with 60 and gets in.
                 p.yellowStars = 10;
             },
             [](LayoutRuleTest& t) {
                 t.Advance(1);
                 t.TapOn(*t.Home().bonusButtonSharedRect);
                 // A fatal assertion returns from this lambda only, so after a failure here the
                 // caller still checks whatever screen is up. The expected text goes through Shown
                 // so that it can match in languages other than English.
                 ASSERT_EQ(ShownMessage(), t.Shown(Tr("Get more yellow stars!")));
             }},
            {"tip",
             [](PlayerData& p) {
                 p.level = 9;
                 p.lives = 5;
             },
             [](LayoutRuleTest& t) {
                 t.Home().PlayButton();
                 t.Advance(0.8f);
             }},
            {"locked tab", [](PlayerData& p) { p.level = 3; },
             [](LayoutRuleTest& t) {
                 t.TapTab(ScreenIndex::Missions);
                 t.Advance(0.2f);
             }},
            {"daily missions", Open,
             [](LayoutRuleTest& t) {
                 t.TapTab(ScreenIndex::Missions);
                 t.Advance(1);
             }},
            {"weekly missions", Open,
             [](LayoutRuleTest& t) {
                 t.TapTab(ScreenIndex::Missions);
                 // The daily page needs no press after the tab opens; 1 selects the weekly page
                 // and 2 the all-time one.
                 AchievementsMenu::instance->TopButton(1);
                 t.Advance(1);
             }},
            {"all-time missions", Open,
             [](LayoutRuleTest& t) {
                 t.TapTab(ScreenIndex::Missions);
                 AchievementsMenu::instance->TopButton(2);
                 t.Advance(1);
             }},
            {"ranks", Open,
             [](LayoutRuleTest& t) {
                 t.TapTab(ScreenIndex::Ranks);
                 t.Advance(1);
                 ExpectCounterClearOfTheDots(RankingMenu::instance->ladder);
             }},
            {"reward panel", Open,
             [](LayoutRuleTest& t) {
                 t.TapTab(ScreenIndex::Ranks);
                 t.Advance(1);
                 // Only the first button on show is tapped. If none is active the loop ends
                 // without a tap, and the assertion that the reward is shown fails.
                 for (const engine::Node* button : RankingMenu::instance->getButtons) {
                     if (!button->activeInHierarchy()) continue;
                     t.TapOn(*button);
                     break;
                 }
                 t.Advance(1.5f);
                 ASSERT_TRUE(t.RewardShown());
             }},
            {"new rank",
             [](PlayerData& p) {
                 // Open comes first because it sets 120 red stars, which the 210 below must
                 // replace; the rank index stays at 2.
                 Open(p);
                 p.level = 30;
                 p.redStars = 210;
             },
             [](LayoutRuleTest& t) { t.Advance(1); }},
            {"level", Boosters, [](LayoutRuleTest& t) { t.Play(); }},
            {"booster selected", Boosters,
             [](LayoutRuleTest& t) {
                 t.Play();
                 t.TapBooster(BoosterIndex::Bomb);
                 t.Advance(0.2f);
             }},
            {"out of boosters",
             [](PlayerData& p) {
                 // Boosters must run before the counts are replaced, or it would put the three
                 // Flips back and the tap would select one instead of showing the message.
                 Boosters(p);
                 *p.boosters = {0, 2, 1};
             },
             [](LayoutRuleTest& t) {
                 t.Play();
                 t.TapBooster(BoosterIndex::Flip);
                 ASSERT_EQ(ShownMessage(), t.Shown(Tr("Out of boosters!")));
             }},
            {"pause", Boosters,
             [](LayoutRuleTest& t) {
                 t.Play();
                 t.TapOn(*t.Ui().settingsButtonGO);
                 t.Advance(0.5f);
             }},
            {"question over the pause",
             [](PlayerData& p) {
                 Boosters(p);
                 // With infinite lives the exit leaves the level at once, and the question this
                 // entry is about would never open.
                 p.infiniteLifeOn = false;
             },
             [](LayoutRuleTest& t) {
                 t.Play();
                 t.TapOn(*t.Ui().settingsButtonGO);
                 t.Advance(0.5f);
                 t.TapOn(*t.Ui().settingsPanel->buttonExitLevelRect);
                 t.Advance(0.5f);
                 ASSERT_TRUE(t.Ui().leaveConfirmPanel->IsOpen());
             }},
            {"continue", Boosters, [](LayoutRuleTest& t) { t.BoardFlowTest::RunOutOfMoves(); }},
            {"stuck", Boosters,
             [](LayoutRuleTest& t) {
                 t.Play();
                 t.SetBoard(kStuck);
             }},
            {"end panel", Boosters,
             [](LayoutRuleTest& t) {
                 // The goal is put in place before play is pressed, so that the single tap in
                 // WinWithATap is enough to end the level.
                 t.SetOneTapGoal();
                 t.PressPlay();
                 t.WinWithATap();
                 t.AwaitWayOn();
             }},
            {"end panel with a new reward",
             [](PlayerData& p) {
                 Boosters(p);
                 p.redStars = 1998;
                 p.rankIndex = 14;
                 // Boosters does not unlock the ranks as Open does, and this entry expects the end
                 // panel to offer the button that leads there.
                 p.rankingLocked = false;
                 p.firstTry = true;
             },
             [](LayoutRuleTest& t) {
                 t.SetOneTapGoal();
                 t.PressPlay();
                 t.WinWithATap();
                 t.AwaitWayOn();
                 ExpectCounterClearOfTheDots(t.Ui().finalPanel->ladder);
                 // These assertions prove that the win did unlock a reward; without them the entry
                 // could pass on an ordinary end panel.
                 ASSERT_TRUE(t.Ui().finalPanel->newRewardUnlocked->activeSelf());
                 ASSERT_TRUE(t.Ui().finalPanel->goToRankingButton->activeSelf());
             }},
            {"bonus level",
             [](PlayerData& p) {
                 p.level = 8;
                 p.yellowStars = 60;
             },
             [](LayoutRuleTest& t) {
                 t.PressBonus();
                 t.AwaitBoardOpen();
                 // Each step's star stands clear of the header's line.
                 const InGameUI& ui = t.Ui();
                 for (std::size_t kind = 0; kind < ui.bonusTopPanelContent.size(); ++kind) {
                     // Only the header on show is measured, together with the marks of its own
                     // kind: index 0 goes with the one-shot rewards, any other index with the
                     // survival ones.
                     if (!ui.bonusTopPanelContent[kind]->activeInHierarchy()) continue;
                     const engine::Rect header = Drawn(*ui.bonusTopPanelContent[kind]);
                     const auto& marks = kind == 0 ? ui.bonus1ShotRewardRect : ui.bonusSurvivalRewardRect;
                     for (const engine::Node* mark : marks) EXPECT_FALSE(Overlap(Drawn(*mark), header)) << mark->name;
                 }
             }},
            {"information screen",
             [](PlayerData& p) {
                 p.level = 4;
                 p.lives = 5;
             },
             [](LayoutRuleTest& t) {
                 t.PressPlay();
                 t.Advance(1.5f);
             }},
        };
        return screens;
    }
};

// Every combination gets a newly started game: 24 screens on 4 shapes make 96 starts for each
// language.
TEST_F(LayoutRuleTest, EveryTextStandsInsideItsPanelAndApartAndNoButtonShowsCutOnEveryShapeInEveryLanguage) {
    // The layout check works on these text pictures, so without them the whole test stops here.
    ASSERT_NE(testing_support::TextPictures(), nullptr) << "the DejaVu fonts";
    for (const std::string& code : Languages()) {
        // Each language's pass starts from a new profile, as the first did: a screen's profile builds on the last.
        std::filesystem::remove(device.savePath());
        // Set before StartWith, so that the game comes up in this language.
        language = code;
        for (const Screen& screen : Screens()) {
            for (const auto& [width, height] : Shapes()) {
                // Labels any failure below with its combination, such as "refill at 540x960 in
                // en".
                SCOPED_TRACE(screen.name + " at " + std::to_string(width) + "x" + std::to_string(height) + " in " + code);
                StartWith(screen.profile);
                // Fitted after the start, since it applies to the running game, and before reach,
                // so that the taps and panels already use this shape.
                game->FitScreen(width, height);
                screen.reach(*this);
                ExpectLaidOut();
                // Looks for buttons cut by a plate, which ExpectLaidOut does not report; it needs
                // only the scene, not the text pictures.
                for (const std::string& fault : testing_support::LayoutCheck::CutButtons(game->scene())) {
                    ADD_FAILURE() << fault;
                }
            }
        }
    }
}

// The longest texts of every language, the rules, each inside its box and apart as the page scrolls down.
TEST_F(LayoutRuleTest, TheRulesKeepTheirTextsInsideAndApartAllTheWayDownInEveryLanguage) {
    for (const std::string& code : Languages()) {
        language = code;
        for (const auto& [width, height] : Shapes()) {
            SCOPED_TRACE("rules at " + std::to_string(width) + "x" + std::to_string(height) + " in " + code);
            StartWith(Boosters);
            game->FitScreen(width, height);
            Play();
            TapOn(*Ui().settingsButtonGO);
            Advance(0.5f);
            Ui().settingsPanel->OpenRules();
            Advance(0.5f);
            auto* scroll = Ui().settingsPanel->rulesGO->Find("Plate/View")->GetComponent<engine::ScrollRect>();
            ASSERT_NE(scroll, nullptr);
            const float view = scroll->node().GetComponent<engine::RectTransform>()->sizeDelta.y;
            // Moves by half the visible height, so a line cut by the view's edge at one stop can
            // stand whole at the next. With a view of 800 and a content of 2000 the stops are 0,
            // 400, 800, 1200 and 1600; the last one lies past the final full view, so the page's
            // end is covered.
            for (float down = 0; down < scroll->content->sizeDelta.y; down += view * 0.5f) {
                // The position is written directly and checked with no frame run in between, so
                // the scroll view gets no update in which to move the page back.
                scroll->content->anchoredPosition.y = down;
                ExpectLaidOut();
            }
        }
    }
}

// Under the long test language every text shown comes from its catalogue: no English word is left on any screen,
// but the languages' own names in the chooser and the ranks' numerals.
TEST_F(LayoutRuleTest, NoShownTextEscapesTheCatalogue) {
    language = "qps";
    // An empty text passes the first test too, as it holds no character outside the set. "XIV" is
    // exempt, while "XP" is not because of its P. A language's own name must match in full.
    const auto exempt = [](const std::string& text) {
        if (text.find_first_not_of("IVX") == std::string::npos) return true;
        return std::any_of(kLanguages.begin(), kLanguages.end(), [&](const LanguageLook& l) { return text == l.ownName; });
    };
    // No shape is fitted here, since the words shown are in question and not their places.
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        StartWith(screen.profile);
        screen.reach(*this);
        std::vector<engine::Text*> texts;
        game->scene().root().GetComponentsInChildren(texts, false);
        for (const engine::Text* text : texts) {
            if (!text->node().activeInHierarchy() || exempt(text->text)) continue;
            // A single plain ASCII letter is enough to fail, so the test catalogue's texts must
            // contain none. Digits and punctuation pass, and so do accented letters, whose UTF-8
            // bytes lie outside both ranges.
            const bool english = std::any_of(text->text.begin(), text->text.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            });
            EXPECT_FALSE(english) << "\"" << text->text << "\" (" << text->node().name << ")";
        }
    }
}

// Under the board: the flip gauge's dots, then the comment or a selected booster's instruction in its place, then
// the boosters; a refused booster's message over the board's lowest row, clear of the dots.
TEST_F(LayoutRuleTest, TheBoosterWordsStandClearOfTheFlipGaugeAndTheCommentOnEveryShape) {
    for (const auto& [width, height] : Shapes()) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        StartWith([](PlayerData& p) {
            // Called before the counts are replaced: Bomb then has none left and brings the
            // refusal, while Flip has three and can be selected.
            Boosters(p);
            p.flipIndicatorOn = true;
            *p.boosters = {3, 0, 1};
        });
        game->FitScreen(width, height);
        Play();
        InGameUI& ui = Ui();
        ui.ShowCommentBomb();
        // Measured now because selecting Flip hides the comment. The message is likewise measured
        // before that tap, so the dots can be compared with all three texts even though they are
        // not shown together.
        const engine::Rect comment = Drawn(*ui.commentGO);
        TapBooster(BoosterIndex::Bomb);
        ASSERT_EQ(ShownMessage(), Shown(Tr("Out of boosters!")));
        const engine::Rect message = MessageManager::instance->parentRect->DrawnRect();
        EXPECT_FALSE(Overlap(message, comment)) << "the message and the comment";
        TapBooster(BoosterIndex::Flip);
        // Makes sure the tap selected Flip, so that the instruction measured below is the one on
        // show.
        ASSERT_EQ(Level().boosterActivated, static_cast<std::int32_t>(BoosterIndex::Flip));
        EXPECT_FALSE(ui.commentGO->activeSelf()) << "the instruction takes the comment's place";
        const engine::Rect instruction = Drawn(*ui.boostersInstruction[0]);
        for (const engine::Image* dot : ui.flipGaugeDotImg) {
            const engine::Rect d = Drawn(dot->node());
            EXPECT_FALSE(Overlap(d, instruction)) << "a dot and the instruction";
            EXPECT_FALSE(Overlap(d, comment)) << "a dot and the comment";
            EXPECT_FALSE(Overlap(d, message)) << "a dot and the message";
        }
    }
}

// The lesson read through as a player would, each of its panels checked once it has been read.
TEST_F(LayoutRuleTest, EveryPanelOfTheLessonKeepsItsTextsInsideAndApartOnEveryShapeInEveryLanguage) {
    for (const std::string& code : Languages()) {
        language = code;
        for (const auto& [width, height] : Shapes()) {
            StartWith([](PlayerData& p) { p.level = 1; });
            game->FitScreen(width, height);
            int panel = 0;
            // Each pass does one thing: read a panel, make the move asked for, or run a frame. The
            // time grows on every pass, taps included, so a tap that leads nowhere also reaches
            // the limit instead of looping forever.
            for (float t = 0; Level().tutoRunning; t += kFrame) {
                ASSERT_LT(t, kLessonLimit) << "the lesson never ended";
                // Asked before the board is, so that a panel on show is checked and dismissed
                // before any cell is tapped.
                if (TutoManager::instance->panelCatchTouch->activeInHierarchy()) {
                    SCOPED_TRACE("lesson panel " + std::to_string(++panel) + " at " + std::to_string(width) + "x" +
                                 std::to_string(height) + " in " + code);
                    ExpectLaidOut();
                    TapOn(*TutoManager::instance->panelCatchTouch);
                } else if (Board().actionEnabled) {
                    TapCell(Board().forcedMoveTile);
                } else {
                    game->Frame(kFrame);
                }
            }
            // Guards against a lesson that ends with hardly a panel shown, which would otherwise
            // pass with almost nothing checked.
            EXPECT_GE(panel, 3) << "the lesson's panels were read";
        }
    }
}

}  // namespace
}  // namespace game
