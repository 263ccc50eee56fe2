#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared uniform source. The mapping to ranges is our own, so a seed gives the same game on every library.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);      // returns minInclusive when the range is empty
    float Range(float minInclusive, float maxExclusive);
    float Value();  // [0, 1)

private:
    std::mt19937 engine_;
};

}  // namespace engine
