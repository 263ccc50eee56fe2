#pragma once

#include <cstdint>

#include "engine/render/compositor.h"

namespace engine {

// Samples a smooth edge takes per pixel row.
inline constexpr int kEdgeSamples = 4;

// Blends the colour over pixels from ... to of a row, each by how much of it the row's samples cover: sample j
// spans lefts[j] ... rights[j]. Coverage is summed in one order, so both versions draw the same pixels; the wide one,
// four pixels at a time, is what convex fills use where there is SSE2.
void CoverEdgePixels(std::uint32_t* row, const float* lefts, const float* rights, int from, int to, Tint color);
void CoverEdgePixelsPlain(std::uint32_t* row, const float* lefts, const float* rights, int from, int to, Tint color);

}  // namespace engine
