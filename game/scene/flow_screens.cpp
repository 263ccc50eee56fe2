/*
 * Assembles the game's screens on the canvas and the managers that run them. BuildFlow adds the
 * manager components to one node and lets the builders fill in their fields, so the order of its
 * calls matters: a component must exist before a builder receives it, and a node before another
 * builder reads its pointer. Canvas children are also built from back to front, the two main
 * screens first and the message line last.
 */
#include "game/scene/flow_screens.h"

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/flow/escape_key.h"
#include "game/flow/master.h"
#include "game/flow/ui_manager.h"
#include "game/interface/animation_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/screen_adaptation.h"
#include "game/menus/background_anim.h"
#include "game/menus/main_ui.h"
#include "game/scene/animation_states.h"
#include "game/scene/in_game_screen.h"
#include "game/scene/ladder_screens.h"
#include "game/scene/main_menu_screen.h"
#include "game/scene/menu_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/ui_builders.h"

namespace game::scene {
namespace {

void BuildMessageLine(engine::Node& canvas, MessageManager& messages) {
    engine::Node& box = CreateUiChild(canvas, "MessageBox", kCentre, {0, 0}, kMessageBoxSize);
    auto& plate = box.AddComponent<engine::Image>();
    plate.sprite = "rounded";
    plate.color = kMessageBoxColor;
    // The box is what gets handed over as the parent, so moving or hiding it takes the text along.
    messages.parentRect = box.GetComponent<engine::RectTransform>();
    messages.messageTxt = &CreateLabel(box, "Text", kCentre, {0, 0}, kMessageBoxSize, kMessageFontSize);
    messages.messageDuration = kMessageDuration;
}

// A quad far behind the board whose material's two colours each screen sets.
void BuildBackground(engine::Scene& scene, engine::Node& managers) {
    engine::Node& node = scene.root().CreateChild("Background");
    node.localPosition = {0, 0, kBackgroundZ};
    auto& quad = node.AddComponent<engine::MeshRenderer>();
    quad.shape = engine::MeshShape::Quad;
    quad.size = kBackgroundSize;
    quad.backdrop = true;
    auto material = std::make_shared<engine::Material>();
    material->name = "background";
    // Starts on the home colours, the same pair handed to BackgroundAnim below as its home look.
    material->SetColor("_Color1", kHomeColor1);
    material->SetColor("_Color2", kHomeColor2);
    quad.sharedMaterials = {material};
    auto& background = managers.AddComponent<BackgroundAnim>();
    // The same material the quad draws with, not a copy, so a colour set through the manager shows
    // on the quad.
    background.backgroundMat = material;
    background.homeColor1 = kHomeColor1;
    background.homeColor2 = kHomeColor2;
    background.missionsColor1 = kMissionsColor1;
    background.missionsColor2 = kMissionsColor2;
    background.rankingColor1 = kRankingColor1;
    background.rankingColor2 = kRankingColor2;
    background.bonusColor1 = kBonusColor1;
    background.bonusColor2 = kBonusColor2;
    background.inGameColor = kInGameColor;
}

void BuildBumps(engine::Node& managers) {
    auto& bumps = managers.AddComponent<AnimationManager>();
    bumps.buttonBumpCurve = ButtonBumpCurve();
    bumps.buttonBumpDuration = kButtonBumpDuration;
    bumps.elementBumpCurve = ElementBumpCurve();
    bumps.elementBumpDuration = kElementBumpDuration;
}

// Must run after BuildInGame, which sets `flipGaugeGO`; earlier, the manager would be given a
// pointer not yet filled in. The camera is found by name, so renaming its node breaks the link.
void BuildAspectRatio(engine::Node& managers, InGameUI& inGame) {
    auto& aspect = managers.AddComponent<AspectRatioManager>();
    aspect.camZ = kCamZ;
    aspect.boardOffsetY = kBoardOffsetY;
    aspect.flipChainY = kFlipChainY;
    aspect.cameraTrans = managers.scene().root().Find("Main Camera");
    aspect.flipChainTransform = inGame.flipGaugeGO;
}

}  // namespace

void BuildFlow(engine::Node& managers, engine::Node& canvas, engine::Node& title) {
    engine::Scene& scene = managers.scene();
    BuildBackground(scene, managers);
    BuildBumps(managers);
    auto& messages = managers.AddComponent<MessageManager>();
    // Added before its screen exists, because BuildInGame takes it by reference and stores the
    // screen's nodes in it.
    auto& inGame = managers.AddComponent<InGameUI>();
    BuildFade(managers, scene);
    auto& screens = managers.AddComponent<UIManager>();
    screens.mainUI = &BuildMainMenu(managers, canvas, title);
    screens.inGameUI = &BuildInGame(canvas, inGame);
    // Switched off only once it is fully built; the main menu is the screen left showing.
    screens.inGameUI->SetActive(false);
    BuildRewardPanel(canvas, managers);
    // Built after the screens and the reward panel, so a message draws over them.
    BuildMessageLine(canvas, messages);
    BuildAspectRatio(managers, inGame);
    managers.AddComponent<Master>();
    managers.AddComponent<EscapeKey>();
}

}  // namespace game::scene
