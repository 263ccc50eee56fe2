#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/single_instance.h"
#include "game/shared/board_types.h"

namespace game {

// The scripted first level and the information screens of a few later ones. The lesson walks a new player
// through explanation panels and six prescribed moves on the fixed board, each with the board darkened but for
// the cells it is about and one cell that takes the tap; then it hands the level over to normal play.
class TutoManager : public engine::SingleInstance<TutoManager> {
public:
    static constexpr std::size_t kInfoPanels = 10;
    static constexpr std::size_t kLessonMoves = 6;
    static constexpr std::size_t kMaskSets = kLessonMoves + 1;  // the last covers the whole board
    // The lesson's board is 5 x 5, but an information screen covers a standard level's 6 x 6.
    static constexpr int kMaskSide = 6;
    static constexpr int kInitPhase = -2;

    engine::Node* canvasGO = nullptr;
    std::array<engine::Node*, kInfoPanels> infoPanels{};
    engine::Node* flippingStones = nullptr;
    engine::Node* maskGO = nullptr;
    std::array<engine::Node*, kMaskSide * kMaskSide> maskCells{};  // index row * kMaskSide + column
    engine::Node* handGO = nullptr;
    engine::Vec3 handOffset;  // from the forced cell's centre to where the hand stands, so its fingertip is on it
    engine::Node* panelCatchTouch = nullptr;
    engine::Node* tapToContinue = nullptr;

    std::array<std::vector<CellPos>, kMaskSets> openCells;
    std::array<CellPos, kLessonMoves> forcedMoveTiles{};
    int tutoPhase = kInitPhase;

    void Awake() override;

    void Init();
    void NextPhase();
    void CatchPanelTouch();
    // An information screen: the panel over the covered board, until a tap raises the top panel.
    void InfoScreen(std::size_t panel);

private:
    std::vector<engine::Subscription> subscriptions_;

    void SetConstants();
    void Listen();
    void OpenLevel();
    void Clear();
    void AllOff();
    void ShowPanel(std::size_t index);
    void SetMask(std::size_t index);
    void SetHand(std::size_t index);
    void OpenForcedCell(std::size_t move);
    void RunPhase(int phase);
    engine::Sequence AnimLessonMove(std::size_t move);
    engine::Sequence AnimHandOver();
    engine::Sequence WaitAndReadyToMoveOn(float seconds);
    engine::Sequence WaitAndActionEnabled(std::size_t move);
    engine::Sequence WaitAndShowTopPanel();
};

}  // namespace game
