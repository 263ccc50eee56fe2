/*
 * Prints the path and the record of one level on a single line. LevelCommand takes the level as a
 * plain word, narrows it down in steps from text to a 64-bit number to a 32-bit level, each with
 * its own refusal, and only then loads the record and writes it through WriteSpaced.
 */
#include "tools/level_command.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/platform/assets.h"
#include "game/rules/level_data.h"
#include "tools/flags.h"

namespace {

// Words are allowed because the level number is one; LevelCommand itself checks that there is
// exactly one.
const CommandLine kLevel{"level",
                         "usage: turnstone-tool level N [--content-dir DIR]   print the path and the record that level N "
                         "plays\n"
                         "       (DIR defaults to the source tree's content folder)\n",
                         {},
                         {"--content-dir"},
                         true};

// One line, with a space after each colon and comma.
void WriteSpaced(const nlohmann::ordered_json& value, std::ostream& out) {
    // Calls itself for nested values, so {"a":[1,2]} comes out as {"a": [1, 2]}. An empty object
    // or array prints just its brackets.
    if (value.is_object()) {
        out << "{";
        const char* separator = "";
        for (const auto& [key, item] : value.items()) {
            // The key goes through the JSON library so that it is quoted and escaped.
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
    // On overflow from_chars still moves `stop` past all the digits, so this test comes first: too
    // many digits followed by a letter are no number, while digits alone reach the overflow case
    // below.
    if (word.empty() || stop != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves `n` at 0 on overflow. The farthest number lets LevelCommand answer
        // that the level is too low or too high, rather than that it is not a number.
        return word[0] == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    if (ec != std::errc()) return std::nullopt;
    return n;
}

}  // namespace

int LevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadFlags read = ReadCommandLine(kLevel, args, out, err);
    if (read.answered) return *read.answered;
    const std::vector<std::string>& words = read.flags.words;
    if (words.empty()) return Refuse(kLevel, "missing level number", err);
    if (words.size() > 1) return Refuse(kLevel, "takes one level number, got '" + words[1] + "' too", err);

    const std::optional<std::int64_t> number = ParseNumber(words[0]);
    if (!number) return Refuse(kLevel, "'" + words[0] + "' is not a level number", err);
    // "-4" gets this far because the flag reader takes a dash before a digit as a word.
    if (*number < 1) return Refuse(kLevel, "levels start at 1, not " + words[0], err);
    // Compared while still 64 bits wide, since the cast to 32 bits below would turn a larger
    // number into some other level.
    if (*number > std::numeric_limits<std::int32_t>::max()) {
        return Refuse(kLevel, "level " + words[0] + " is beyond the profile's 32-bit level", err);
    }
    const std::string contentDir = read.flags.ValueOr("--content-dir", TURNSTONE_SOURCE_DIR "/content");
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
