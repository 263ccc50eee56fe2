/*
 * Builds the tutorial's interface and world nodes and hands their pointers to a TutoManager. Panel
 * texts and pictures are tables of data, with the pictures given as marks measured in stones and
 * drawn by one shared routine. The panels, the tap catcher and the prompt live under one canvas,
 * while the mask cells and the pointing hand are world sprites under the scene's root. Everything
 * starts switched off, part by part, so switching on the canvas alone brings up no panel.
 */
#include "game/scene/tutorial_screen.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/scene/screen_values.h"
#include "game/scene/tutorial_values.h"
#include "game/scene/ui_builders.h"
#include "game/tutorial/tuto_manager.h"

namespace game::scene {
namespace {

// One shape of a panel's picture: a picture name, its tint, where it stands from the picture's centre and how big
// it is, in stones.
struct Mark {
    const char* picture;
    Color color;
    engine::Vec2 at;
    // Left out in most entries, which then get a full stone; an entry that gives it must give the
    // position first.
    float size = 1;
};

// An empty picture is allowed: the second panel has one, and its drawing is added separately.
struct PanelText {
    const char* title;
    const char* body;
    std::vector<Mark> picture;
};

// Taken from the board's own pawn colours, so the pictures follow if those change.
constexpr Color kBlack = kPawnColors[0], kWhite = kPawnColors[1], kBlue = kPawnColors[2], kOrange = kPawnColors[3];
constexpr Color kArrow = Rgb(0xa9b4c0);
constexpr Color kRefused = Rgb(0xe0443a);
constexpr Color kAccepted = Rgb(0x5cc27a);
constexpr Color kBlast = Rgb(0xffe27a);

// The ten panels, in the order the tutorial counts them: the lesson's first seven, then the three levels'
// information screens. Each picture shows the rule its sentence states.
const std::vector<PanelText>& Panels() {
    // Made once, on the first call, and kept for the rest of the program, so references to its
    // entries stay valid. The order matters, because panels are picked by index.
    static const std::vector<PanelText> panels = {
        {"Welcome!",
         "Every stone has two faces. Tap a stone to turn it over.",
         {{"circle", kBlack, {-1.8f, 0}}, {"booster_flip", kArrow, {0, 0}, 0.9f}, {"circle", kWhite, {1.8f, 0}}}},
        {"Blast a group",
         "Turn a stone next to two or more of its new colour, and the group blasts.",
         {}},
        {"A lone stone stays",
         "Too few stones of its colour? It turns back, and costs you nothing.",
         {{"circle", kBlue, {-2.1f, 0}}, {"circle", kOrange, {-1.05f, 0}}, {"circle", kBlue, {0, 0}},
          {"cross", kRefused, {1.5f, 0}, 0.8f}}},
        {"Your first move",
         "Tap the stone the hand points at.",
         {{"hand", kHandColor, {-0.6f, -0.1f}}, {"circle", kWhite, {0.6f, 0}}}},
        {"Chains",
         "A group that turns over again takes in the stones of its new colour.",
         {{"circle", kWhite, {-2.4f, 0}}, {"circle", kWhite, {-1.4f, 0}}, {"booster_flip", kArrow, {0, 0}, 0.8f},
          {"circle", kBlack, {1.4f, 0}}, {"circle", kBlack, {2.4f, 0}}, {"ring", kBlast, {1.9f, 0}, 2.2f}}},
        {"Bigger chains",
         "The longer the chain, the bigger the blast. Watch it spread.",
         {{"halo", kBlast, {0, 0}, 2.4f}, {"circle", kOrange, {-0.9f, 0}}, {"circle", kOrange, {0, 0}},
          {"circle", kOrange, {0.9f, 0}}, {"spark", kBlast, {2.2f, 0}}}},
        {"Now play!",
         "Meet every goal below before your moves run out.",
         {{"circle", kWhite, {-0.9f, 0}}, {"tick", kAccepted, {0.6f, 0}, 0.9f}}},
        {"Black or white",
         "This goal counts every black and every white stone you blast.",
         {{"circle", kBlack, {-0.7f, 0}}, {"circle", kWhite, {0.7f, 0}}}},
        {"Big groups",
         "This goal counts each blast as big as its badge shows.",
         {{"circle", kBlue, {-1.5f, 0.45f}, 0.8f}, {"circle", kBlue, {-0.7f, 0.45f}, 0.8f},
          {"circle", kBlue, {-1.5f, -0.45f}, 0.8f}, {"circle", kBlue, {-0.7f, -0.45f}, 0.8f},
          {"circle", kBlue, {0.1f, 0}, 0.8f}, {"circle", kButtonColor, {1.4f, 0}, 0.9f}}},
        {"Black stones",
         "Only black stones count for this goal: white ones do not.",
         {{"circle", kBlack, {-1.2f, 0}}, {"tick", kAccepted, {-0.2f, 0}, 0.7f}, {"circle", kWhite, {0.8f, 0}},
          {"cross", kRefused, {1.8f, 0}, 0.7f}}},
    };
    return panels;
}

// The second panel's picture is its own node, shown with it: two whites, a black turning white between them,
// and the blast it sets off.
const std::vector<Mark>& FlippingStones() {
    static const std::vector<Mark> marks = {
        {"circle", kWhite, {-2.6f, 0.55f}}, {"circle", kBlack, {-1.6f, 0.55f}}, {"circle", kWhite, {-0.6f, 0.55f}},
        {"booster_flip", kArrow, {0.5f, 0.55f}, 0.8f},
        {"circle", kWhite, {1.5f, 0.55f}}, {"circle", kWhite, {2.5f, 0.55f}}, {"circle", kWhite, {3.5f, 0.55f}},
        {"spark", kBlast, {1.5f, -0.55f}, 0.8f}, {"spark", kBlast, {2.5f, -0.55f}, 0.8f},
        {"spark", kBlast, {3.5f, -0.55f}, 0.8f},
    };
    return marks;
}

// Positions and sizes both scale with kTutoStone, but a mark's size does not scale its position.
// In the "Big groups" picture, stones of size 0.8 stand at -1.5 and -0.7, just 0.8 apart, so they
// touch edge to edge.
void DrawMarks(engine::Node& parent, const std::vector<Mark>& marks) {
    int i = 0;
    for (const Mark& mark : marks) {
        const float side = kTutoStone * mark.size;
        CreateImage(parent, "Mark" + std::to_string(i++), kCentre, mark.at * kTutoStone, {side, side}, mark.picture,
                    mark.color);
    }
}

engine::Node& BuildPanel(engine::Node& canvas, std::size_t index, float y, engine::Vec2 size) {
    // The index is not checked, so the manager must not have more panel slots than the table has
    // entries.
    const PanelText& text = Panels()[index];
    engine::Node& panel = CreateImage(canvas, "InfoPanel" + std::to_string(index), kTop, {0, y}, size, "rounded",
                                      kTutoPanelColor)
                              .node();
    engine::Text& title = CreateLabel(panel, "Title", kTop, {0, kTutoTitleY}, kTutoTitleSize, kHeadingFontSize, text.title);
    title.bold = true;
    title.color = kTutoTitleColor;
    CreateLabel(panel, "Body", kTop, {0, kTutoBodyY}, kTutoBodySize, kScreenFontSize, text.body);
    // The picture's box spans the panel's width, so a mark at x = 0 falls on the panel's middle
    // line.
    engine::Node& picture = CreateUiChild(panel, "Picture", kBottom, {0, kTutoPictureY}, {size.x, kTutoStone});
    DrawMarks(picture, text.picture);
    panel.SetActive(false);
    return panel;
}

std::shared_ptr<const engine::AnimatorController> HandStates() {
    // The lambda runs once and later calls share the same controller, which is handed out as const
    // because every user sees the same one.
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

// The mask hangs under the scene's root, so switching the canvas off does not hide it; it has its
// own switch in maskGO. The number of cells comes from the size of maskCells.
void BuildMask(engine::Scene& scene, TutoManager& tuto) {
    engine::Node& mask = scene.root().CreateChild("TutoMask");
    tuto.maskGO = &mask;
    for (std::size_t i = 0; i < tuto.maskCells.size(); ++i) {
        engine::Node& cell = WorldSprite(mask, "Cell" + std::to_string(i), "square", kMaskCellSize, kMaskColor);
        // The cells are all stacked at the origin and only their depth is settled here; the
        // pointers stored below let them be placed later.
        cell.localPosition = {0, 0, kMaskZ};
        tuto.maskCells[i] = &cell;
    }
    // The hand moves from cell to cell; its finger taps inside it.
    engine::Node& hand = mask.CreateChild("Hand");
    tuto.handGO = &hand;
    tuto.handOffset = kHandOffset;
    engine::Node& finger = WorldSprite(hand, "Finger", "hand", kHandSize, kHandColor);
    // The animator goes on the finger because its curves write the node's own height and scale. On
    // the hand itself they would overwrite the height given to it when it is moved.
    auto& tap = finger.AddComponent<engine::Animator>();
    tap.controller = HandStates();
    // Must match the state's name in HandStates. Both curves there end on the value they start
    // from, -kHandTapLift and 0.94, so the repeated tap has no jump, and both turn at 0.45, so
    // movement and scale stay together.
    tap.Play("hand_tap");
    mask.SetActive(false);
}

}  // namespace

void BuildTutorial(engine::Node& root, engine::Node& managers) {
    // The manager is put on the managers node, outside the canvas, so it is not switched off along
    // with it.
    auto& tuto = managers.AddComponent<TutoManager>();
    engine::Node& canvas = CreateFullScreenRoot(root, "TutoCanvas");
    tuto.canvasGO = &canvas;
    for (std::size_t i = 0; i < tuto.infoPanels.size(); ++i) {
        // The second panel has its own place and size, as it also holds the separate picture built
        // below.
        const bool second = i == 1;
        tuto.infoPanels[i] = &BuildPanel(canvas, i, second ? kTutoSecondPanelY : kTutoPanelY,
                                         second ? kTutoSecondPanelSize : kTutoPanelSize);
    }
    // Needs the panels from the loop above, since the second one is its parent. The marks run from
    // x = -2.6 to 3.5 stones, so their middle is at 0.45; shifting the node left by 0.45 stones
    // centres them on the panel.
    engine::Node& stones = CreateUiChild(*tuto.infoPanels[1], "FlippingStones", kBottom, {-kTutoStone * 0.45f, 190},
                                         {kTutoSecondPanelSize.x, kTutoStone * 2});
    DrawMarks(stones, FlippingStones());
    tuto.flippingStones = &stones;

    // The catcher takes a tap anywhere once a panel has been read.
    engine::Node& catcher = CreateFullScreenRoot(canvas, "TutoCatchTouch");
    catcher.AddComponent<engine::Button>().Bind(tuto, &TutoManager::CatchPanelTouch);
    tuto.panelCatchTouch = &catcher;
    engine::Text& prompt = CreateLabel(canvas, "TapToContinue", kBottom, {0, kTapToContinueY}, kTapToContinueSize,
                                       kScreenFontSize, "Tap to continue");
    prompt.color = kTapToContinueColor;
    tuto.tapToContinue = &prompt.node();
    // The catcher and the prompt have switches of their own, so a panel can be on screen before it
    // accepts a tap.
    catcher.SetActive(false);
    prompt.node().SetActive(false);
    BuildMask(managers.scene(), tuto);
    canvas.SetActive(false);
}

}  // namespace game::scene
