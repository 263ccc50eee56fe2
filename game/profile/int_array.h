#pragma once

#include <cstddef>
#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// A saved file may hold shorter or null arrays: an entry it lacks reads as 0.
inline std::int32_t Entry(const IntArray& array, std::size_t index) {
    return array && index < array->size() ? (*array)[index] : 0;
}

// The array grows, with zeros, to hold the entry written.
inline std::int32_t& EntryToWrite(IntArray& array, std::size_t index) {
    if (!array) array.emplace();
    if (array->size() <= index) array->resize(index + 1, 0);
    return (*array)[index];
}

}  // namespace game
