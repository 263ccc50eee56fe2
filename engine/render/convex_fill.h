#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/compositor.h"

namespace engine {

// The rows a convex fill works in, kept from one fill to the next so that filling allocates nothing.
struct ConvexScratch {
    std::vector<float> lefts, rights;
    std::vector<std::size_t> firsts;  // each corner's first sample at or below it
};

// A convex polygon in pixels over what the target holds, within its clip. Smooth edges blend by how much of each
// pixel they cover; hard ones cover the pixels whose centres they hold, so faces sharing an edge neither overlap
// nor leave a gap. A pixel's colour follows from the polygon alone, never from the clip, so a shape drawn clip by
// clip equals the shape drawn whole.
void FillConvex(const PixelTarget& target, const Vec2* points, std::size_t count, Tint color, bool smooth,
                ConvexScratch& scratch);

// Whole pixels well inside the convex polygon, smooth edges or hard: an opaque fill of it leaves nothing of what
// they held. A rect about the polygon's middle, as large as it can be while a margin round it stays inside;
// none when even a small one does not fit.
PixelRect SolidInside(const Vec2* points, std::size_t count);

}  // namespace engine
