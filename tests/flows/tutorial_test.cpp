#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/board_rules.h"
#include "game/scene/scene_values.h"
#include "game/scene/screen_values.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class TutorialTest : public BoardFlowTest {
protected:
    TutoManager& Tuto() { return *TutoManager::instance; }
    bool Shown(const engine::Node* node) const { return node->activeInHierarchy(); }
    bool PanelOn(std::size_t i) { return Shown(Tuto().infoPanels[i]); }

    // Frames until the panel may be tapped away, then the tap anywhere on the screen.
    void ReadAndTap() {
        for (float t = 0; !Shown(Tuto().panelCatchTouch); t += kFrame) {
            ASSERT_LT(t, 6) << "the panel never took a tap";
            game->Frame(kFrame);
        }
        EXPECT_TRUE(Shown(Tuto().tapToContinue));
        game->scene().input.Tap({540, 1500});
        game->Frame(kFrame);
    }

    // Frames until the board takes the lesson's tap.
    void AwaitForcedCell() {
        for (float t = 0; !Board().actionEnabled; t += kFrame) {
            ASSERT_LT(t, 8) << "the lesson never opened the board";
            game->Frame(kFrame);
        }
    }

    // A new player, past the three explanation panels: the board waits for the first prescribed move.
    void StartLesson() {
        Start();
        for (int panel = 0; panel < 3; ++panel) ReadAndTap();
        AwaitForcedCell();
    }

    std::vector<CellPos> CoveredCells() {
        std::vector<CellPos> covered;
        for (int r = 0; r < TutoManager::kMaskSide; ++r) {
            for (int c = 0; c < TutoManager::kMaskSide; ++c) {
                if (Shown(Tuto().maskCells[static_cast<std::size_t>(r * TutoManager::kMaskSide + c)])) {
                    covered.push_back({r, c});
                }
            }
        }
        return covered;
    }
};

// A new player reads the first panel, then the second beside it; the board is built with the third.
TEST_F(TutorialTest, TheExplanationPanelsComeOneTapAtATimeAndTheFirstStaysBesideTheSecond) {
    Start();
    EXPECT_TRUE(PanelOn(0));
    EXPECT_FALSE(Shown(Tuto().panelCatchTouch)) << "a tap may not skip a panel before it is read";
    EXPECT_TRUE(Board().pawnsTrans.empty());
    ReadAndTap();
    EXPECT_TRUE(PanelOn(0));
    EXPECT_TRUE(PanelOn(1));
    EXPECT_TRUE(Shown(Tuto().flippingStones));
    EXPECT_TRUE(Board().pawnsTrans.empty());
    ReadAndTap();
    EXPECT_FALSE(PanelOn(0));
    EXPECT_FALSE(PanelOn(1));
    EXPECT_TRUE(PanelOn(2));
    ASSERT_EQ(Board().rules.nbRows, 5);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) EXPECT_EQ(static_cast<int>(Board().rules.boardState[r][c].Color()), kTutoBoard5[r][c]);
    }
    EXPECT_FALSE(Board().actionEnabled);
    ReadAndTap();
    EXPECT_TRUE(PanelOn(3));
    EXPECT_TRUE(Shown(Tuto().maskGO));
    EXPECT_FALSE(Board().actionEnabled) << "the panel is read for a second first";
    EXPECT_FALSE(Shown(Tuto().handGO)) << "no hand asks for a tap the board would drop";
    AwaitForcedCell();
    EXPECT_TRUE(Shown(Tuto().handGO));
    const engine::Node& finger = *Tuto().handGO->Find("Finger");
    const float y = finger.WorldPosition().y;
    Advance(0.4f);
    EXPECT_NE(finger.WorldPosition().y, y) << "the hand taps on its cell";
}

// Only the forced cell takes a tap, even where the rules would accept one; nothing else moves or counts.
TEST_F(TutorialTest, ATapOffTheForcedCellDoesNothingAndCountsNothing) {
    StartLesson();
    const auto before = Board().rules.boardState;
    const int phase = Tuto().tutoPhase;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (CellPos{r, c} != Board().forcedMoveTile) TapCell({r, c});
        }
    }
    Advance(0.5f);
    EXPECT_EQ(Board().rules.boardState, before);
    EXPECT_TRUE(Board().actionEnabled);
    EXPECT_EQ(Tuto().tutoPhase, phase);
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
    TapCell(Board().forcedMoveTile);
    EXPECT_NE(Board().rules.boardState, before);
    EXPECT_EQ(Tuto().tutoPhase, phase + 1);
    EXPECT_FALSE(Shown(Tuto().maskGO)) << "the mask and hand go at the tap";
    EXPECT_FALSE(Shown(Tuto().handGO));
}

// The six prescribed moves, each with its open region, its hand and its one cell, cost nothing; after the
// hand-over the top panel rises from under the last panel and the moves count down.
TEST_F(TutorialTest, TheWholeLessonPlaysThroughScreenTapsToItsHandOver) {
    StartLesson();
    const std::int32_t budget = Level().data.nbMoves;
    for (std::size_t move = 0; move < TutoManager::kLessonMoves; ++move) {
        SCOPED_TRACE(move);
        AwaitForcedCell();
        const CellPos forced = Tuto().forcedMoveTiles[move];
        EXPECT_EQ(Board().forcedMoveTile, forced);
        const auto& open = Tuto().openCells[move];
        const std::vector<CellPos> covered = CoveredCells();
        EXPECT_EQ(covered.size(), 25 - open.size());
        for (const CellPos cell : open) EXPECT_EQ(std::count(covered.begin(), covered.end(), cell), 0);
        EXPECT_TRUE(Shown(Tuto().handGO));
        ASSERT_TRUE(Probe(forced).accepted) << "each prescribed move blasts";
        TapCell(forced);
        EXPECT_FALSE(Board().actionEnabled);
        EXPECT_EQ(Level().nbMoves, budget);
        EXPECT_FALSE(Ui().movesTxt->node().activeInHierarchy());
    }
    // The hand-over: the last panel over the covered board, the top panel low under it, the board shut.
    for (float t = 0; !PanelOn(6); t += kFrame) {
        ASSERT_LT(t, 8);
        game->Frame(kFrame);
        EXPECT_FALSE(Board().actionEnabled);
    }
    EXPECT_FALSE(Level().tutoRunning);
    EXPECT_EQ(CoveredCells().size(), 25u);
    EXPECT_TRUE(Shown(&Ui().topPanelRect->node()));
    EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, scene::kTopPanelInitialY);
    EXPECT_EQ(Ui().movesTxt->text, std::to_string(budget));
    ReadAndTap();
    EXPECT_FALSE(PanelOn(6));
    EXPECT_FALSE(Shown(Tuto().maskGO));
    for (float t = 0; !Board().actionEnabled; t += kFrame) {
        ASSERT_LT(t, 2) << "the rise opens the board";
        game->Frame(kFrame);
    }
    EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, InGameUI::kTopPanelFinalY);
    EXPECT_TRUE(Ui().boostersGO->activeSelf());
    const std::vector<CellPos> cells = AcceptedCells();
    ASSERT_FALSE(cells.empty());
    TapCell(cells.front());
    EXPECT_EQ(Level().nbMoves, budget - 1);
    EXPECT_EQ(Ui().movesTxt->text, std::to_string(budget - 1));
}

// A player taps the moment the hand shows: the board takes that tap, on every prescribed move.
TEST_F(TutorialTest, TheHandShowsOnlyWhenTheBoardTakesTheTap) {
    Start();
    for (int panel = 0; panel < 3; ++panel) ReadAndTap();
    for (std::size_t move = 0; move < TutoManager::kLessonMoves; ++move) {
        SCOPED_TRACE(move);
        for (float t = 0; !Shown(Tuto().handGO); t += kFrame) {
            ASSERT_LT(t, 8) << "the hand never showed";
            game->Frame(kFrame);
        }
        EXPECT_TRUE(Board().actionEnabled);
        const int phase = Tuto().tutoPhase;
        TapCell(Tuto().forcedMoveTiles[move]);
        EXPECT_EQ(Tuto().tutoPhase, phase + 1) << "the tap was dropped";
        EXPECT_FALSE(Shown(Tuto().handGO));
    }
}

// What each prescribed move does on the board, played through the rules the moment its hand shows, is what the
// panel shown with it says; every number the panel states is the threshold it names.
TEST_F(TutorialTest, EachPrescribedMoveDoesWhatItsPanelSays) {
    StartLesson();
    const MoveThresholds& t = Board().rules.thresholds;
    const std::string blast = std::to_string(t.nbMinForExplosion);
    const std::string largest = std::to_string(t.nbMinFirstFlip - 1);
    const std::string flip = std::to_string(t.nbMinFirstFlip);
    const std::string again = std::to_string(t.nbMinNextFlip);
    auto inGeneration = [](const MoveResult& m, std::int32_t g) {
        return std::count(m.group.tileGeneration.begin(), m.group.tileGeneration.end(), g);
    };
    struct Case {
        int panel;  // shown with the move, or -1
        std::vector<std::string> numbers;
        std::function<void(const MoveResult&)> check;
    };
    const Case cases[] = {
        // "Your first move": the stone turns white and makes a group just big enough to blast.
        {3, {blast}, [&](const MoveResult& m) {
             EXPECT_EQ(m.group.Size(), t.nbMinForExplosion);
             EXPECT_EQ(m.NbGenerations(), 1);
             EXPECT_EQ(m.finalColor, static_cast<std::int32_t>(PawnColor::White));
         }},
        {-1, {}, [](const MoveResult&) {}},
        // "Blue and orange": a blue stone turns orange, its group too small to turn over blasts as it is.
        {4, {largest}, [&](const MoveResult& m) {
             EXPECT_EQ(m.finalColor, static_cast<std::int32_t>(PawnColor::Orange));
             EXPECT_EQ(m.NbGenerations(), 1);
             EXPECT_GE(m.group.Size(), t.nbMinForExplosion);
             EXPECT_LT(m.group.Size(), t.nbMinFirstFlip);
         }},
        {-1, {}, [](const MoveResult&) {}},
        // "Chains": a group of at least the first threshold turns over, takes stones in, and turns again for every
        // generation that brings at least the next threshold.
        {5, {flip, again}, [&](const MoveResult& m) {
             const std::int32_t last = m.NbGenerations() - 1;
             ASSERT_GE(last, 2) << "it turns over at least twice";
             EXPECT_GE(inGeneration(m, 0), t.nbMinFirstFlip);
             for (std::int32_t g = 1; g < last; ++g) EXPECT_GE(inGeneration(m, g), t.nbMinNextFlip) << g;
             EXPECT_TRUE(m.lastFlipCancelled || inGeneration(m, last) < t.nbMinNextFlip);
         }},
        {-1, {}, [](const MoveResult&) {}},
    };
    static_assert(std::size(cases) == TutoManager::kLessonMoves);
    for (std::size_t move = 0; move < TutoManager::kLessonMoves; ++move) {
        SCOPED_TRACE(move);
        const Case& c = cases[move];
        AwaitForcedCell();
        for (std::size_t panel = 0; panel < TutoManager::kInfoPanels; ++panel) {
            EXPECT_EQ(PanelOn(panel), static_cast<int>(panel) == c.panel) << panel;
        }
        const MoveResult m = Probe(Board().forcedMoveTile);
        ASSERT_TRUE(m.accepted) << "each prescribed move blasts";
        c.check(m);
        if (c.panel >= 0) {
            const std::string& body =
                Tuto().infoPanels[static_cast<std::size_t>(c.panel)]->Find("Body")->GetComponent<engine::Text>()->text;
            for (const std::string& number : c.numbers) EXPECT_NE(body.find(number), std::string::npos) << body;
        }
        TapCell(Board().forcedMoveTile);
    }
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// On every screen shape, each card holds its title, its body and its picture in bands of their own, every shape of
// the picture inside the card; the lesson's cards shown over the board cover none of its stones, and the first two
// cards, read together, stand apart.
TEST_F(TutorialTest, EveryCardKeepsItsTextsAndPictureApartAndClearOfTheStones) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1080, 1920}, {540, 960}, {1080, 2592}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Start();
        game->FitScreen(width, height);
        for (int panel = 0; panel < 3; ++panel) ReadAndTap();
        AwaitForcedCell();
        const engine::Camera& camera = *engine::Camera::Main(game->scene());
        float stonesTop = -1e9f;
        for (int column = 0; column < Board().rules.nbColumns; ++column) {
            const engine::Vec3 top = Board().origin + engine::Vec3{static_cast<float>(column), scene::kPawnRadius, 0};
            stonesTop = std::max(stonesTop, camera.WorldToScreenPoint(top).y);
        }
        auto rectOf = [](const engine::Node& node) { return node.GetComponent<engine::RectTransform>()->DrawnRect(); };
        for (std::size_t i = 0; i < TutoManager::kInfoPanels; ++i) {
            SCOPED_TRACE(i);
            const engine::Node& panel = *Tuto().infoPanels[i];
            const engine::Rect card = rectOf(panel);
            const engine::Rect bands[] = {rectOf(*panel.Find("Title")), rectOf(*panel.Find("Body")),
                                          rectOf(*panel.Find("Picture"))};
            for (std::size_t a = 0; a < std::size(bands); ++a) {
                EXPECT_TRUE(Inside(bands[a], card)) << a;
                for (std::size_t b = a + 1; b < std::size(bands); ++b) EXPECT_FALSE(Overlap(bands[a], bands[b]));
            }
            std::vector<const engine::Node*> marks;
            for (const engine::Node* picture : {panel.Find("Picture"), panel.Find("FlippingStones")}) {
                if (picture == nullptr) continue;
                EXPECT_TRUE(Inside(rectOf(*picture), card));
                EXPECT_FALSE(Overlap(rectOf(*picture), bands[1])) << "the body stays clear of the picture";
                for (const auto& mark : picture->children()) marks.push_back(mark.get());
            }
            EXPECT_FALSE(marks.empty()) << "every card shows a picture";
            for (const engine::Node* mark : marks) EXPECT_TRUE(Inside(rectOf(*mark), card)) << mark->name;
            if (i >= 2 && i <= 6) {
                EXPECT_GE(card.y, stonesTop) << "a card over the board covers no stone";
            }
        }
        EXPECT_FALSE(Overlap(rectOf(*Tuto().infoPanels[0]), rectOf(*Tuto().infoPanels[1])));
    }
}

// Each information screen covers the whole board; the top panel stands low under it one frame later, and a tap
// takes the screen away and raises the panel.
TEST_F(TutorialTest, LevelsFourSevenAndElevenOpenWithTheirInformationScreen) {
    const std::pair<int, std::size_t> cases[] = {{4, 7}, {7, 8}, {11, 9}};
    for (const auto& [level, panel] : cases) {
        SCOPED_TRACE(level);
        StartWith([level](PlayerData& p) { p.level = level; });
        TapPlay();
        for (float t = 0; !InLevel(); t += kFrame) {
            ASSERT_LT(t, 1);
            game->Frame(kFrame);
        }
        EXPECT_TRUE(PanelOn(panel));
        EXPECT_EQ(CoveredCells().size(), 36u) << "every cell of the level's board";
        EXPECT_FALSE(Shown(&Ui().topPanelRect->node()));
        game->Frame(kFrame);
        EXPECT_TRUE(Shown(&Ui().topPanelRect->node()));
        EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, scene::kTopPanelInitialY);
        AwaitFadeEnd();
        Advance(2);
        EXPECT_FALSE(Board().actionEnabled) << "the board stays shut under the screen";
        EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, scene::kTopPanelInitialY);
        ReadAndTap();
        EXPECT_FALSE(Shown(Tuto().canvasGO));
        for (float t = 0; !Board().actionEnabled; t += kFrame) {
            ASSERT_LT(t, 2);
            game->Frame(kFrame);
        }
        EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, InGameUI::kTopPanelFinalY);
        EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
    }
}

TEST_F(TutorialTest, OtherLevelsShowNothingOfTheTutorial) {
    for (const int level : {2, 5, 12}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        EXPECT_FALSE(Shown(Tuto().canvasGO));
        EXPECT_FALSE(Shown(Tuto().maskGO));
    }
    StartWith([](PlayerData& p) {
        p.level = 4;
        p.yellowStars = 50;
    });
    PressBonus();
    AwaitBoardOpen();
    EXPECT_FALSE(Shown(Tuto().canvasGO)) << "a bonus level played from level 4 shows no screen";
}

// Left in the middle of the lesson, it stops there and hides everything; the next start of the first level begins
// it again from its first panel.
TEST_F(TutorialTest, LeavingMidLessonStopsItAndANewStartBeginsItAgain) {
    StartLesson();
    TapCell(Board().forcedMoveTile);
    ExitThroughSettings();
    EXPECT_FALSE(InLevel());
    EXPECT_FALSE(Shown(Tuto().canvasGO));
    EXPECT_FALSE(Tuto().canvasGO->activeSelf());
    EXPECT_FALSE(Tuto().maskGO->activeSelf());
    Advance(6);
    EXPECT_FALSE(Tuto().maskGO->activeSelf()) << "no step of the lesson runs on";
    EXPECT_TRUE(Board().pawnsTrans.empty());

    PressPlay();
    EXPECT_TRUE(Level().tutoRunning);
    EXPECT_TRUE(PanelOn(0));
    EXPECT_EQ(Tuto().tutoPhase, TutoManager::kInitPhase + 1);
    EXPECT_TRUE(Board().pawnsTrans.empty());
    AwaitBoardOpen();
    EXPECT_FALSE(Level().tutoRunning);
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
}

}  // namespace
}  // namespace game
