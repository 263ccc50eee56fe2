#include "game/tutorial/tuto_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "game/board/board_cover.h"
#include "game/board/board_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/info_panel_levels.h"

namespace game {
namespace {

constexpr int kNoPanel = -1;

// A prescribed move of the lesson: how long the last move gets to play out first, the panel that comes with it,
// and whether the board takes the tap at once or a second later, once the panel has been read.
struct LessonMove {
    float wait;
    int panel;
    bool inputAtOnce;
};
constexpr std::array<LessonMove, TutoManager::kLessonMoves> kLessonScript = {{
    {0, 3, false},
    {2.5f, kNoPanel, true},
    {3, 4, false},
    {2.5f, kNoPanel, true},
    {2.5f, 5, false},
    {4.75f, kNoPanel, true},
}};

// The last move's chain and refill, then the hand-over.
constexpr float kHandOverWait = 5;
constexpr float kInputWait = 1;
// How long a panel stands before a tap may take it away: long enough to be read.
constexpr float kFirstPanelRead = 1;
constexpr float kPanelRead = 2;
constexpr float kHandOverRead = 1;
constexpr float kInfoRead = 1;

constexpr int kHandOverPanel = 6;
constexpr int kRulesPhase = -1;
constexpr int kBoardPhase = 0;
constexpr int kHandOverPhase = static_cast<int>(TutoManager::kLessonMoves) + 1;
constexpr int kTopPanelUpPhase = kHandOverPhase + 1;

}  // namespace

void TutoManager::Awake() {
    if (!RegisterInstance()) return;
    SetConstants();
    Listen();
}

void TutoManager::SetConstants() {
    openCells = {{
        {{0, 2}, {0, 3}, {1, 3}},
        {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
        {{2, 0}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}},
        {{2, 1}, {2, 2}, {2, 3}},
        {{0, 2}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}},
        {{0, 4}, {1, 4}, {2, 0}, {2, 4}, {3, 0}, {3, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
        {},
    }};
    forcedMoveTiles = {{{1, 3}, {3, 0}, {3, 2}, {2, 2}, {1, 2}, {2, 4}}};
}

void TutoManager::Listen() {
    if (LevelManager* level = LevelManager::instance) {
        subscriptions_.push_back(level->started.Subscribe([this] { OpenLevel(); }));
        // Leaving in the middle of the lesson: nothing of it may run on over the next screen.
        subscriptions_.push_back(level->ended.Subscribe([this] { Clear(); }));
    }
    if (BoardManager* board = BoardManager::instance) {
        subscriptions_.push_back(board->tutoMoveAccepted.Subscribe([this] { NextPhase(); }));
    }
}

void TutoManager::OpenLevel() {
    const LevelManager& level = *LevelManager::instance;
    if (level.tutoRunning) {
        Init();
        return;
    }
    if (level.bonusLevel()) return;
    if (const InfoScreenLevel* info = InfoScreenOf(PlayDataSP::instance->data().level)) InfoScreen(info->panel);
}

void TutoManager::Clear() {
    StopAllSequences();
    tutoPhase = kInitPhase;
    AllOff();
    canvasGO->SetActive(false);
}

void TutoManager::Init() {
    StopAllSequences();
    tutoPhase = kInitPhase;
    canvasGO->SetActive(true);
    NextPhase();
}

void TutoManager::NextPhase() {
    AllOff();
    RunPhase(tutoPhase);
    ++tutoPhase;
}

void TutoManager::RunPhase(int phase) {
    if (phase == kInitPhase) {
        ShowPanel(0);
        StartSequence(WaitAndReadyToMoveOn(kFirstPanelRead));
    } else if (phase == kRulesPhase) {
        flippingStones->SetActive(true);
        ShowPanel(1);
        StartSequence(WaitAndReadyToMoveOn(kPanelRead));
    } else if (phase == kBoardPhase) {
        ShowPanel(2);
        StartSequence(WaitAndReadyToMoveOn(kPanelRead));
        BoardManager::instance->Init();
    } else if (phase <= static_cast<int>(kLessonMoves)) {
        StartSequence(AnimLessonMove(static_cast<std::size_t>(phase - 1)));
    } else if (phase == kHandOverPhase) {
        StartSequence(AnimHandOver());
    } else if (phase == kTopPanelUpPhase) {
        InGameUI::instance->TopPanelUp();
    }
}

// A tap on the catcher: the next step of the lesson, or the end of an information screen.
void TutoManager::CatchPanelTouch() {
    if (LevelManager::instance->kind == LevelKind::FirstLevel) {
        NextPhase();
        return;
    }
    AllOff();
    canvasGO->SetActive(false);
    InGameUI::instance->TopPanelUp();
}

void TutoManager::InfoScreen(std::size_t panel) {
    AllOff();
    canvasGO->SetActive(true);
    ShowPanel(panel);
    StartSequence(WaitAndShowTopPanel());
    maskGO->SetActive(true);
    SetMask(kMaskSets - 1);
    StartSequence(WaitAndReadyToMoveOn(kInfoRead));
}

// The first panel stays beside the second, which goes on from it.
void TutoManager::AllOff() {
    if (tutoPhase != kRulesPhase) infoPanels[0]->SetActive(false);
    for (std::size_t i = 1; i < infoPanels.size(); ++i) infoPanels[i]->SetActive(false);
    for (engine::Node* part : {handGO, flippingStones, panelCatchTouch, tapToContinue, maskGO}) part->SetActive(false);
}

void TutoManager::ShowPanel(std::size_t index) { infoPanels[index]->SetActive(true); }

// The mask follows the board wherever the screen has placed it, a tile over each of its cells but the open ones.
void TutoManager::SetMask(std::size_t index) {
    const BoardManager& board = *BoardManager::instance;
    const auto& open = openCells[index];
    for (int row = 0; row < kMaskSide; ++row) {
        for (int column = 0; column < kMaskSide; ++column) {
            engine::Node& cell = *maskCells[static_cast<std::size_t>(row * kMaskSide + column)];
            const engine::Vec3 at{static_cast<float>(column), static_cast<float>(-row), 0};
            const Cover cover = InFrontOf(scene(), board.origin + at, cell.localPosition.z);
            cell.localPosition = cover.position;
            cell.localScale = {cover.scale, cover.scale, 1};
            const bool onBoard = row < board.rules.nbRows && column < board.rules.nbColumns;
            cell.SetActive(onBoard && std::find(open.begin(), open.end(), CellPos{row, column}) == open.end());
        }
    }
}

void TutoManager::SetHand(std::size_t index) {
    const CellPos cell = forcedMoveTiles[index];
    const engine::Vec3 at =
        BoardManager::instance->origin + engine::Vec3{static_cast<float>(cell.y) + handOffset.x,
                                                      static_cast<float>(-cell.x) + handOffset.y, 0};
    const Cover cover = InFrontOf(scene(), at, handOffset.z);
    handGO->localPosition = cover.position;
    handGO->localScale = {cover.scale, cover.scale, 1};
    handGO->SetActive(true);
}

engine::Sequence TutoManager::AnimLessonMove(std::size_t move) {
    const LessonMove& step = kLessonScript[move];
    if (step.wait > 0) co_await engine::Wait(step.wait);
    if (step.panel != kNoPanel) ShowPanel(static_cast<std::size_t>(step.panel));
    maskGO->SetActive(true);
    SetMask(move);
    BoardManager::instance->forcedMoveTile = forcedMoveTiles[move];
    if (step.inputAtOnce) {
        OpenForcedCell(move);
    } else {
        StartSequence(WaitAndActionEnabled(move));
    }
}

// The hand comes with the open board: the tap it asks for is taken from the moment it shows.
void TutoManager::OpenForcedCell(std::size_t move) {
    BoardManager::instance->ForceActionEnabled();
    SetHand(move);
}

// The board stays shut under the cover: only the top panel's rise opens it, once the panel is tapped away.
engine::Sequence TutoManager::AnimHandOver() {
    co_await engine::Wait(kHandOverWait);
    LevelManager::instance->LeaveTutorial();
    ShowPanel(kHandOverPanel);
    InGameUI::instance->ShowTopPanelFixed();
    maskGO->SetActive(true);
    SetMask(kMaskSets - 1);
    StartSequence(WaitAndReadyToMoveOn(kHandOverRead));
}

engine::Sequence TutoManager::WaitAndReadyToMoveOn(float seconds) {
    co_await engine::Wait(seconds);
    panelCatchTouch->SetActive(true);
    tapToContinue->SetActive(true);
}

engine::Sequence TutoManager::WaitAndActionEnabled(std::size_t move) {
    co_await engine::Wait(kInputWait);
    OpenForcedCell(move);
}

engine::Sequence TutoManager::WaitAndShowTopPanel() {
    co_await engine::NextFrame();
    InGameUI::instance->ShowTopPanelFixed();
}

}  // namespace game
