/*
 * Maps layer names to indices and bit masks through a table of 32 names.
 */
#include "engine/core/layers.h"

namespace engine {

Layers::Layers() {
    names_[kDefault] = "Default";
    names_[kUi] = "UI";
    names_[kOverlay] = "Overlay";
}

void Layers::Name(int layer, std::string name) {
    if (layer >= 0 && layer < static_cast<int>(names_.size())) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Unnamed layers hold empty strings, so an empty name would otherwise match the first of
        // them.
        if (!name.empty() && names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit; "UI" alone gives 1 << 5 = 32.
        if (layer >= 0) mask |= LayerMask{1} << layer;
    }
    return mask;
}

}  // namespace engine
