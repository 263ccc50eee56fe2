#pragma once

#include <memory>
#include <vector>

#include "engine/render/raster.h"

namespace engine {

// Triangles drawn by our own code straight into the frame, for targets with no SDL: each pixel whose centre a
// triangle holds (left and top edges in, right and bottom out, so neighbours neither overlap nor leave a gap)
// takes the nearest texel, multiplied by the corners' colours interpolated, over what the frame holds.
class SoftwareRaster : public Raster {
public:
    explicit SoftwareRaster(FrameBuffer frame) : frame_(frame), clip_{0, 0, frame.width, frame.height} {}

    std::unique_ptr<RasterTexture> MakeTexture(const PixelImage& image) override;
    void SetClip(const PixelRect& clip) override;
    void DrawTriangles(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                       const std::vector<int>& indices) override;
    void DrawScaled(const RasterTexture& texture, const PixelRect& rect, Tint tint) override;
    void Flush() override {}

private:
    void DrawTriangle(const PixelImage* texture, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);

    FrameBuffer frame_;
    PixelRect clip_;
};

}  // namespace engine
