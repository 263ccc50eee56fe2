#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/raster.h"

namespace engine {

// Untextured triangles in their corners' colours, interpolated, over what the target holds, within its clip. A
// pixel is the triangle's when its centre lies inside, or on a top or left edge; corners snap to 1/16 of a pixel
// and the test is exact there, so triangles sharing an edge neither overlap nor leave a gap.
// `count` indices, three a triangle, into `vertices`.
void FillShadedTriangles(const PixelTarget& target, const std::vector<RasterVertex>& vertices, const int* indices,
                         std::size_t count);

}  // namespace engine
