#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A shape drawn on a disc's face, in the face's own plane, so it turns with the face and shows only while the face
// does: convex pieces painted in order, their points in units of the disc's radius (x right, y up as the face is
// seen). A later piece may paint over an earlier one, as the hole of a ring.
struct FaceMark {
    struct Piece {
        std::vector<Vec2> points;
        Color color;
    };
    std::vector<Piece> pieces;
};

// A material is a set of named colour properties; meshes read "_Color", gradients "_Color1" and "_Color2". A disc
// also draws the material's mark on the face it colours.
struct Material {
    std::string name;
    std::vector<std::pair<std::string, Color>> colors;
    std::shared_ptr<const FaceMark> mark;

    Material() = default;
    Material(std::string materialName, Color mainColor) : name(std::move(materialName)), colors{{"_Color", mainColor}} {}

    bool HasColor(std::string_view property) const;
    Color GetColor(std::string_view property) const;  // white when missing
    void SetColor(std::string_view property, Color value);
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
