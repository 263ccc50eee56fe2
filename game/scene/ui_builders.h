#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/phrase.h"

namespace game::scene {

inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kTopLeft{0, 1};

// A UI node at `position` from the anchor point (fractions of its parent's rect).
engine::RectTransform& AddRect(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
engine::Node& CreateUiChild(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size);
// A node covering the whole of `parent`, for a screen's root.
engine::Node& CreateFullScreenRoot(engine::Node& parent, const std::string& name);
// A height on a full-screen parent: a share of the parent's height, and canvas units up from there.
struct Height {
    float share;
    float offset;
};
// Takes a node laid out on a full-screen parent of the canvas's own 1920 units and holds its height in proportion
// between two heights, so a taller screen opens every gap between such nodes alike.
void HoldBetween(engine::Node& node, Height low, Height high);
engine::Text& CreateLabel(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size, float fontSize, const Message& text = {});

engine::Text& CreateBoldLabel(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, float fontSize, const Message& text = {});

engine::Image& CreateImage(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, const std::string& picture, engine::Color color);
// A rounded plate of one colour.
engine::Image& CreatePlate(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, engine::Color color);
// A picture button: a plate with an icon `iconScale` of its size, clickable over the whole plate.
engine::Button& CreateIconButton(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                                 engine::Vec2 position, engine::Vec2 size, engine::Color plate,
                                 const std::string& icon, float iconScale = 0.66f);
// The keys' ring of a button of `size` drawn in the button's own tree, so that what is added to the button after it
// (a count's badge or a warning mark over its edge) stands over the ring instead of under it.
void AddFocusMark(engine::Node& button, engine::Vec2 size);
// A warning mark: a disc with "!" on it.
engine::Node& CreateWarningMark(engine::Node& parent, engine::Vec2 position, engine::Vec2 size, engine::Color color);

struct LabelledButton {
    engine::Button& button;
    engine::Text& label;
};
// A rounded plate with a centred label, clickable over its whole rect.
LabelledButton CreateButton(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                            engine::Vec2 size, const Message& label);

}  // namespace game::scene
