/*
 * Checks the one-line description of the operating system at three levels: the real machine, the
 * formatting of given facts, and the reading of PRETTY_NAME from os-release text. Only the first
 * depends on where the test runs, so it asks just for a non-empty single line.
 */
#include "engine/platform/os_description.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OperatingSystemDescription, DescribesThisMachineOnOneLine) {
    const std::string description = OperatingSystemDescription();
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(description.find('\n'), std::string::npos) << description;
}

TEST(OperatingSystemDescription, LeavesOutWhatIsMissing) {
    struct Case {
        OperatingSystemFacts facts;
        const char* expected;
    };
    // Empty facts must leave no stray spaces or empty brackets behind, and a pretty name standing
    // alone loses its brackets.
    const Case cases[] = {
        {{"Linux", "6.1.0-18-amd64", "x86_64", "Debian GNU/Linux 12 (bookworm)"},
         "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm)) x86_64"},
        {{"Linux", "6.1.0-18-amd64", "x86_64", ""}, "Linux 6.1.0-18-amd64 x86_64"},
        {{"", "", "", "Debian GNU/Linux 12 (bookworm)"}, "Debian GNU/Linux 12 (bookworm)"},
        {{}, "Unknown operating system"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeOperatingSystem(c.facts), c.expected);
}

TEST(OperatingSystemDescription, ReadsPrettyNameInAnyQuoting) {
    EXPECT_EQ(PrettyName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(PrettyName("PRETTY_NAME='Arch Linux'"), "Arch Linux");
    EXPECT_EQ(PrettyName("PRETTY_NAME=Gentoo\r\n"), "Gentoo");
    // Escaped quotes inside a quoted value are unescaped and do not end it.
    EXPECT_EQ(PrettyName("PRETTY_NAME=\"Say \\\"hi\\\"\""), "Say \"hi\"");
    EXPECT_EQ(PrettyName("NAME=Linux\n"), "");
}

}  // namespace
}  // namespace engine
