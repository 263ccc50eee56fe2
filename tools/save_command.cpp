#include "tools/save_command.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/profile/player_data.h"
#include "game/profile/player_data_json.h"
#include "game/profile/save_file.h"

namespace {

// Far above any real save file or its JSON, so that a wrong path to a huge file fails at once.
constexpr std::size_t kMaxInputBytes = 16 << 20;

constexpr std::string_view kUsage =
    "usage: turnstone-tool save dump FILE        print a save file's fields as JSON\n"
    "       turnstone-tool save write JSON OUT   write the fields of a JSON file as a save file\n";

int Usage(std::ostream& err, std::string_view problem) {
    err << "save: " << problem << "\n" << kUsage;
    return 2;
}

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
    const game::FileBytes bytes = game::ReadFileBytes(file, kMaxInputBytes);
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

int Write(const std::string& jsonFile, const std::string& outFile, std::ostream& err) {
    const game::FileBytes text = game::ReadFileBytes(jsonFile, kMaxInputBytes);
    if (!text.bytes) {
        err << "save write: " << text.error << "\n";
        return 1;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.bytes->begin(), text.bytes->end());
    } catch (const nlohmann::json::parse_error& e) {
        err << "save write: " << jsonFile << " is not JSON: " << e.what() << "\n";
        return 1;
    }
    const game::PlayerDataResult data = game::PlayerDataFromJson(json);
    if (!data) {
        err << "save write: " << jsonFile << ": " << data.error << "\n";
        return 1;
    }
    if (const std::string error = game::WriteFileAtomically(outFile, game::EncodePlayerData(*data.value));
        !error.empty()) {
        err << "save write: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int SaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    if (args.empty()) return Usage(err, "missing subcommand");
    if (args[0] == "dump") {
        if (args.size() != 2) return Usage(err, "dump takes one FILE");
        return Dump(args[1], out, err);
    }
    if (args[0] == "write") {
        if (args.size() != 3) return Usage(err, "write takes a JSON file and an OUT file");
        return Write(args[1], args[2], err);
    }
    return Usage(err, "unknown subcommand '" + args[0] + "'");
}
