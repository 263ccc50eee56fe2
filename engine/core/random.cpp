/*
 * Turns raw 32-bit draws into integer and float ranges.
 */
#include "engine/core/random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>((std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span));
    std::uint32_t draw = 0;
    // For a span of 6 the limit is 4294967292 and the top four draws are thrown away; for a power
    // of two it wraps to 0, which means that every draw counts.
    do {
        draw = engine_();
    } while (limit != 0 && draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216.
float Random::Value() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float minInclusive, float maxExclusive) {
    return minInclusive + (maxExclusive - minInclusive) * Value();
}

}  // namespace engine
