/*
 * Holds images in a map, with a recency list and a pixel total that Find, Keep and Drop hold in
 * step with it. Sweep drops each entry whose key was not passed to See since the last Sweep, then
 * leaves those keys sorted for Still to search.
 */
#include "engine/render/kept_images.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::size_t Pixels(const PixelImage& image) { return image.pixels.size(); }

}  // namespace

const PixelImage* KeptImages::Find(std::uint64_t key) {
    const auto it = entries_.find(key);
    if (it == entries_.end() || it->second.image.pixels.empty()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.place);
    return &it->second.image;
}

const PixelImage& KeptImages::Keep(std::uint64_t key, PixelImage image) {
    const auto it = entries_.find(key);
    const bool again = it != entries_.end();
    if (again) Drop(it);
    // An image within the budget ends the loop below before order_ runs empty, as pixels_ is then
    // 0.
    const bool kept = again && Pixels(image) <= budget_;
    while (kept && pixels_ + Pixels(image) > budget_) Drop(entries_.find(order_.back()));
    order_.push_front(key);
    Entry& entry = entries_[key];
    entry.place = order_.begin();
    // The empty entry makes the key's next Keep count as a repeat.
    if (!kept) {
        entry.image = {};
        passing_ = std::move(image);
        return passing_;
    }
    pixels_ += Pixels(image);
    entry.image = std::move(image);
    return entry.image;
}

bool KeptImages::Still(std::uint64_t key) const {
    return std::binary_search(seenBefore_.begin(), seenBefore_.end(), key);
}

void KeptImages::Sweep() {
    std::sort(seen_.begin(), seen_.end());
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken first, because Drop invalidates `it`.
        const auto next = std::next(it);
        if (!std::binary_search(seen_.begin(), seen_.end(), it->first)) Drop(it);
        it = next;
    }
    seenBefore_.swap(seen_);
    seen_.clear();
    passing_ = {};
}

void KeptImages::Drop(std::unordered_map<std::uint64_t, Entry>::iterator it) {
    pixels_ -= Pixels(it->second.image);
    order_.erase(it->second.place);
    entries_.erase(it);
}

}  // namespace engine
