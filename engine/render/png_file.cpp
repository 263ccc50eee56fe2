/*
 * Encodes packed 8-bit RGB rows into an in-memory PNG through libpng's simplified API, running the
 * encoder twice so the buffer can be sized before it is filled.
 */
#include "engine/render/png_file.h"

#include <png.h>

#include <cstring>

namespace engine {

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    png_image image;
    // libpng needs `opaque` null on entry, and the fields not set below count as zero.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const png_int_32 stride = width * 3;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr) == 0) return {};
    std::vector<std::uint8_t> png(size);
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), stride, nullptr) == 0) return {};
    // The second call leaves in `size` the bytes it wrote.
    png.resize(size);
    return png;
}

}  // namespace engine
