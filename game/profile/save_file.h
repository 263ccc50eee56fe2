#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace game {

// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the folder,
// so a crash leaves the old or the new file, never a half-written one. A symbolic link is written through: the
// file it leads to is replaced, in its own folder, and the link stays. Anything there but a regular file is
// refused. Empty string on success, else why.
std::string WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Removes the temporaries WriteFileAtomically leaves beside `path` (beside its target, for a link) when it is
// killed mid-write. Only for a writer that knows no other one is at work on `path`.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Renames `file`, within its own folder, to stem + extension, or to stem-2, stem-3, ... when that name is taken,
// never replacing anything. The name it took, or nothing when it could not move the file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const std::string& stem,
                                               const std::string& extension);

}  // namespace game
