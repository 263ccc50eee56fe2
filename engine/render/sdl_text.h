#pragma once

#include <SDL_ttf.h>

#include <string>
#include <utility>

#include "engine/render/text_cache.h"

namespace engine {

// The two font files, each opened once and set to the pixel size each text asks for: a face opened per size
// would hold its own tables and caches. Holds SDL_ttf open while it lives.
class FontSet {
public:
    FontSet(std::string regularPath, std::string boldPath);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    // Null, with SDL_ttf's message in `error`, when the file cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold, std::string& error);
    const std::string& Path(bool bold) const { return paths_[bold ? 1 : 0]; }

private:
    bool ttfOpen_;
    std::string paths_[2];
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    int sizes_[2] = {0, 0};  // what each is set to
};

// Text by SDL_ttf, wrapped and aligned as it lays it out.
class SdlText : public TextRaster {
public:
    SdlText(std::string regularPath, std::string boldPath) : fonts_(std::move(regularPath), std::move(boldPath)) {}
    PixelImage Render(const TextKey& key) override;
    FontSet& fonts() { return fonts_; }

private:
    FontSet fonts_;
};

}  // namespace engine
