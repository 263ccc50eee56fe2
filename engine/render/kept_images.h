#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/compositor.h"

namespace engine {

// Drawn images kept while what they were drawn from stays as it was, each under a key naming all of that, frame
// after frame. An image is kept from the second time it is drawn, so what is drawn once and left alone costs no
// memory. They hold at most `budget` pixels, the one drawn longest ago going first, and the end of a frame lets go
// of every image whose key that frame did not see, so only what is still on screen stays.
class KeptImages {
public:
    explicit KeptImages(std::size_t budget) : budget_(budget) {}

    // What the key names is on screen this frame.
    void See(std::uint64_t key) { seen_.push_back(key); }
    // It was on screen the frame before as well: it stands still.
    bool Still(std::uint64_t key) const;
    // The image under the key, now the last drawn; null when none is kept.
    const PixelImage* Find(std::uint64_t key);
    // The image drawn under the key, kept, making room, when the key has been drawn before; else, or when larger than
    // the whole budget, only held until the next Keep.
    const PixelImage& Keep(std::uint64_t key, PixelImage image);
    // The frame ends.
    void Sweep();
    std::size_t pixels() const { return pixels_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        PixelImage image;  // no pixels when drawn once
        std::list<std::uint64_t>::iterator place;  // in order_
    };
    void Drop(std::unordered_map<std::uint64_t, Entry>::iterator it);

    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::list<std::uint64_t> order_;  // last drawn first
    std::vector<std::uint64_t> seen_, seenBefore_;  // this frame's keys, and the last one's sorted
    PixelImage passing_;
};

}  // namespace engine
