/*
 * Converts save files to JSON text and back for the command line. SaveCommand checks the words and
 * picks a direction, and each direction is a chain of steps that stops at the first failure with
 * one message on err and exit code 1. Both directions pass through the same decoded player data,
 * so JSON is never turned into save bytes directly. No state is kept between calls.
 */
#include "tools/save_command.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/platform/assets.h"
#include "engine/platform/file_bytes.h"
#include "game/profile/player_data.h"
#include "game/profile/player_data_json.h"
#include "game/profile/save_file.h"
#include "tools/flags.h"

namespace {

// Far above any real save file or its JSON, so that a wrong path to a huge file fails at once.
constexpr std::size_t kMaxInputBytes = 16 << 20;

const CommandLine kSave{"save",
                        "usage: turnstone-tool save dump FILE        print a save file's fields as JSON\n"
                        "       turnstone-tool save write JSON OUT   write the fields of a JSON file as a save file\n",
                        {},
                        {},
                        true};

// Writes to out only after decoding has succeeded, so a failed dump leaves no partial JSON there.
int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
    const engine::FileBytes bytes = engine::ReadFileBytes(file, kMaxInputBytes);
    if (!bytes.bytes) {
        err << "save dump: " << bytes.error << "\n";
        return 1;
    }
    const game::PlayerDataResult data = game::DecodePlayerData(*bytes.bytes);
    if (!data) {
        err << "save dump: " << file << " is not a readable save file: " << data.error << "\n";
        return 1;
    }
    out << game::PlayerDataJsonText(*data.value);
    return 0;
}

// outFile is not touched until the JSON has been parsed and converted, so bad input leaves an
// existing save as it was.
int Write(const std::string& jsonFile, const std::string& outFile, std::ostream& err) {
    const engine::FileBytes text = engine::ReadFileBytes(jsonFile, kMaxInputBytes);
    if (!text.bytes) {
        err << "save write: " << text.error << "\n";
        return 1;
    }
    const engine::AssetResult<nlohmann::json> json =
        engine::ParseJson({reinterpret_cast<const char*>(text.bytes->data()), text.bytes->size()});
    if (!json) {
        err << "save write: " << jsonFile << " is not JSON: " << json.error << "\n";
        return 1;
    }
    // Well-formed JSON can still fail here, when it does not convert to player data.
    const game::PlayerDataResult data = game::PlayerDataFromJson(*json.value);
    if (!data) {
        err << "save write: " << jsonFile << ": " << data.error << "\n";
        return 1;
    }
    // An empty string means the write succeeded.
    if (const std::string error = game::WriteFileAtomically(outFile, game::EncodePlayerData(*data.value));
        !error.empty()) {
        err << "save write: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int SaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadFlags read = ReadCommandLine(kSave, args, out, err);
    // A set answer is already the exit code, so the words are not looked at.
    if (read.answered) return *read.answered;
    const std::vector<std::string>& words = read.flags.words;
    // Must come before words[0], which is undefined on an empty vector.
    if (words.empty()) return Refuse(kSave, "missing subcommand", err);
    if (words[0] == "dump") {
        // The count includes the subcommand itself: "dump a.sav" is 2 words.
        if (words.size() != 2) return Refuse(kSave, "dump takes one FILE", err);
        return Dump(words[1], out, err);
    }
    if (words[0] == "write") {
        if (words.size() != 3) return Refuse(kSave, "write takes a JSON file and an OUT file", err);
        return Write(words[1], words[2], err);
    }
    return Refuse(kSave, "unknown subcommand '" + words[0] + "'", err);
}
