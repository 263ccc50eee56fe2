#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/compositor.h"
#include "engine/ui/text.h"

namespace engine {

struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // pixels; lines break there
    TextAlign alignment = TextAlign::Center;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

// Lays text out and draws it white on transparent, premultiplied, so every channel is the coverage.
class TextRaster {
public:
    virtual ~TextRaster() = default;
    // Empty when the text draws nothing (empty, or the font failed).
    virtual PixelImage Render(const TextKey& key) = 0;
};

// Text pictures by key, white on transparent so one picture serves every colour, the least recently used
// dropped beyond `capacity`, and those not asked for in the last few frames, the texts of a screen left behind,
// at the end of a frame.
class TextCache {
public:
    TextCache(TextRaster& raster, std::size_t capacity) : raster_(raster), capacity_(capacity) {}

    // Null when the text draws nothing (empty, or the font failed).
    const PixelImage* Get(const TextKey& key);
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const TextKey& k) const;
    };
    struct Entry {
        TextKey key;
        PixelImage image;
        std::uint64_t asked;  // the frame it was last asked for in
    };

    TextRaster& raster_;
    std::size_t capacity_;
    std::uint64_t frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<TextKey, std::list<Entry>::iterator, KeyHash> index_;
};

// How small a text may be drawn to keep its lines inside its box, against its own size.
inline constexpr float kMinTextScale = 0.7f;

struct FittedText {
    const PixelImage* picture = nullptr;  // null when the text draws nothing
    int pixelSize = 0;
    bool fits = true;  // false: still taller than its box at the smallest size allowed
};

// The text as drawn in a box `boxHeight` pixels tall: at the key's size when its lines fit, else at the largest
// size down to kMinTextScale of it at which they do, else at that floor. A text on one line keeps its size: a box
// shorter than a line is the screen's own choice, and the wrap keeps every line inside the box's width. A single
// word fits only on one line: the wrap would break it.
FittedText FitText(TextCache& texts, TextKey key, int boxHeight);

}  // namespace engine
