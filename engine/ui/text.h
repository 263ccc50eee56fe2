#pragma once

#include <string>

#include "engine/graphics/graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A UI label: UTF-8 text laid inside its rect, centred vertically, wrapped at the rect's width.
class Text final : public Graphic {
public:
    static constexpr ComponentKind kKind = ComponentKind::Text;
    ComponentKind kind() const override { return kKind; }
    std::string text;
    float fontSize = 48;  // canvas units
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
};

}  // namespace engine
