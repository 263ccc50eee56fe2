#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Why a file was not read: nothing there; something there that is not to be opened as a file, or may not be (a
// folder, a FIFO, a device, no rights, a loop of links, a failing disk); or a file far larger than asked for.
enum class ReadProblem { None, Missing, Refused, TooLarge };

struct FileBytes {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string error;
    ReadProblem problem = ReadProblem::None;
};

// Reads a whole regular file, refusing one larger than maxBytes (error names the path and the reason). Never
// waits on what is at the path: a FIFO or a device is refused, not opened for reading.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
