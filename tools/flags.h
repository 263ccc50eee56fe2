#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What one subcommand reads: each flag takes one value and comes at most once, except a switch, which takes none;
// words are what is not a flag.
struct CommandLine {
    std::string_view name;
    std::string_view usage;
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
    bool takesWords = false;
    std::vector<std::string_view> switches = {};
};

struct Flags {
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> words;

    const std::string* Find(std::string_view flag) const;  // a switch given reads as an empty value
    std::string ValueOr(std::string_view flag, std::string_view fallback) const;
};

// Either the flags read from `args`, or the command already answered with its exit status: 0 after printing the
// usage for a lone --help, 2 after printing the problem and the usage for a bad or missing flag.
struct ReadFlags {
    Flags flags;
    std::optional<int> answered;
};

ReadFlags ReadCommandLine(const CommandLine& line, const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

// Prints the problem and the usage; returns the status of a command used wrongly.
int Refuse(const CommandLine& line, std::string_view problem, std::ostream& err);
