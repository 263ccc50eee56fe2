/*
 * Builds the tutorial: a full-screen canvas of text panels with a tap catcher and a prompt, and,
 * out in the world, a mask of cells with a tapping hand. BuildTutorial creates the TutoManager
 * first, then stores in it each node it has to reach later. Nothing shows when the build ends,
 * because the canvas, each panel, the catcher, the prompt and the mask are all switched off
 * separately; turning on the canvas alone brings up an empty screen.
 */
#include "game/scene/tutorial_screen.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/rules/info_panel_levels.h"
#include "game/scene/lesson_panels.h"
#include "game/scene/rule_numbers.h"
#include "game/scene/screen_values.h"
#include "game/scene/tutorial_values.h"
#include "game/scene/ui_builders.h"
#include "game/tutorial/tuto_manager.h"

namespace game::scene {
namespace {

// Marks are laid out in stones, from the parent's centre: one at {1, 0} of size 0.5 is drawn
// kTutoStone to the right, half a stone across.
void DrawMarks(engine::Node& parent, const std::vector<Mark>& marks) {
    int i = 0;
    for (const Mark& mark : marks) {
        const float side = kTutoStone * mark.size;
        CreateImage(parent, "Mark" + std::to_string(i++), kCentre, mark.at * kTutoStone, {side, side}, mark.picture,
                    mark.color);
    }
}

// The index picks the panel's text as well as its name, so LessonPanels must have an entry for
// every slot of the manager's infoPanels. The card decides only the panel's place and size and
// those of its body text.
engine::Node& BuildPanel(engine::Node& canvas, std::size_t index, const TutoCard& card) {
    const LessonPanel& text = LessonPanels()[index];
    engine::Node& panel = CreateImage(canvas, "InfoPanel" + std::to_string(index), kTop, {0, card.y}, card.size,
                                      "rounded", kTutoPanelColor)
                              .node();
    engine::Text& title = CreateLabel(panel, "Title", kTop, {0, kTutoTitleY}, kTutoTitleSize, kHeadingFontSize, text.title);
    title.bold = true;
    title.color = kTutoTitleColor;
    CreateLabel(panel, "Body", kTop, {0, card.bodyY}, card.bodySize, kTutoBodyFontSize, WithRuleNumbers(text.body));
    engine::Node& picture = CreateUiChild(panel, "Picture", kBottom, {0, kTutoPictureY}, {card.size.x, kTutoStone});
    // A copy, since the marks of a tap may be appended to it and the lesson's own list must stay
    // as it is.
    std::vector<Mark> marks = text.picture;
    if (text.tap) {
        const std::vector<Mark> tap = TapMarks(*text.tap, kMoveThresholds, 1);
        marks.insert(marks.end(), tap.begin(), tap.end());
    }
    DrawMarks(picture, marks);
    panel.SetActive(false);
    return panel;
}

// Made on the first call and shared by whoever asks again. The curves start and end on the same
// values, -kHandTapLift and 0.94, with the rest position and full size at 0.45, so the loop
// repeats without a jump.
std::shared_ptr<const engine::AnimatorController> HandStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "hand";
        // A press and a lift, over and over: the finger taps the stone.
        c->states.push_back(engine::AnimatorState{
            "hand_tap", kHandTapDuration, true,
            {{engine::AnimatedProperty::PositionY,
              engine::AnimationCurve({{0, -kHandTapLift, 0, 0}, {0.45f, 0, 0, 0}, {1, -kHandTapLift, 0, 0}})},
             {engine::AnimatedProperty::Scale,
              engine::AnimationCurve({{0, 0.94f, 0, 0}, {0.45f, 1, 0, 0}, {1, 0.94f, 0, 0}})}},
            {}});
        return c;
    }();
    return states;
}

engine::Node& WorldSprite(engine::Node& parent, const std::string& name, const char* picture, float side, Color color) {
    engine::Node& node = parent.CreateChild(name);
    auto& sprite = node.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = {side, side};
    sprite.color = color;
    return node;
}

// The mask hangs from the scene's root rather than the canvas, as its cells and hand are world
// sprites. Every slot of maskCells gets a cell, but all of them start at one spot: their places
// are not decided here.
void BuildMask(engine::Scene& scene, TutoManager& tuto) {
    engine::Node& mask = scene.root().CreateChild("TutoMask");
    tuto.maskGO = &mask;
    for (std::size_t i = 0; i < tuto.maskCells.size(); ++i) {
        engine::Node& cell = WorldSprite(mask, "Cell" + std::to_string(i), "square", kMaskCellSize, kMaskColor);
        cell.localPosition = {0, 0, kMaskZ};
        tuto.maskCells[i] = &cell;
    }
    // The hand moves from cell to cell; its finger taps inside it.
    engine::Node& hand = mask.CreateChild("Hand");
    tuto.handGO = &hand;
    tuto.handOffset = kHandOffset;
    // The finger is a child so that its tapping moves only itself. With the animator on the hand
    // node, the clip's height would fight with the moves from cell to cell.
    engine::Node& finger = WorldSprite(hand, "Finger", "hand", kHandSize, kHandColor);
    auto& tap = finger.AddComponent<engine::Animator>();
    tap.controller = HandStates();
    tap.Play("hand_tap");
    mask.SetActive(false);
}

}  // namespace

void BuildTutorial(engine::Node& root, engine::Node& managers) {
    auto& tuto = managers.AddComponent<TutoManager>();
    engine::Node& canvas = CreateFullScreenRoot(root, "TutoCanvas");
    tuto.canvasGO = &canvas;
    for (std::size_t i = 0; i < tuto.infoPanels.size(); ++i) {
        // Panels from the first info level's index onward use the info card, those before it the
        // lesson card. Index 1 is tested first, so it gets the second card in either case.
        const bool info = i >= kInfoScreenLevels.front().panel;  // after the lesson's own
        tuto.infoPanels[i] = &BuildPanel(canvas, i, i == 1 ? kTutoSecondCard : info ? kTutoInfoCard : kTutoLessonCard);
    }
    // Needs the loop above to have filled infoPanels[1]. As a child of that panel the row of
    // stones shows and hides with it, while the manager also keeps its own pointer to it. It stays
    // switched on here, unlike the panels.
    engine::Node& stones = CreateUiChild(*tuto.infoPanels[1], "FlippingStones", kBottom, {0, kTutoSecondPictureY},
                                         {kTutoSecondCard.size.x, kTutoStone});
    DrawMarks(stones, TapMarks(FlippingStones(), kMoveThresholds, 1));
    tuto.flippingStones = &stones;

    // The catcher takes a tap anywhere once a panel has been read.
    engine::Node& catcher = CreateFullScreenRoot(canvas, "TutoCatchTouch");
    // The catcher covers the whole canvas, so it starts switched off; left on, it would take taps
    // before a panel has been read.
    catcher.AddComponent<engine::Button>().Bind(tuto, &TutoManager::CatchPanelTouch);
    tuto.panelCatchTouch = &catcher;
    engine::Text& prompt = CreateLabel(canvas, "TapToContinue", kBottom, {0, kTapToContinueY}, kTapToContinueSize,
                                       kScreenFontSize, Tr("Tap to continue"));
    prompt.color = kTapToContinueColor;
    tuto.tapToContinue = &prompt.node();
    catcher.SetActive(false);
    prompt.node().SetActive(false);
    BuildMask(managers.scene(), tuto);
    canvas.SetActive(false);
}

}  // namespace game::scene
