#pragma once

#include <memory>
#include <string>

#include "engine/render/stb_text.h"
#include "engine/render/text_cache.h"

namespace testing_support {

// The game's text pictures as the web draws them, with the bundled DejaVu fonts the desktop's fontconfig finds
// too: what a layout check measures a text's lines by. Null when the fonts cannot be read.
inline engine::TextCache* TextPictures() {
    static std::string error;
    static std::unique_ptr<engine::StbText> raster = engine::StbText::Create(
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        error);
    static std::unique_ptr<engine::TextCache> cache =
        raster ? std::make_unique<engine::TextCache>(*raster, 4096) : nullptr;
    return cache.get();
}

}  // namespace testing_support
