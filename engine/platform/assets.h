#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A loaded asset, or why it could not be loaded.
template <class T>
struct AssetResult {
    std::optional<T> value;
    std::string error;  // empty when loaded
    explicit operator bool() const { return value.has_value(); }
};

// Far beyond any record or layout, and small enough that a stray file among the content does not fill the memory.
inline constexpr std::size_t kMaxAssetBytes = 1 << 20;

// Nesting far beyond any record's, and shallow enough for the library's recursive walks (dump, compare) to be safe.
inline constexpr int kMaxJsonDepth = 64;

// JSON text as a value, or why not: malformed text, a number too large for its type, or nesting deeper than
// kMaxJsonDepth. Never throws.
AssetResult<nlohmann::json> ParseJson(std::string_view text);

// Read-only game content under one root folder, reached by resource paths such as "Levels/Intro/Intro_7".
class Assets {
public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The file a resource path names; ".json" is added when the path has no extension.
    std::filesystem::path FileOf(std::string_view resourcePath) const;

    AssetResult<std::string> LoadText(std::string_view resourcePath) const;
    AssetResult<nlohmann::json> LoadJson(std::string_view resourcePath) const;

    // The first candidate that is an existing folder.
    static std::optional<std::filesystem::path> FindContentRoot(const std::vector<std::filesystem::path>& candidates);

private:
    std::filesystem::path root_;
};

}  // namespace engine
