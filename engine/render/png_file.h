#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes 8-bit RGB rows, top row first, as a PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb, std::string& error);

}  // namespace engine
