/*
 * Assembles the game's whole scene in code: camera, managers, board, canvas with its screens, and
 * the ring that marks the focused button. BuildMainScene is the entry point and the other
 * functions are its steps. The managers are components of one node and are added before the board
 * and the screens, which are wired to them. Values come from the constant tables in the included
 * headers, so tuning the game seldom needs a change here.
 */
#include "game/scene/main_scene.h"

#include <iterator>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/board/board_config_generator.h"
#include "game/board/board_cursor.h"
#include "game/board/board_manager.h"
#include "game/board/pointer_preview.h"
#include "game/haptics/haptic_manager.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/haptics/sound_manager.h"
#include "game/level/level_manager.h"
#include "game/level/stats_manager.h"
#include "game/board/face_symbols.h"
#include "game/profile/desktop_settings.h"
#include "game/profile/play_data_sp.h"
#include "game/scene/board_plate.h"
#include "game/scene/board_templates.h"
#include "game/scene/economy_values.h"
#include "game/scene/flow_screens.h"
#include "game/scene/haptic_values.h"
#include "game/scene/level_kinds.h"
#include "game/scene/move_values.h"
#include "game/scene/scene_values.h"
#include "game/scene/sound_values.h"
#include "game/scene/title_screen.h"
#include "game/scene/symbol_values.h"
#include "game/scene/token_templates.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

// Gathers the looks of the four pawn colours under one index. The names below must keep the order
// of kPawnColors, kHaloColors and kPiecesColors, or a material would carry another colour's name.
ColorScheme MakeColorScheme() {
    ColorScheme scheme;
    scheme.planeMat = std::make_shared<engine::Material>("plane", kPlaneColor);
    const char* names[4] = {"pawn_black", "pawn_white", "pawn_blue", "pawn_orange"};
    for (std::size_t i = 0; i < 4; ++i) {
        scheme.pawnMat[i] = std::make_shared<engine::Material>(names[i], kPawnColors[i]);
        scheme.haloColor[i] = kHaloColors[i];
        scheme.piecesColor[i] = kPiecesColors[i];
    }
    return scheme;
}

void BuildCamera(engine::Scene& scene) {
    engine::Node& node = scene.root().CreateChild("Main Camera");
    node.localPosition = kCameraPosition;
    auto& camera = node.AddComponent<engine::Camera>();
    camera.fieldOfView = kCameraFieldOfView;
    camera.backgroundColor = kBackgroundColor;
}

// A canvas that fills the screen: anchors at opposite corners and no extra size. It serves both
// the game's screens and the focus ring, which gets a canvas of its own.
engine::Node& BuildCanvas(engine::Scene& scene) {
    engine::Node& canvas = scene.root().CreateChild("Canvas");
    canvas.layer = engine::Layers::kUi;
    canvas.AddComponent<engine::Canvas>();
    auto& full = canvas.AddComponent<engine::RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    return canvas;
}

// The plate is part of the scene, not of the board: the board is rebuilt, the plate stays and fits it.
void BuildPlane(engine::Scene& scene, const engine::MaterialRef& material, int cells) {
    engine::Node& plane = scene.root().CreateChild("BoardPlane");
    plane.localPosition = {0, kGlobalYOffset, kPlaneZ};
    auto& quad = plane.AddComponent<engine::MeshRenderer>();
    quad.shape = engine::MeshShape::Quad;
    // A cell is one unit wide, and the margin is added on both sides: 6 cells with a margin of 0.5
    // would give a side of 7. This is just the starting size; BoardPlate gets the quad and the
    // margin to fit boards from 3 to 6 cells wide.
    const float side = static_cast<float>(cells) + 2 * kPlaneMargin;
    quad.size = {side, side, 1};
    quad.sharedMaterials = {material};
    auto& plate = plane.AddComponent<BoardPlate>();
    plate.quad = &quad;
    plate.margin = kPlaneMargin;

    engine::Node& curtain = scene.root().CreateChild("BoardCurtain");
    auto& cover = curtain.AddComponent<engine::MeshRenderer>();
    cover.shape = engine::MeshShape::Quad;
    cover.size = kCurtainSize;
    // The curtain has the camera's background colour, so what it covers looks like empty
    // background. The two must change together.
    cover.sharedMaterials = {std::make_shared<engine::Material>("curtain", kBackgroundColor)};
    plate.curtain = &curtain;
}

// Gives BoardManager its templates, which are functions that build a piece and not finished nodes,
// along with its rules and timings. The plate comes after these, since it needs the colour
// scheme's material and the number of columns.
void BuildBoard(engine::Scene& scene, engine::Node& managers) {
    engine::Node& blocker = scene.root().CreateChild("BottomBlocker");
    blocker.AddComponent<engine::BoxCollider>().size = kBottomBlockerSize;

    auto& board = managers.AddComponent<BoardManager>();
    board.pawnTemplate = BuildPawn;
    board.touchTileTemplate = BuildTouchTile;
    board.haloTemplate = BuildHalo;
    board.explosionTemplate = BuildExplosion;
    board.bombTemplate = BuildBomb;
    board.tokenTemplate = BuildToken;
    board.groupTokenTemplate = BuildGroupToken;
    board.colorScheme = MakeColorScheme();
    board.bottomBlockerTrans = &blocker;
    board.spawnYOffset = kSpawnYOffset;
    board.timings = kMoveTimings;
    board.rules.thresholds = kMoveThresholds;
    board.rules.tutoPredefinedSpawn.assign(std::begin(kTutoPredefinedSpawn), std::end(kTutoPredefinedSpawn));
    board.developmentKeys = kDevelopmentKeys;
    board.keys = kDevelopmentKeyMap;
    board.globalYOffset = kGlobalYOffset;
    BuildPlane(scene, board.colorScheme.planeMat, board.rules.nbColumns);
    auto& symbols = managers.AddComponent<FaceSymbols>();
    // Pairs each mark with the very material the pawns use, by colour index. FaceMarks() must
    // therefore follow the order of the pawn materials and hold no more entries than there are.
    for (std::size_t color = 0; color < FaceMarks().size(); ++color) {
        symbols.faces.push_back({board.colorScheme.pawnMat[color], FaceMarks()[color]});
    }

    auto& cursor = scene.root().CreateChild("BoardCursor").AddComponent<BoardCursor>();
    cursor.markTemplate = BuildCursorMark;
    cursor.markZ = kCursorZ;
    auto& preview = scene.root().CreateChild("PointerPreview").AddComponent<PointerPreview>();
    // The preview needs the cursor's address, so the cursor is created first and has to live as
    // long as the preview.
    preview.cursor = &cursor;
    preview.glowTemplate = BuildPreviewGlow;
    preview.stoneColor = kPreviewStoneColor;
    preview.groupColor = kPreviewGroupColor;
    preview.glowZ = kPreviewGlowZ;


    auto& generator = managers.AddComponent<BoardConfigGenerator>();
    // Off: a developer designing layouts switches it on here.
    generator.active = false;
    generator.keys = kDevelopmentKeyMap;
    // The generator reaches the board through these two callbacks alone and holds no pointer to
    // it. They capture `board` by reference, which works because both are components of the same
    // managers node.
    generator.reloadBoardConfig = [&board](const auto& config) { board.ReloadBoardConfig(config); };
    generator.newBoardConfig = [&board] { board.NewBoardConfigFromGenerator(); };
}

// Over everything drawn: the ring round the button the keys have focused.
void BuildFocusRing(engine::Scene& scene) {
    engine::Node& canvas = BuildCanvas(scene);
    // Renamed because BuildCanvas calls its node "Canvas", and the scene would otherwise have two
    // nodes of that name under its root.
    canvas.name = "FocusRingCanvas";
    canvas.GetComponent<engine::Canvas>()->sortingOrder = kFocusRingOrder;
    auto& follower = canvas.AddComponent<engine::FocusRing>();
    // Made without a size and hidden. The FocusRing component sits on the canvas, which stays
    // active, and holds the ring to place it round the focused button with the margin set below.
    engine::Node& ring = CreateImage(canvas, "FocusRing", {0, 0}, {0, 0}, {0, 0}, "focus_ring", kKeyMarkColor).node();
    ring.SetActive(false);
    follower.ringGO = &ring;
    follower.margin = kFocusRingMargin;
}

}  // namespace

// Fills an empty scene from top to bottom. The touch tile layer is named before the board that
// uses it is built, and the managers come before the nodes wired to them.
void BuildMainScene(engine::Scene& scene) {
    scene.layers.Name(kTouchTileLayer, kTouchTileLayerName);
    scene.targetFrameRate = kTargetFrameRate;
    BuildCamera(scene);
    engine::Node& managers = scene.root().CreateChild("Managers");
    // Lowest layer first: each manager listens to the ones below it as it is created.
    managers.AddComponent<PlayDataSP>().unlocks = kRedStarUnlocks;
    managers.AddComponent<DesktopSettings>();
    // The table is read by position, so its rows must keep the order of LevelKind; a row out of
    // place would give a level another kind's board and rules.
    managers.AddComponent<LevelManager>().levelKinds = kLevelKinds;
    managers.AddComponent<StatsManager>();
    managers.AddComponent<HapticManager>();
    auto& haptics = managers.AddComponent<LocalHapticManager>();
    haptics.flipWFSLong = kFlipPulseGapFirstLevel;
    haptics.flipWFSShort = kFlipPulseGap;
    auto& sounds = managers.AddComponent<SoundManager>();
    // By intensity: Soft ticks, Light taps, Medium tocks, Rigid buzzes twice, Heavy blasts, Success chimes.
    sounds.pulseSounds = {engine::ToneSound(kTickTones), engine::ToneSound(kTapTones),
                          engine::ToneSound(kTockTones), engine::ToneSound(kBuzzTones),
                          engine::ToneSound(kBlastTones), engine::ToneSound(kWinTones),
                          engine::ToneSound(kWarningTones)};
    sounds.chainStepSound = engine::ToneSound(kChainStepTones);
    BuildBoard(scene, managers);
    engine::Node& canvas = BuildCanvas(scene);
    // The title is an argument, so it is built before BuildFlow starts, and the flow receives a
    // finished node.
    BuildFlow(managers, canvas, BuildTitle(canvas, managers));
    BuildFocusRing(scene);
}

}  // namespace game::scene
