#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// 8-bit RGB rows, top row first, as the bytes of a PNG file; empty when they cannot be encoded. Writing them is
// the caller's: it knows how its files are kept.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace engine
