/*
 * Builds the game's title as two linked halves: an interface node under the canvas that fixes its
 * place, and a grid of pawns in the world that spells it. The interface node carries the
 * components that work on the pawns: the symbols for their faces, the letter animation and the
 * anchor tying the world grid to it. The layout's spots drive both the pawns and their grouping,
 * so one list decides where each stone stands and how it is animated.
 */
#include "game/scene/title_screen.h"

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/board/face_symbols.h"
#include "game/board/pawn.h"
#include "game/menus/letters_anim.h"
#include "game/menus/world_anchor.h"
#include "game/scene/animation_states.h"
#include "game/scene/board_templates.h"
#include "game/scene/menu_values.h"
#include "game/scene/symbol_values.h"
#include "game/scene/title_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

Pawn& BuildTitlePawn(engine::Node& letters, const TitleSpot& spot, int index,
                     const std::shared_ptr<engine::Material> (&faces)[2]) {
    engine::Node& pawn = letters.CreateChild("Pawn" + std::to_string(index));
    pawn.localPosition = {static_cast<float>(spot.column) - (kTitleColumns - 1) * 0.5f,
                          (kTitleLines - 1) * 0.5f - static_cast<float>(spot.line), 0};
    AddPawnMesh(pawn).sharedMaterials = {faces[0], faces[1]};
    auto& turn = pawn.AddComponent<Pawn>();
    turn.zCurve = PawnLiftCurve();
    return turn;
}

}  // namespace

engine::Node& BuildTitle(engine::Node& canvas, engine::Node& managers) {
    engine::Node& title = canvas.CreateChild("Title");
    title.layer = canvas.layer;
    auto& rect = title.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.5f, 1};
    rect.anchorMax = {0.5f, 1};
    rect.anchoredPosition = {0, kTitleY};
    rect.sizeDelta = {kTitleColumns * kTitleCanvasPitch, kTitleLines * kTitleCanvasPitch};
    HoldBetween(title, kHomeBandLow, kHomeBandHigh);  // among the home tab's

    engine::Node& letters = managers.scene().root().CreateChild("TitleLetters");
    letters.localScale = {kTitlePitch, kTitlePitch, kTitlePitch};
    // Two materials serve all the pawns, so a change to one shows on every stone of the title.
    const std::shared_ptr<engine::Material> faces[2] = {
        std::make_shared<engine::Material>("title_face0", kPawnColors[kTitleFaces[0]]),
        std::make_shared<engine::Material>("title_face1", kPawnColors[kTitleFaces[1]])};
    auto& symbols = title.AddComponent<FaceSymbols>();
    for (int face = 0; face < 2; ++face) {
        symbols.faces.push_back({faces[face], FaceMarks()[static_cast<std::size_t>(kTitleFaces[face])]});
    }
    const std::vector<TitleSpot> spots = LayOutTitle(kTitleLetters, kTitleLetterGap);
    auto& anim = title.AddComponent<LettersAnim>();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Filled in the order of spots, the list GroupTitle also reads below: pawns[i] stands at
        // spots[i].
        anim.pawns.push_back(&BuildTitlePawn(letters, spots[i], static_cast<int>(i), faces));
    }
    anim.groups = GroupTitle(spots);
    anim.variantTimings = kTitleTimings;
    anim.wFSRound = kTitleRoundPause;
    anim.lettersTrans = &letters;
    auto& anchor = title.AddComponent<WorldAnchor>();
    anchor.world = &letters;
    anchor.worldZ = kTitleZ;
    return title;
}

}  // namespace game::scene
