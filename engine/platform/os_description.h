#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a description is made of; any part may be empty when the system does not tell it.
struct OperatingSystemFacts {
    std::string kernelName;     // "Linux"
    std::string kernelRelease;  // "6.1.0-18-amd64"
    std::string machine;        // "x86_64"
    std::string distribution;   // "Debian GNU/Linux 12 (bookworm)"
};

// One line about this machine, e.g. "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm)) x86_64".
std::string OperatingSystemDescription();

std::string DescribeOperatingSystem(const OperatingSystemFacts& facts);

// PRETTY_NAME of an os-release file's text, unquoted; empty when absent.
std::string PrettyName(std::string_view osRelease);

}  // namespace engine
