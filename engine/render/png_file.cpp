/*
 * Passes the caller's RGB bytes to libpng's simplified write call and turns a failure into false
 * plus a message.
 */
#include "engine/render/png_file.h"

#include <png.h>

#include <cstring>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // Rows are packed without padding, so rgb must hold width * height * 3 bytes.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) == 0) {
        error = "cannot write \"" + path + "\": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine
