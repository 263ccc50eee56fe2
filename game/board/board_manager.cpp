/*
 * Builds the board for a level, turns pointer presses into taps on cells, and hands each accepted
 * tap to a booster or a move. The level's events drive it: a start fills the logical board and
 * then makes the nodes that show it, while an end stops the sequences and drops the nodes with the
 * pointers to them. actionEnabled is the shared gate: an accepted tap closes it, and EnableAction
 * opens it again. An empty pawnsTrans means there is no board, which input and rebuilds test
 * before they touch a cell.
 */
#include "game/board/board_manager.h"

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/raycast.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/ui_events.h"
#include "engine/world/camera.h"
#include "game/board/board_config_generator.h"
#include "game/board/pawn.h"
#include "game/board/token_mover.h"
#include "game/board/touch_tile.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/board_config.h"

namespace game {
namespace {

constexpr float kRayLength = 100;
// Tokens fly in front of the pawns at a negative z, so these positive depths put the touch targets
// and halos behind them.
constexpr float kTouchTileZ = 0.5f;
constexpr float kHaloZ = 0.249f;

// The old contents are replaced, not kept, and each new entry starts as null until GenerateObjects
// fills it.
template <class T>
void Resize(std::vector<std::vector<T>>& grid, int rows, int columns) {
    grid.assign(static_cast<std::size_t>(rows), std::vector<T>(static_cast<std::size_t>(columns)));
}

}  // namespace

void BoardManager::Awake() {
    if (!RegisterInstance()) return;
    SetConstants();
    LevelManager* level = LevelManager::instance;
    if (level == nullptr) return;
    // The lesson builds its board once its first panels have been read.
    subscriptions_.push_back(level->started.Subscribe([this] {
        if (!LevelManager::instance->tutoRunning) Init();
    }));
    // A level is left at any point of a move: nothing of it may run on.
    subscriptions_.push_back(level->ended.Subscribe([this] {
        StopAllSequences();
        ClearBoard();
    }));
    // A continued level keeps its board and needs just its input reopened, which EnableAction does
    // after looking for a move.
    subscriptions_.push_back(level->continued.Subscribe([this] { EnableAction(); }));
}

const LevelKindTraits& BoardManager::Traits() const { return LevelManager::instance->traits(); }

void BoardManager::SetConstants() {
    baseRotations = {engine::Vec3{-90, 0, 0}, engine::Vec3{90, 0, 0}};
    touchTileLayer = scene().layers.GetMask({"TouchTile"});
}

// The order matters: the sizes must be set before the blocker is placed and the board is built.
// Input is still closed at the end and waits for a call to EnableAction.
void BoardManager::Init() {
    rules.spawnIndex = 0;
    flipWFS = Traits().flipWait;
    SetGeneralProperties();
    // This is one cell below the centre of the bottom row: with 7 rows that row lies 3 under
    // globalYOffset and the blocker 4 under it.
    if (bottomBlockerTrans) bottomBlockerTrans->localPosition = {0, globalYOffset - (rules.nbRows + 1) * 0.5f, 0};
    GenerateBoard();
    if (Traits().goalTokens) GetCounterTargets();
    newlyAssignedPawnTrans.clear();
    actionEnabled = false;
}

void BoardManager::SetGeneralProperties() {
    rules.nbRows = rules.nbColumns = Traits().boardSize;
    rules.nbPawnTypes = Traits().nbPawnTypes;
}

// InitBoard has to size the logical board before a layout is written into it, and GenerateObjects
// comes last because it reads each stone's look from that layout.
void BoardManager::GenerateBoard() {
    InitBoard();
    switch (Traits().boardSource) {
        case BoardSource::OneMoveLayout: LoadBoardConfig1Shot(); break;
        case BoardSource::RandomWithMove: rules.SetWorkingRandomBoard(scene().random); break;
        case BoardSource::TutorialLayout: rules.LoadBoardConfigTuto(); break;
    }
    GenerateObjects();
}

// The node lists and the hint go with their nodes, so nothing can reach a destroyed pawn between levels.
void BoardManager::ClearBoard() {
    hintCor.Reset();
    if (boardTrans) {
        // Off at once: until the end of the frame its touch targets would still take a tap meant for the new board.
        boardTrans->SetActive(false);
        boardTrans->Destroy();
    }
    // The fresh root is made even when a level ends, so boardTrans does not keep pointing at the
    // destroyed one.
    boardTrans = &node().scene().root().CreateChild("Board");
    // Empty lists are the sign for no board: Update, TakesTaps and RebuildPawns return early on
    // them, and the keys' cursor hides its mark.
    for (auto* cells : {&pawnsTrans, &halosGO, &explosionsPS, &bombPS}) cells->clear();
    tokens.clear();
    tokensGroup = {};
    hintGlowGO = nullptr;
    newlyAssignedPawnTrans.clear();
    actionEnabled = false;
}

void BoardManager::InitBoard() {
    ClearBoard();
    pawnMatByType.clear();
    for (int p = 0; p < rules.nbPawnTypes; ++p) {
        // The scheme lists two materials for each pair in a row, so pair 1 takes entries 2 and 3.
        // It must hold at least twice nbPawnTypes entries.
        pawnMatByType.push_back({colorScheme.pawnMat[static_cast<std::size_t>(2 * p)],
                                 colorScheme.pawnMat[static_cast<std::size_t>(2 * p + 1)]});
    }
    haloColors = colorScheme.haloColor;
    explosionPSColors = colorScheme.piecesColor;
    // The centre of the top left cell, chosen so that the grid is centred: 5 columns give x = -2
    // and run to 2, and 5 rows start 2 above globalYOffset.
    origin = {(1 - rules.nbColumns) * 0.5f, globalYOffset + (rules.nbRows - 1) * 0.5f, 0};
    rules.ResizeBoard(rules.nbRows, rules.nbColumns, rules.nbPawnTypes);
    Resize(pawnsTrans, rules.nbRows, rules.nbColumns);
    Resize(halosGO, rules.nbRows, rules.nbColumns);
    Resize(explosionsPS, rules.nbRows, rules.nbColumns);
    Resize(bombPS, rules.nbRows, rules.nbColumns);
    Resize(tokens, rules.nbRows, rules.nbColumns);
}

// Every layout ships with the game and a test loads them all; should one still be missing, the level is played
// on a random board with a move rather than never opening its input.
void BoardManager::LoadBoardConfig1Shot() {
    const auto& assets = scene().GetSystem<engine::PlatformServices>().assets;
    const auto layout = game::LoadBoardConfig1Shot(assets, PlayDataSP::instance->data().bonusLevel);
    // The size is checked as well, since a shorter layout would be read past its end in the loops
    // below.
    if (!layout || layout.value->config.size() != static_cast<std::size_t>(rules.nbRows * rules.nbColumns)) {
        rules.SetWorkingRandomBoard(scene().random);
        return;
    }
    for (int r = 0; r < rules.nbRows; ++r) {
        for (int c = 0; c < rules.nbColumns; ++c) {
            // The layout is stored row after row. The step from row to row is nbRows, which works
            // because SetGeneralProperties gives the board as many columns as rows.
            rules.boardState[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                layout.value->config[static_cast<std::size_t>(r * rules.nbRows + c)];
        }
    }
}

engine::Vec3 BoardManager::CellCenter(int row, int column) const {
    return origin + engine::Vec3{static_cast<float>(column), static_cast<float>(-row), 0};
}

engine::Node& BoardManager::PawnAt(CellPos cell) const {
    return *pawnsTrans[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
}

// The state's x picks the pair's materials and its y the rotation that turns one of the two faces
// to the player. Both are used as indices unchecked, so x must be below nbPawnTypes and y must be
// 0 or 1.
void BoardManager::SetPawnLook(engine::Node& pawn, PawnState state) {
    engine::Node* mesh = pawn.Find("mesh");
    const auto& materials = pawnMatByType[static_cast<std::size_t>(state.x)];
    mesh->GetComponent<engine::MeshRenderer>()->sharedMaterials = {materials[0], materials[1]};
    mesh->localEulerAngles = baseRotations[static_cast<std::size_t>(state.y)];
}

// All nodes a move will need are made here, once per cell, and the effects wait switched off until
// the move shows them. They hang under boardTrans, so ClearBoard removes them by destroying that
// one node.
void BoardManager::GenerateObjects() {
    engine::Scene& s = scene();
    for (int r = 0; r < rules.nbRows; ++r) {
        for (int c = 0; c < rules.nbColumns; ++c) {
            const engine::Vec3 p = CellCenter(r, c);
            const auto ru = static_cast<std::size_t>(r), cu = static_cast<std::size_t>(c);
            engine::Node& pawn = s.Instantiate(pawnTemplate, *boardTrans, p);
            SetPawnLook(pawn, rules.boardState[ru][cu]);
            pawn.GetComponent<Pawn>()->flipDuration = Traits().pawnTurn;
            pawnsTrans[ru][cu] = &pawn;

            engine::Node& tile = s.Instantiate(touchTileTemplate, *boardTrans, p + engine::Vec3{0, 0, kTouchTileZ});
            tile.GetComponent<TouchTile>()->pos = {r, c};

            halosGO[ru][cu] = &s.Instantiate(haloTemplate, *boardTrans, p + engine::Vec3{0, 0, kHaloZ});
            halosGO[ru][cu]->SetActive(false);
            explosionsPS[ru][cu] = &s.Instantiate(explosionTemplate, *boardTrans, p);
            explosionsPS[ru][cu]->SetActive(false);
            bombPS[ru][cu] = &s.Instantiate(bombTemplate, *boardTrans, p);
            bombPS[ru][cu]->SetActive(false);
            // The loop variable is a reference to the pointer in the grid, so assigning it stores
            // the new token there.
            for (TokenMover*& token : tokens[ru][cu]) {
                engine::Node& made = s.Instantiate(tokenTemplate, *boardTrans, p + engine::Vec3{0, 0, kTokenZ});
                token = made.GetComponent<TokenMover>();
                // A cell's token keeps its own cell as the start of its flight. The group tokens
                // below get theirs from SendTokens.
                token->startPosition = made.WorldPosition();
                made.SetActive(false);
            }
        }
    }
    for (TokenMover*& token : tokensGroup) {
        engine::Node& made = s.Instantiate(groupTokenTemplate, *boardTrans);
        token = made.GetComponent<TokenMover>();
        made.SetActive(false);
    }
}

// Fills two lists per colour in step: entry k of both stands for the same goal, which SendTokens
// relies on when it pairs a goal index with its counter.
void BoardManager::GetCounterTargets() {
    const auto goalIndices = CounterGoalIndices(LevelManager::instance->goals);
    for (std::size_t color = 0; color < counterTargets.size(); ++color) {
        counterGoalIndex[color] = goalIndices[color];
        // The lists outlive a level, so without this the last level's counters would stay in front
        // of the new ones.
        counterTargets[color].clear();
        for (const std::int32_t goal : goalIndices[color]) {
            counterTargets[color].push_back(goalCounterTrans[static_cast<std::size_t>(goal)]);
        }
    }
}

void BoardManager::Update(float) {
    engine::Scene& s = scene();
    if (pawnsTrans.empty()) return;  // no level on the board
    if (developmentKeys && s.input.GetKeyDown(keys.rebuildBoard)) {
        RebuildPawns([this] { GenerateBoard(); });
        // The frame ends here so that a pointer press in the same frame does not also tap the new
        // board.
        return;
    }
    if (!TakesTaps() || !s.input.pointerDown) return;
    const engine::Camera* camera = engine::Camera::Main(s);
    if (camera == nullptr) return;
    engine::RaycastHit hit{};
    // The mask limits the ray to the touch targets, so pawns and effects in front of them do not
    // catch it.
    if (!engine::Raycast(s, camera->ScreenPointToRay(s.input.pointerPosition), hit, kRayLength, touchTileLayer)) {
        return;
    }
    if (const TouchTile* tile = hit.node->GetComponent<TouchTile>()) TakeTap(tile->pos);
}

bool BoardManager::TakesTaps() const {
    const LevelManager& level = *LevelManager::instance;
    return !pawnsTrans.empty() && actionEnabled && level.gameRunning && level.nbMoves > 0;
}

bool BoardManager::TakeTap(CellPos cell) {
    // In a lesson, a tap on another cell is refused before the gate closes, so the prescribed cell
    // can still be tapped.
    if (!TakesTaps() || (LevelManager::instance->tutoRunning && cell != forcedMoveTile)) return false;
    // The gate closes before the tap is acted on: if a key and the pointer both tap in one frame,
    // the second finds it shut. Whatever the tap starts must lead to input being opened again.
    actionEnabled = false;
    HideHint();
    Tap(cell);
    return true;
}

// A selected booster takes the tap instead of a move.
void BoardManager::Tap(CellPos cell) {
    // A value that matches none of the three boosters, such as one for no selection, makes the tap
    // an ordinary move.
    switch (LevelManager::instance->boosterActivated) {
        case static_cast<std::int32_t>(BoosterIndex::Reverse): BoosterReverse(); break;
        case static_cast<std::int32_t>(BoosterIndex::Bomb): BoosterBomb(cell); break;
        case static_cast<std::int32_t>(BoosterIndex::Flip): BoosterFlip(cell); break;
        default: Solve(cell); break;
    }
}

// A layout drawn for another level may hold stones of a pair this level has no look for: those cells keep the
// stone they had.
void BoardManager::ReloadBoardConfig(const std::vector<std::vector<PawnState>>& config) {
    // Capturing the layout by reference is fine because RebuildPawns calls the function before it
    // returns.
    RebuildPawns([this, &config] {
        // A copy is needed, as InitBoard resizes the logical board before the loops look up the
        // stones to keep.
        const auto previous = rules.boardState;
        InitBoard();
        for (std::size_t r = 0; r < rules.boardState.size() && r < config.size(); ++r) {
            for (std::size_t c = 0; c < rules.boardState[r].size() && c < config[r].size(); ++c) {
                const PawnState state = config[r][c];
                // These are the ranges SetPawnLook indexes with: with 3 pairs, x may be 0 to 2. A
                // layout smaller than the board is allowed too, since the loops stop at the
                // shorter side.
                const bool shown = state.x >= 0 && state.x < rules.nbPawnTypes && (state.y == 0 || state.y == 1);
                if (shown) {
                    rules.boardState[r][c] = state;
                } else if (r < previous.size() && c < previous[r].size()) {
                    rules.boardState[r][c] = previous[r][c];
                }
            }
        }
        GenerateObjects();
    });
}

void BoardManager::NewBoardConfigFromGenerator() {
    if (BoardConfigGenerator::instance == nullptr) return;
    RebuildPawns([this] {
        InitBoard();
        rules.boardState = BoardConfigGenerator::instance->GenerateBoardConfig(rules.nbRows, rules.nbColumns, rules.nbPawnTypes);
        GenerateObjects();
    });
}

// A move under way would go on with the old board's nodes, so it stops, and input reopens on the new board.
void BoardManager::RebuildPawns(const std::function<void()>& fill) {
    if (pawnsTrans.empty()) return;
    StopAllSequences();
    fill();
    if (LevelManager::instance->gameRunning) EnableAction();
}

}  // namespace game
