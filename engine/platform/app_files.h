#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The process environment; a name that is not set gives nullptr.
const char* SystemEnvironment(const char* name);

// Where an app keeps its own files (a save file): the override when given, else $XDG_DATA_HOME/APP_FOLDER when
// that is an absolute path, else $HOME/.local/share/APP_FOLDER.
std::filesystem::path AppFilesDirectory(std::string_view appFolder,
                                        const std::optional<std::filesystem::path>& overrideDir,
                                        const EnvironmentLookup& getenv = SystemEnvironment);

// Creates the directory and its parents; false with an error naming the path when that is not possible.
bool EnsureDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace engine
