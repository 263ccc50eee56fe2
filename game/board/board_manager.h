#pragma once

#include <array>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "game/board/color_scheme.h"
#include "game/shared/board_types.h"

namespace game {

// Owns the playing grid: the logical board, the pawn nodes standing for it, and the input gate.
class BoardManager : public engine::SingleInstance<BoardManager> {
public:
    // Set in the scene.
    engine::Template pawnTemplate;
    engine::Template touchTileTemplate;
    engine::Template haloTemplate;
    engine::Template explosionTemplate;
    engine::Template bombTemplate;
    ColorScheme colorScheme;
    engine::Node* bottomBlockerTrans = nullptr;
    float spawnYOffset = 0;

    float globalYOffset = 0;  // written by the screen adaptation before any board is built

    int nbRows = 6;
    int nbColumns = 6;
    int nbPawnTypes = 2;
    engine::Vec3 origin;
    std::vector<std::vector<PawnState>> boardState;
    std::vector<std::vector<engine::Node*>> pawnsTrans;
    std::vector<std::vector<engine::Node*>> halosGO;
    std::vector<std::vector<engine::Node*>> explosionsPS;
    std::vector<std::vector<engine::Node*>> bombPS;
    engine::Node* boardTrans = nullptr;
    std::array<engine::Vec3, 2> baseRotations;
    std::vector<std::array<engine::MaterialRef, 2>> pawnMatByType;
    std::array<engine::Color, 4> haloColors;
    std::array<engine::Color, 4> explosionPSColors;
    engine::LayerMask touchTileLayer = 0;
    bool actionEnabled = false;
    std::vector<CellPos> bulkTiles;
    std::vector<engine::Node*> newlyAssignedPawnTrans;

    void Awake() override;
    void Update(float dt) override;

    void Init();
    void ClearBoard();
    void EnableAction();
    void ForceActionEnabled() { actionEnabled = true; }
    bool isActionEnabled() const { return actionEnabled; }

    void UpdateBoard();
    void UpdateColumn(int column);
    engine::Node* GetFreePawnTransInColumn(int column);

private:
    void SetConstants();
    void SetGeneralProperties();
    void GenerateBoard();
    void InitBoard();
    void SetRandomBoard();
    void GenerateObjects();
    void SetPawnLook(engine::Node& pawn, PawnState state);
    void SetPawnsKinematic(bool kinematic);
    engine::Vec3 CellCenter(int row, int column) const;
    // Until the move rules arrive, a tap turns the pawn over and blasts it alone.
    engine::Sequence FlipAndBlast(CellPos cell);
};

}  // namespace game
