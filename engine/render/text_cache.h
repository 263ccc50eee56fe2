#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/compositor.h"
#include "engine/ui/text.h"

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

struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // pixels; lines break there
    TextAlign alignment = TextAlign::Center;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

// Text pictures by key, white on transparent so one picture serves every colour, the least recently used
// dropped beyond `capacity`.
class TextCache {
public:
    TextCache(FontSet& fonts, std::size_t capacity) : fonts_(fonts), capacity_(capacity) {}

    // Null when the text draws nothing (empty, or the font failed).
    const PixelImage* Get(const TextKey& key);
    std::size_t size() const { return entries_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const TextKey& k) const;
    };
    using Entry = std::pair<TextKey, PixelImage>;

    PixelImage Make(const TextKey& key);

    FontSet& fonts_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<TextKey, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
