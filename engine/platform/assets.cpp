#include "engine/platform/assets.h"

#include <system_error>
#include <utility>

#include "engine/platform/file_bytes.h"

namespace engine {

std::filesystem::path Assets::FileOf(std::string_view resourcePath) const {
    std::filesystem::path file = root_ / resourcePath;
    // "Intro_7" becomes "Intro_7.json", while "notes.txt" keeps its own extension.
    if (!file.has_extension()) file += ".json";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    // Normalising folds "." and ".." by text alone, without resolving symbolic links.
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

namespace {

// The library's own tree builder, told not to throw (the web build cannot catch), keeping the reason of the first
// failure and stopping at a nesting too deep before it is built, so the parse stays shallow in memory too.
struct GuardedTreeBuilder : nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    explicit GuardedTreeBuilder(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

    bool start_object(std::size_t size) { return Opens() && json_sax_dom_parser::start_object(size); }
    bool end_object() {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) { return Opens() && json_sax_dom_parser::start_array(size); }
    bool end_array() {
        --depth;
        return json_sax_dom_parser::end_array();
    }

    // Every failure of the parse, a number out of range (1e400) as much as a syntax error.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& failure) {
        error = failure.what();
        return json_sax_dom_parser::parse_error(position, token, failure);
    }

    bool Opens() {
        if (depth >= kMaxJsonDepth) {
            error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        ++depth;
        return true;
    }

    int depth = 0;
    std::string error;
};

}  // namespace

AssetResult<nlohmann::json> ParseJson(std::string_view text) {
    nlohmann::json value;
    GuardedTreeBuilder builder(value);
    if (!nlohmann::json::sax_parse(text, &builder) || !builder.error.empty()) {
        return {std::nullopt, builder.error.empty() ? "not JSON" : builder.error};
    }
    return {std::move(value), {}};
}

AssetResult<nlohmann::json> Assets::LoadJson(std::string_view resourcePath) const {
    AssetResult<std::string> text = LoadText(resourcePath);
    if (!text) return {std::nullopt, std::move(text.error)};
    AssetResult<nlohmann::json> json = ParseJson(*text.value);
    // LoadText's errors already name the file, but ParseJson sees only text, so the path is added
    // here.
    if (!json) json.error = FileOf(resourcePath).string() + ": " + json.error;
    return json;
}

std::optional<std::filesystem::path> Assets::FindContentRoot(const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        // The error code overload does not throw, so a candidate that cannot be examined is
        // skipped and the next one is tried.
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace engine
