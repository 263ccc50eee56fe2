#include "engine/render/text_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

std::size_t TextCache::KeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (const std::size_t part : {static_cast<std::size_t>(k.pixelSize), static_cast<std::size_t>(k.bold),
                                   static_cast<std::size_t>(k.wrapWidth), static_cast<std::size_t>(k.alignment)}) {
        h = h * 1000003u ^ part;
    }
    return h;
}

namespace {

// A text is asked for every frame it is on screen: one not asked for in this many has gone from it.
constexpr std::uint64_t kUnaskedFrames = 10;

}  // namespace

const PixelImage* TextCache::Get(const TextKey& key) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        entries_.front().asked = frame_;
    } else {
        entries_.push_front({key, raster_.Render(key), frame_});
        index_.emplace(key, entries_.begin());
        while (entries_.size() > capacity_) {
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }
    const PixelImage& image = entries_.front().image;
    return image.pixels.empty() ? nullptr : &image;
}

void TextCache::EndFrame() {
    while (!entries_.empty() && entries_.back().asked + kUnaskedFrames < frame_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    ++frame_;
}

FittedText FitText(TextCache& texts, TextKey key, int boxHeight) {
    const int full = key.pixelSize;
    // A single word is never broken: it keeps to one line, however small that makes it.
    const bool word = key.text.find(' ') == std::string::npos;
    // A line is some 1.2 em high in the usual fonts, two are over 2.2: a picture under 1.6 em holds one.
    const auto oneLine = [](const PixelImage& at, int size) { return at.height * 10 < size * 16; };
    const auto fitting = [&](const PixelImage& at, int size) {
        return oneLine(at, size) || (!word && at.height <= boxHeight);
    };
    const PixelImage* picture = texts.Get(key);
    if (picture == nullptr || fitting(*picture, full)) return {picture, full, true};
    const int floor = std::max(1, static_cast<int>(std::lround(static_cast<float>(full) * kMinTextScale)));
    const int step = std::max(1, full / 20);
    for (int size = full - step; size >= floor; size -= step) {
        key.pixelSize = size;
        picture = texts.Get(key);
        if (picture == nullptr || fitting(*picture, size)) return {picture, size, true};
    }
    key.pixelSize = floor;
    return {texts.Get(key), floor, false};
}

}  // namespace engine
