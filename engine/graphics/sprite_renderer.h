#pragma once

#include <string>

#include "engine/graphics/graphic.h"

namespace engine {

// A picture in the world, in the node's x/y plane facing the camera.
class SpriteRenderer final : public Graphic {
public:
    static constexpr ComponentKind kKind = ComponentKind::Sprite;
    ComponentKind kind() const override { return kKind; }
    std::string sprite = "circle";  // a picture name
    Vec2 size{1, 1};                // world units
};

}  // namespace engine
