#include "tools/level_command.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/platform/assets.h"
#include "game/rules/level_data.h"

namespace {

constexpr std::string_view kUsage =
    "usage: turnstone-tool level N [--content-dir DIR]   print the path and the record that level N plays\n"
    "       (DIR defaults to the source tree's content folder)\n";

int Usage(std::ostream& err, std::string_view problem) {
    err << "level: " << problem << "\n" << kUsage;
    return 2;
}

// One line, with a space after each colon and comma.
void WriteSpaced(const nlohmann::ordered_json& value, std::ostream& out) {
    if (value.is_object()) {
        out << "{";
        const char* separator = "";
        for (const auto& [key, item] : value.items()) {
            out << separator << nlohmann::json(key).dump() << ": ";
            WriteSpaced(item, out);
            separator = ", ";
        }
        out << "}";
    } else if (value.is_array()) {
        out << "[";
        const char* separator = "";
        for (const auto& item : value) {
            out << separator;
            WriteSpaced(item, out);
            separator = ", ";
        }
        out << "]";
    } else {
        out << value.dump();
    }
}

// Plain decimal digits with an optional minus sign; far too many digits read as the farthest number.
std::optional<std::int64_t> ParseNumber(std::string_view word) {
    std::int64_t n = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, n);
    if (word.empty() || stop != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        return word[0] == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    if (ec != std::errc()) return std::nullopt;
    return n;
}

}  // namespace

int LevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    std::string contentDir = TURNSTONE_SOURCE_DIR "/content";
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content-dir") {
            if (i + 1 == args.size()) return Usage(err, "--content-dir needs a folder");
            contentDir = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-' && !ParseNumber(args[i])) {
            return Usage(err, "unknown option '" + args[i] + "'");
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.empty()) return Usage(err, "missing level number");
    if (words.size() > 1) return Usage(err, "takes one level number, got '" + words[1] + "' too");

    const std::optional<std::int64_t> number = ParseNumber(words[0]);
    if (!number) return Usage(err, "'" + words[0] + "' is not a level number");
    if (*number < 1) return Usage(err, "levels start at 1, not " + words[0]);
    if (*number > std::numeric_limits<std::int32_t>::max()) {
        return Usage(err, "level " + words[0] + " is beyond the profile's 32-bit level");
    }
    const auto level = static_cast<std::int32_t>(*number);

    const engine::AssetResult<game::LevelData> data = game::LoadLevelData(engine::Assets(contentDir), level);
    if (!data) {
        err << "level: " << data.error << "\n";
        return 1;
    }
    nlohmann::ordered_json line;
    line["level"] = level;
    line["path"] = game::LevelDataPath(level);
    line["record"] = game::LevelDataToJson(*data.value);
    WriteSpaced(line, out);
    out << "\n";
    return 0;
}
