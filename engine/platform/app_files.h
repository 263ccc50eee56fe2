#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The process environment; a name that is not set gives nullptr.
const char* SystemEnvironment(const char* name);

// Where the game keeps its own files (the save file): the --save-dir override when given, else
// $XDG_DATA_HOME/turnstone when that is an absolute path, else $HOME/.local/share/turnstone.
std::filesystem::path AppFilesDirectory(const std::optional<std::filesystem::path>& overrideDir,
                                        const EnvironmentLookup& getenv = SystemEnvironment);

// Creates the directory and its parents; false with an error naming the path when that is not possible.
bool EnsureDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace engine
