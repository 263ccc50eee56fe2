#include "engine/platform/assets.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

std::filesystem::path Assets::FileOf(std::string_view resourcePath) const {
    std::filesystem::path file = root_ / resourcePath;
    if (!file.has_extension()) file += ".json";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return ec ? file : absolute.lexically_normal();
}

AssetResult<std::string> Assets::LoadText(std::string_view resourcePath) const {
    const std::filesystem::path file = FileOf(resourcePath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {std::nullopt, "no asset at " + file.string()};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return {std::nullopt, "cannot read asset " + file.string()};
    return {std::move(text).str(), {}};
}

AssetResult<nlohmann::json> Assets::LoadJson(std::string_view resourcePath) const {
    AssetResult<std::string> text = LoadText(resourcePath);
    if (!text) return {std::nullopt, std::move(text.error)};
    try {
        return {nlohmann::json::parse(*text.value), {}};
    } catch (const nlohmann::json::parse_error& e) {
        return {std::nullopt, FileOf(resourcePath).string() + ": " + e.what()};
    }
}

std::optional<std::filesystem::path> Assets::FindContentRoot(const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace engine
