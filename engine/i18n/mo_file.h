#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/i18n/catalogue.h"

namespace engine {

// Far beyond the game's catalogues, small enough that a stray file is not read into memory whole.
inline constexpr std::size_t kMaxMoBytes = 4 << 20;

struct MoResult {
    std::optional<Catalogue> catalogue;
    std::string error;  // empty when read
};

// A compiled gettext catalogue (.mo, either byte order), or why not: too short, a wrong magic number or revision,
// a count or a string lying outside the file, a header that names a charset other than UTF-8 or a plural rule that
// does not parse. Never reads outside `bytes`.
MoResult ReadMoFile(std::span<const std::uint8_t> bytes);

}  // namespace engine
