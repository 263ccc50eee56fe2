#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

// Names of the 32 node layers. The game names its own at start-up.
class Layers {
public:
    Layers();
    void Name(int layer, std::string name);
    int NameToLayer(std::string_view name) const;  // -1 when no layer has that name
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    static constexpr int kDefault = 0;
    static constexpr int kUi = 5;
    // World drawables on this layer are drawn after every canvas: items that fly to the interface's counters
    // stay in sight over its panels.
    static constexpr int kOverlay = 6;

private:
    std::array<std::string, 32> names_;
};

}  // namespace engine
