#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A material is a set of named colour properties; meshes read "_Color", gradients "_Color1" and "_Color2".
struct Material {
    std::string name;
    std::vector<std::pair<std::string, Color>> colors;

    Material() = default;
    Material(std::string materialName, Color mainColor) : name(std::move(materialName)), colors{{"_Color", mainColor}} {}

    bool HasColor(std::string_view property) const;
    Color GetColor(std::string_view property) const;  // white when missing
    void SetColor(std::string_view property, Color value);
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
