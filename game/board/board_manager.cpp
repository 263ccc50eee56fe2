#include "game/board/board_manager.h"

#include <algorithm>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/effects/particle_effect.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/camera.h"
#include "game/board/pawn.h"
#include "game/board/touch_tile.h"
#include "game/level/level_manager.h"

namespace game {
namespace {

// Waits of the provisional move: the blast follows the end of the half-turn, the refill the blast.
constexpr float kAfterFlip = 0.05f;
constexpr float kBeforeRefill = 0.15f;
constexpr float kBeforeInput = 1.0f;
constexpr float kRayLength = 100;

template <class T>
void Resize(std::vector<std::vector<T>>& grid, int rows, int columns) {
    grid.assign(static_cast<std::size_t>(rows), std::vector<T>(static_cast<std::size_t>(columns)));
}

}  // namespace

void BoardManager::Awake() {
    if (!RegisterInstance()) return;
    SetConstants();
}

void BoardManager::SetConstants() {
    baseRotations = {engine::Vec3{-90, 0, 0}, engine::Vec3{90, 0, 0}};
    touchTileLayer = scene().layers.GetMask({"TouchTile"});
}

void BoardManager::Init() {
    SetGeneralProperties();
    if (bottomBlockerTrans) bottomBlockerTrans->localPosition = {0, globalYOffset - (nbRows + 1) * 0.5f, 0};
    GenerateBoard();
    newlyAssignedPawnTrans.clear();
    actionEnabled = false;
}

void BoardManager::SetGeneralProperties() {
    nbRows = 6;
    nbColumns = 6;
    nbPawnTypes = 2;
}

void BoardManager::GenerateBoard() {
    InitBoard();
    SetRandomBoard();
    GenerateObjects();
}

// The node lists go with their nodes, so nothing can reach a destroyed pawn between levels.
void BoardManager::ClearBoard() {
    if (boardTrans) boardTrans->Destroy();
    boardTrans = &node().scene().root().CreateChild("Board");
    for (auto* cells : {&pawnsTrans, &halosGO, &explosionsPS, &bombPS}) cells->clear();
    newlyAssignedPawnTrans.clear();
    actionEnabled = false;
}

void BoardManager::InitBoard() {
    ClearBoard();
    pawnMatByType.clear();
    for (int p = 0; p < nbPawnTypes; ++p) {
        pawnMatByType.push_back({colorScheme.pawnMat[static_cast<std::size_t>(2 * p)],
                                 colorScheme.pawnMat[static_cast<std::size_t>(2 * p + 1)]});
    }
    haloColors = colorScheme.haloColor;
    explosionPSColors = colorScheme.piecesColor;
    origin = {(1 - nbColumns) * 0.5f, globalYOffset + (nbRows - 1) * 0.5f, 0};
    Resize(boardState, nbRows, nbColumns);
    Resize(pawnsTrans, nbRows, nbColumns);
    Resize(halosGO, nbRows, nbColumns);
    Resize(explosionsPS, nbRows, nbColumns);
    Resize(bombPS, nbRows, nbColumns);
}

void BoardManager::SetRandomBoard() {
    for (auto& row : boardState) {
        for (PawnState& cell : row) {
            cell.x = scene().random.Range(0, nbPawnTypes);
            cell.y = scene().random.Range(0, 2);
        }
    }
}

engine::Vec3 BoardManager::CellCenter(int row, int column) const {
    return origin + engine::Vec3{static_cast<float>(column), static_cast<float>(-row), 0};
}

void BoardManager::SetPawnLook(engine::Node& pawn, PawnState state) {
    engine::Node* mesh = pawn.Find("mesh");
    const auto& materials = pawnMatByType[static_cast<std::size_t>(state.x)];
    mesh->GetComponent<engine::MeshRenderer>()->sharedMaterials = {materials[0], materials[1]};
    mesh->localEulerAngles = baseRotations[static_cast<std::size_t>(state.y)];
}

void BoardManager::GenerateObjects() {
    engine::Scene& s = scene();
    for (int r = 0; r < nbRows; ++r) {
        for (int c = 0; c < nbColumns; ++c) {
            const engine::Vec3 p = CellCenter(r, c);
            const auto ru = static_cast<std::size_t>(r), cu = static_cast<std::size_t>(c);
            engine::Node& pawn = s.Instantiate(pawnTemplate, *boardTrans, p);
            SetPawnLook(pawn, boardState[ru][cu]);
            pawnsTrans[ru][cu] = &pawn;

            engine::Node& tile = s.Instantiate(touchTileTemplate, *boardTrans, p + engine::Vec3{0, 0, 0.5f});
            tile.GetComponent<TouchTile>()->pos = {r, c};

            halosGO[ru][cu] = &s.Instantiate(haloTemplate, *boardTrans, p + engine::Vec3{0, 0, 0.249f});
            halosGO[ru][cu]->SetActive(false);
            explosionsPS[ru][cu] = &s.Instantiate(explosionTemplate, *boardTrans, p);
            explosionsPS[ru][cu]->SetActive(false);
            bombPS[ru][cu] = &s.Instantiate(bombTemplate, *boardTrans, p);
            bombPS[ru][cu]->SetActive(false);
        }
    }
}

void BoardManager::EnableAction() { actionEnabled = true; }

void BoardManager::Update(float) {
    engine::Scene& s = scene();
    if (pawnsTrans.empty()) return;  // no level on the board
    if (s.input.GetKeyDown(engine::Key::R)) {
        // A move under way would go on with the old board's nodes.
        StopAllSequences();
        GenerateBoard();
        actionEnabled = true;
        return;
    }
    const LevelManager* level = LevelManager::instance;
    const bool levelTakesMoves = level == nullptr || (level->gameRunning && level->nbMoves > 0);
    if (!actionEnabled || !levelTakesMoves || !s.input.pointerDown) return;
    const engine::Camera* camera = engine::Camera::Main(s);
    if (camera == nullptr) return;
    engine::RaycastHit hit{};
    if (!engine::Raycast(s, camera->ScreenPointToRay(s.input.pointerPosition), hit, kRayLength, touchTileLayer)) {
        return;
    }
    const TouchTile* tile = hit.node->GetComponent<TouchTile>();
    if (tile == nullptr) return;
    actionEnabled = false;
    StartSequence(FlipAndBlast(tile->pos));
}

void BoardManager::SetPawnsKinematic(bool kinematic) {
    for (auto& row : pawnsTrans) {
        for (engine::Node* pawn : row) {
            if (auto* body = pawn->GetComponent<engine::RigidBody>()) body->isKinematic = kinematic;
        }
    }
}

engine::Sequence BoardManager::FlipAndBlast(CellPos cell) {
    const auto r = static_cast<std::size_t>(cell.x), c = static_cast<std::size_t>(cell.y);
    Pawn* pawn = pawnsTrans[r][c]->GetComponent<Pawn>();
    PawnState& state = boardState[r][c];
    state.y = 1 - state.y;
    pawn->Flip();
    engine::Node* halo = halosGO[r][c];
    halo->GetComponent<engine::SpriteRenderer>()->color = haloColors[static_cast<std::size_t>(state.Color())];
    halo->SetActive(true);
    halo->GetComponent<engine::Animator>()->Play("halo_pop");
    co_await engine::Wait(pawn->flipDuration + kAfterFlip);

    bulkTiles = {cell};
    SetPawnsKinematic(true);
    auto* effect = explosionsPS[r][c]->GetComponent<engine::ParticleEffect>();
    effect->startColor = explosionPSColors[static_cast<std::size_t>(state.Color())];
    explosionsPS[r][c]->SetActive(true);
    halo->GetComponent<engine::Animator>()->Play("halo_out");
    pawnsTrans[r][c]->SetActive(false);
    co_await engine::Wait(kBeforeRefill);

    SetPawnsKinematic(false);
    UpdateBoard();
    co_await engine::Wait(kBeforeInput);
    EnableAction();
}

void BoardManager::UpdateBoard() {
    std::vector<int> blastedInColumn(static_cast<std::size_t>(nbColumns), 0);
    for (const CellPos& cell : bulkTiles) ++blastedInColumn[static_cast<std::size_t>(cell.y)];
    newlyAssignedPawnTrans.clear();
    for (int column = 0; column < nbColumns; ++column) {
        if (blastedInColumn[static_cast<std::size_t>(column)] > 0) UpdateColumn(column);
    }
}

void BoardManager::UpdateColumn(int column) {
    const auto cu = static_cast<std::size_t>(column);
    std::vector<PawnState> states(static_cast<std::size_t>(nbRows));
    std::vector<engine::Node*> nodes(static_cast<std::size_t>(nbRows), nullptr);
    int w = nbRows - 1;
    for (int row = nbRows - 1; row >= 0; --row) {
        const bool blasted = std::find(bulkTiles.begin(), bulkTiles.end(), CellPos{row, column}) != bulkTiles.end();
        if (blasted) continue;
        states[static_cast<std::size_t>(w)] = boardState[static_cast<std::size_t>(row)][cu];
        nodes[static_cast<std::size_t>(w)] = pawnsTrans[static_cast<std::size_t>(row)][cu];
        --w;
    }
    for (int k = 0; w - k >= 0; ++k) {
        const auto target = static_cast<std::size_t>(w - k);
        const PawnState fresh{scene().random.Range(0, nbPawnTypes), scene().random.Range(0, 2)};
        states[target] = fresh;
        engine::Node* pawn = GetFreePawnTransInColumn(column);
        if (pawn == nullptr) continue;
        pawn->localPosition = origin + engine::Vec3{static_cast<float>(column), spawnYOffset + static_cast<float>(k), 0};
        pawn->SetActive(true);
        SetPawnLook(*pawn, fresh);
        nodes[target] = pawn;
        newlyAssignedPawnTrans.push_back(pawn);
    }
    for (int row = 0; row < nbRows; ++row) {
        boardState[static_cast<std::size_t>(row)][cu] = states[static_cast<std::size_t>(row)];
        pawnsTrans[static_cast<std::size_t>(row)][cu] = nodes[static_cast<std::size_t>(row)];
    }
}

engine::Node* BoardManager::GetFreePawnTransInColumn(int column) {
    for (auto& row : pawnsTrans) {
        engine::Node* pawn = row[static_cast<std::size_t>(column)];
        if (!pawn->activeSelf()) return pawn;
    }
    std::fputs("No Inactive Pawn Available In Column!\n", stderr);
    return nullptr;
}

}  // namespace game
