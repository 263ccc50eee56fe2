/*
 * Builds a one-line description of the machine from uname and the os-release file.
 * OperatingSystemDescription gathers the facts and DescribeOperatingSystem joins them without
 * touching the system. A source that fails leaves its parts empty, and empty parts are left out of
 * the line.
 */
#include "engine/platform/os_description.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// os-release values follow shell quoting: double or single quotes, backslash escapes inside double quotes.
std::string Unquote(std::string_view value) {
    // The length check stops a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
        return std::string(value.substr(1, value.size() - 2));
    }
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash is skipped only if the character after it lies before the closing quote. The
        // value "a\"b" gives a"b, while a backslash right before the closing quote is kept.
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

// The first file that opens decides the result, even when it holds no PRETTY_NAME.
std::string ReadDistribution() {
    // The second place is where the file lives when /etc has none of its own.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream file(path);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return PrettyName(text.str());
    }
    return {};
}

}  // namespace

std::string PrettyName(std::string_view osRelease) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    while (!osRelease.empty()) {
        const std::size_t end = osRelease.find('\n');
        std::string_view line = osRelease.substr(0, end);
        // The last line may have no newline; npos + 1 would wrap to 0 and the loop would never
        // end.
        osRelease = end == std::string_view::npos ? std::string_view() : osRelease.substr(end + 1);
        // Trailing blanks and the carriage return of a CRLF file must go first, or Unquote would
        // not see the closing quote at the end.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (line.starts_with(kKey)) return Unquote(line.substr(kKey.size()));
    }
    return {};
}

std::string DescribeOperatingSystem(const OperatingSystemFacts& facts) {
    std::string out;
    const auto append = [&out](const std::string& part) {
        if (part.empty()) return;
        if (!out.empty()) out += ' ';
        out += part;
    };
    append(facts.kernelName);
    append(facts.kernelRelease);
    // Brackets are used only after a kernel name or release: "Linux (Debian)", but plain "Debian"
    // when both are empty.
    append(facts.distribution.empty() || out.empty() ? facts.distribution : "(" + facts.distribution + ")");
    append(facts.machine);
    return out.empty() ? "Unknown operating system" : out;
}

std::string OperatingSystemDescription() {
    OperatingSystemFacts facts;
    if (utsname names{}; uname(&names) == 0) {
        facts.kernelName = names.sysname;
        facts.kernelRelease = names.release;
        facts.machine = names.machine;
    }
    facts.distribution = ReadDistribution();
    return DescribeOperatingSystem(facts);
}

}  // namespace engine
