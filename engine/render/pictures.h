#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A square picture: white shapes to be tinted, some with fixed grey details that tint to a darker shade.
struct Picture {
    int size = 0;                       // width and height, pixels
    int border = 0;                     // edge inset kept unstretched when drawn into a rect of other proportions
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight alpha, top row first

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
};

// Every name with a drawing of its own.
const std::vector<std::string>& PictureNames();
bool HasPicture(std::string_view name);

// The named picture at size x size pixels; a name without a drawing draws "square".
Picture DrawPicture(std::string_view name, int size);

// Half the size (rounded up), each pixel the alpha-weighted average of four: small draws without shimmer.
Picture Halve(const Picture& picture);

}  // namespace engine
