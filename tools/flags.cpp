/*
 * Sorts a subcommand's arguments into flags and plain words as its CommandLine allows, stopping at
 * the first problem. A caller must look at `answered` before the flags, since a refused command
 * line can leave them half filled.
 */
#include "tools/flags.h"

#include <algorithm>
#include <cctype>

namespace {

bool Names(const std::vector<std::string_view>& names, std::string_view word) {
    return std::find(names.begin(), names.end(), word) != names.end();
}

// "-4" is a word (a number), "--x" and "-x" are flags.
bool LooksLikeFlag(std::string_view word) {
    // A lone "-" counts as a word. The cast is needed because isdigit is undefined for a negative
    // char.
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

// Fills `flags` as it goes and returns the first problem, or an empty string when there is none.
std::string Problem(const CommandLine& line, const std::vector<std::string>& args, Flags& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!LooksLikeFlag(word)) {
            if (!line.takesWords) return "unexpected word '" + word + "'";
            flags.words.push_back(word);
            continue;
        }
        if (Names(line.switches, word)) {
            // emplace leaves an existing entry alone and reports false, which is how a repeat is
            // noticed.
            if (!flags.values.emplace(word, "").second) return word + " is given twice";
            continue;
        }
        if (!Names(line.required, word) && !Names(line.optional, word)) return "unknown option '" + word + "'";
        // Only a double dash rules a word out as a value, so "--seed -4" reads "-4" as the value,
        // while "--games --seed" lacks one.
        if (i + 1 == args.size() || args[i + 1].starts_with("--")) return word + " needs a value";
        if (!flags.values.emplace(word, args[++i]).second) return word + " is given twice";
    }
    for (std::string_view name : line.required) {
        if (!flags.values.contains(name)) return "missing " + std::string(name);
    }
    return {};
}

}  // namespace

const std::string* Flags::Find(std::string_view flag) const {
    const auto it = values.find(flag);
    return it == values.end() ? nullptr : &it->second;
}

std::string Flags::ValueOr(std::string_view flag, std::string_view fallback) const {
    const std::string* value = Find(flag);
    return value ? *value : std::string(fallback);
}

ReadFlags ReadCommandLine(const CommandLine& line, const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    ReadFlags read;
    // Help is recognised only as the sole argument; "--help x" goes on to Problem.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << line.usage;
        read.answered = 0;
        return read;
    }
    if (const std::string problem = Problem(line, args, read.flags); !problem.empty()) {
        read.answered = Refuse(line, problem, err);
    }
    return read;
}

int Refuse(const CommandLine& line, std::string_view problem, std::ostream& err) {
    err << line.name << ": " << problem << "\n" << line.usage;
    return 2;
}
