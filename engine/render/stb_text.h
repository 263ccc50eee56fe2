#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text_cache.h"

namespace engine {

// Text by stb_truetype from two font files read whole, laid out as the desktop's SDL_ttf lays it: lines broken
// at spaces within the wrap width, each aligned within the widest, one line skip apart.
class StbText : public TextRaster {
public:
    // Null, with the reason in `error`, when a file cannot be read or is no font.
    static std::unique_ptr<StbText> Create(const std::string& regularPath, const std::string& boldPath,
                                           std::string& error);
    StbText(const StbText&) = delete;
    StbText& operator=(const StbText&) = delete;
    ~StbText() override;
    PixelImage Render(const TextKey& key) override;

private:
    struct Face;
    StbText();
    std::unique_ptr<Face> faces_[2];
};

}  // namespace engine
