#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Counters stop at the type's limit instead of wrapping round to a negative number.
inline std::int32_t SaturatingAdd(std::int32_t value, std::int32_t increment) {
    std::int32_t sum = 0;
    if (!__builtin_add_overflow(value, increment, &sum)) return sum;
    return increment > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
}

}  // namespace game
