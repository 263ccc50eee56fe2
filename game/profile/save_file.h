#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the folder,
// so a crash leaves the old or the new file, never a half-written one. Empty string on success, else why.
std::string WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

struct FileBytes {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string error;
};

// Reads a whole file, refusing one larger than maxBytes (error names the path and the reason).
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace game
