#include "engine/platform/assets.h"

#include <system_error>
#include <utility>

#include "engine/platform/file_bytes.h"

namespace engine {

std::filesystem::path Assets::FileOf(std::string_view resourcePath) const {
    std::filesystem::path file = root_ / resourcePath;
    if (!file.has_extension()) file += ".json";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return ec ? file : absolute.lexically_normal();
}

// Read as the save file is, so a FIFO or a device put among the content refuses the game instead of holding it.
AssetResult<std::string> Assets::LoadText(std::string_view resourcePath) const {
    const std::filesystem::path file = FileOf(resourcePath);
    FileBytes read = ReadFileBytes(file, kMaxAssetBytes);
    if (read.problem == ReadProblem::Missing) return {std::nullopt, "no asset at " + file.string()};
    if (!read.bytes) return {std::nullopt, std::move(read.error)};
    return {std::string(read.bytes->begin(), read.bytes->end()), {}};
}

AssetResult<nlohmann::json> ParseJson(std::string_view text) {
    bool tooDeep = false;
    // A value nested too deep is dropped as it is read, so the parse itself stays shallow in memory too.
    const nlohmann::json::parser_callback_t depthGuard = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                                    nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        nlohmann::json value = nlohmann::json::parse(text, depthGuard);
        if (tooDeep) return {std::nullopt, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
        return {std::move(value), {}};
    } catch (const nlohmann::json::exception& e) {
        // Every failure of the parse, a number out of range (1e400) as much as a syntax error.
        return {std::nullopt, e.what()};
    }
}

AssetResult<nlohmann::json> Assets::LoadJson(std::string_view resourcePath) const {
    AssetResult<std::string> text = LoadText(resourcePath);
    if (!text) return {std::nullopt, std::move(text.error)};
    AssetResult<nlohmann::json> json = ParseJson(*text.value);
    if (!json) json.error = FileOf(resourcePath).string() + ": " + json.error;
    return json;
}

std::optional<std::filesystem::path> Assets::FindContentRoot(const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace engine
