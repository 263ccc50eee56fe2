#pragma once

#include <cstdint>

#include "engine/render/compositor.h"

namespace engine {

// Samples a smooth edge takes per pixel row.
inline constexpr int kEdgeSamples = 4;

// A row's two runs of edge pixels, each from ... to, and the end of what may be read and written back as it was.
struct EdgeRuns {
    int leftFrom, leftTo, rightFrom, rightTo;
    int end;
};

// Blends the colour over the runs' pixels of a row, each by how much of it the row's samples cover: sample j spans
// lefts[j] ... rights[j]. Coverage is summed in one order, so both versions draw the same pixels; the wide one, four
// pixels at a time, is what convex fills use where there is SSE2.
void CoverEdgePixels(std::uint32_t* row, const float* lefts, const float* rights, EdgeRuns runs, Tint color);
void CoverEdgePixelsPlain(std::uint32_t* row, const float* lefts, const float* rights, EdgeRuns runs, Tint color);

}  // namespace engine
