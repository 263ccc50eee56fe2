/*
 * Supplies a clock-based seed and shuffles integer lists in place.
 */
#include "game/rules/math_helper.h"

#include <chrono>
#include <utility>

namespace game {

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

namespace MathHelper {

void Shuffle(std::vector<int>& array, engine::Random& random) {
    const auto length = static_cast<int>(array.size());
    for (int i = 0; i + 1 < length; ++i) {
        // Position i takes an entry from i onward, itself included, so entries already placed are
        // never moved again.
        const int j = i + random.Range(0, length - i);
        std::swap(array[i], array[j]);
    }
}

}  // namespace MathHelper
}  // namespace game
