#include "engine/render/text_cache.h"

#include <algorithm>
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

const PixelImage* TextCache::Get(const TextKey& key) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
    } else {
        entries_.emplace_front(key, raster_.Render(key));
        index_.emplace(key, entries_.begin());
        while (entries_.size() > capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
    }
    const PixelImage& image = entries_.front().second;
    return image.pixels.empty() ? nullptr : &image;
}

}  // namespace engine
