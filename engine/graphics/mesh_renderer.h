#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/material.h"

namespace engine {

enum class MeshShape {
    Disc,  // a flat cylinder around local y: slot 0 colours the +y face, slot 1 the -y face, the rim darker
    Quad,  // a rectangle in local x/y facing -z; "_Color1" (top) and "_Color2" (bottom) make a gradient
    Box,
};

class MeshRenderer final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Mesh;
    ComponentKind kind() const override { return kKind; }
    MeshShape shape = MeshShape::Disc;
    float radius = 0.5f;      // Disc
    float thickness = 0.1f;   // Disc
    Vec3 size{1, 1, 1};       // Quad, Box
    bool backdrop = false;    // Quad: its rows reach across the bars of a window of other proportions too
    std::vector<MaterialRef> sharedMaterials;
};

}  // namespace engine
