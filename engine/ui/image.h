#pragma once

#include <string>

#include "engine/graphics/graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A UI picture filling its rect, tinted by its colour; fillAmount cuts it for gauges.
class Image final : public Graphic {
public:
    static constexpr ComponentKind kKind = ComponentKind::Image;
    ComponentKind kind() const override { return kKind; }
    std::string sprite = "square";  // a picture name
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;
};

}  // namespace engine
