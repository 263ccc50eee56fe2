/*
 * Looks up and stores named colours in a plain list, searched from the front, so the first entry
 * with a matching name wins.
 */
#include "engine/graphics/material.h"

#include <algorithm>

namespace engine {

bool Material::HasColor(std::string_view property) const {
    return std::any_of(colors.begin(), colors.end(), [&](const auto& c) { return c.first == property; });
}

Color Material::GetColor(std::string_view property) const {
    for (const auto& [key, value] : colors) {
        if (key == property) return value;
    }
    return {};
}

void Material::SetColor(std::string_view property, Color value) {
    for (auto& [key, current] : colors) {
        if (key == property) {
            current = value;
            return;
        }
    }
    // Reached only when no entry matched, so setting a name twice keeps one entry.
    colors.emplace_back(std::string(property), value);
}

}  // namespace engine
