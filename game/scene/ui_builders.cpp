/*
 * Builds the UI pieces that screens are assembled from, each one a child node with a rect and the
 * components that draw it or take clicks. Creation runs through CreateUiChild into AddRect, and
 * the richer builders stack on the plainer ones: an icon button is a plate, which is an image,
 * which is a child. The returned references point at the live components, so a caller adjusts a
 * piece after it is made, as CreateButton does with its own label. HoldBetween works on a node
 * already laid out and rewrites its vertical anchor.
 */
#include "game/scene/ui_builders.h"

#include "engine/core/layers.h"
#include "engine/ui/focus_ring.h"
#include "game/shared/app_identity.h"
#include "game/shared/shown_text.h"
#include "game/scene/screen_values.h"

namespace game::scene {

// Both anchors get the same point, so `size` is the node's whole size whatever its parent
// measures.
engine::RectTransform& AddRect(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    node.layer = engine::Layers::kUi;
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Node& CreateUiChild(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    AddRect(node, anchor, position, size);
    return node;
}

engine::Node& CreateFullScreenRoot(engine::Node& parent, const std::string& name) {
    engine::Node& root = CreateUiChild(parent, name, {0, 0}, {0, 0}, {0, 0});
    // Parting the anchors to opposite corners, with position and size left at zero, makes the rect
    // follow the parent's size.
    root.GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
    return root;
}

// Finds what fraction t of the way from `low` to `high` the node stands on a 1920-unit canvas,
// then mixes share and offset by t. With low {0, 100}, high {1, -100} and a node 530 above the
// bottom edge, t = 430 / 1720 = 0.25, giving anchor 0.25 and offset 50: still 530 at 1920, but 650
// at 2400. The two heights must differ at 1920, or the division is by zero. The node needs its
// rect already, with equal lower and upper anchors, since only the lower is read.
void HoldBetween(engine::Node& node, Height low, Height high) {
    auto& rect = *node.GetComponent<engine::RectTransform>();
    const auto canvas = static_cast<float>(kCanvasHeight);
    const auto at = [canvas](Height h) { return h.share * canvas + h.offset; };
    const float t = (rect.anchorMin.y * canvas + rect.anchoredPosition.y - at(low)) / (at(high) - at(low));
    rect.anchorMin.y = rect.anchorMax.y = low.share + t * (high.share - low.share);
    rect.anchoredPosition.y = low.offset + t * (high.offset - low.offset);
}

engine::Text& CreateLabel(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size, float fontSize, const Message& text) {
    engine::Node& node = CreateUiChild(parent, name, anchor, position, size);
    auto& label = node.AddComponent<engine::Text>();
    // Set through SetText, not straight into the component, so that a change of language redraws
    // the label.
    SetText(label, text);
    label.fontSize = fontSize;
    label.color = kScreenTextColor;
    return label;
}

engine::Image& CreateImage(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, const std::string& picture, engine::Color color) {
    auto& image = CreateUiChild(parent, name, anchor, position, size).AddComponent<engine::Image>();
    image.sprite = picture;
    image.color = color;
    return image;
}

LabelledButton CreateButton(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                            engine::Vec2 size, const Message& label) {
    engine::Node& node = CreateUiChild(parent, name, anchor, position, size);
    auto& plate = node.AddComponent<engine::Image>();
    plate.sprite = "rounded";
    plate.color = kButtonColor;
    auto& button = node.AddComponent<engine::Button>();
    engine::Text& text = CreateLabel(node, "Label", {0.5f, 0.5f}, {0, 0}, size, kButtonFontSize, label);
    text.bold = true;
    // Replaces the screen text colour that CreateLabel has just set.
    text.color = kButtonTextColor;
    return {button, text};
}

engine::Text& CreateBoldLabel(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, float fontSize, const Message& text) {
    engine::Text& label = CreateLabel(parent, name, anchor, position, size, fontSize, text);
    label.bold = true;
    return label;
}

engine::Image& CreatePlate(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, engine::Color color) {
    return CreateImage(parent, name, anchor, position, size, "rounded", color);
}

engine::Button& CreateIconButton(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                                 engine::Vec2 position, engine::Vec2 size, engine::Color plate,
                                 const std::string& icon, float iconScale) {
    engine::Image& image = CreatePlate(parent, name, anchor, position, size, plate);
    CreateImage(image.node(), "Icon", kCentre, {0, 0}, size * iconScale, icon, kScreenTextColor);
    // The button sits on the plate's node, not the icon's, so the margin round the icon answers
    // clicks too.
    return image.node().AddComponent<engine::Button>();
}

void AddFocusMark(engine::Node& button, engine::Vec2 size) {
    // The margin is doubled because the centred ring must stand out on both sides. `size` has to
    // be the button's own, as it isn't read from its rect.
    const engine::Vec2 ring{size.x + 2 * kFocusRingMargin, size.y + 2 * kFocusRingMargin};
    engine::Node& mark = CreateImage(button, "FocusMark", kCentre, {0, 0}, ring, "focus_ring", kKeyMarkColor).node();
    mark.SetActive(false);
    button.AddComponent<engine::FocusMark>().markGO = &mark;
}

engine::Node& CreateWarningMark(engine::Node& parent, engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::Image& mark = CreateImage(parent, "Warning", kCentre, position, size, "circle", color);
    // The text box is 4 units shorter and 2 higher than the disc, so their top edges meet and the
    // sign sits slightly above centre.
    CreateBoldLabel(mark.node(), "Mark", kCentre, {0, 2}, size - engine::Vec2{0, 4}, kSmallFontSize, Message::Verbatim("!"));
    return mark.node();
}

}  // namespace game::scene
