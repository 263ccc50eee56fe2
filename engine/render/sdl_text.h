#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/render/text_cache.h"

namespace engine {

// The two font files, each opened once per pixel size. Holds SDL_ttf open while it lives.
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
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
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
