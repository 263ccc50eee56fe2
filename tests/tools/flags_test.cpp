/*
 * Runs ReadCommandLine over small made-up commands and checks how it splits arguments into flags
 * and words, answers a help request and refuses a bad line. ReadArgs supplies two string streams
 * and returns their text beside the parse result, so a test can check both what was read and what
 * was printed.
 */
#include "tools/flags.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Needs --size, may take --colour, and the closing true lets loose words through; kStill has false
// there, so the same words are refused.
const CommandLine kDraw{"draw", "usage: draw --size N [--colour C] [WORDS...]\n", {"--size"}, {"--colour"}, true};
const CommandLine kStill{"still", "usage: still [--colour C] [--quiet]\n", {}, {"--colour"}, false, {"--quiet"}};

struct Read {
    ReadFlags read;
    std::string out;
    std::string err;
};

Read ReadArgs(const CommandLine& line, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    ReadFlags read = ReadCommandLine(line, args, out, err);
    return {std::move(read), out.str(), err.str()};
}

TEST(Flags, ReadsValuesAndWordsInAnyOrderAndNumbersAsWords) {
    // A dash before a digit does not make an option: "-4" stands alone and becomes a word, while
    // "-3" follows --size and becomes its value.
    const Read good = ReadArgs(kDraw, {"one", "--colour", "red", "-4", "--size", "-3"});
    ASSERT_FALSE(good.read.answered) << good.err;
    EXPECT_EQ(good.read.flags.ValueOr("--size", "?"), "-3");
    EXPECT_EQ(*good.read.flags.Find("--colour"), "red");
    EXPECT_EQ(good.read.flags.words, (std::vector<std::string>{"one", "-4"}));
    EXPECT_EQ(good.out + good.err, "");

    const Read fallback = ReadArgs(kStill, {});
    ASSERT_FALSE(fallback.read.answered);
    EXPECT_EQ(fallback.read.flags.Find("--colour"), nullptr);
    EXPECT_EQ(fallback.read.flags.Find("--quiet"), nullptr);

    // A switch takes no value: what follows it is read on its own.
    const Read quiet = ReadArgs(kStill, {"--quiet", "--colour", "red"});
    ASSERT_FALSE(quiet.read.answered) << quiet.err;
    // The fallback "?" would come back if the switch had not been recorded, so this also proves
    // that --quiet was found.
    EXPECT_EQ(quiet.read.flags.ValueOr("--quiet", "?"), "");
    EXPECT_EQ(quiet.read.flags.ValueOr("--colour", "?"), "red");
    EXPECT_EQ(fallback.read.flags.ValueOr("--colour", "blue"), "blue");
}

TEST(Flags, ALoneHelpPrintsTheUsageAndAnswersZero) {
    for (const char* help : {"--help", "-h"}) {
        const Read r = ReadArgs(kDraw, {help});
        // An unset answer does not compare equal to 0, so this fails if help is read as ordinary
        // input.
        EXPECT_EQ(r.read.answered, 0);
        EXPECT_EQ(r.out, kDraw.usage);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Flags, ABadCommandLineIsRefusedWithItsReasonAndTheUsage) {
    struct Case {
        const CommandLine& line;
        std::vector<std::string> args;
        const char* problem;
    };
    // A value may start with a dash and a digit, but "--size --colour red" is refused because an
    // option name is not taken as a value. Help counts only when alone; after "--size 1" it is an
    // unknown option.
    const Case cases[] = {
        {kDraw, {}, "missing --size"},
        {kDraw, {"--colour", "red"}, "missing --size"},
        {kDraw, {"--size"}, "--size needs a value"},
        {kDraw, {"--size", "--colour", "red"}, "--size needs a value"},
        {kDraw, {"--size", "1", "--size", "2"}, "--size is given twice"},
        {kDraw, {"--size", "1", "--shape", "box"}, "unknown option '--shape'"},
        {kDraw, {"--size", "1", "-v"}, "unknown option '-v'"},
        {kDraw, {"--size", "1", "--help"}, "unknown option '--help'"},
        {kStill, {"extra"}, "unexpected word 'extra'"},
        {kStill, {"-4"}, "unexpected word '-4'"},
        {kStill, {"--quiet", "--quiet"}, "--quiet is given twice"},
        {kStill, {"--quiet", "loud"}, "unexpected word 'loud'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const Read r = ReadArgs(c.line, c.args);
        EXPECT_EQ(r.read.answered, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(c.line.name) + ": " + c.problem + "\n" + std::string(c.line.usage));
    }
}

}  // namespace
