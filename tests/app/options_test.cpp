/*
 * Passes argument lists to ParseOptions through Parse and checks what comes back: filled options
 * with an empty error, or an error text. The refusal tests run from the loosest check, that there
 * is some error, to the start of the exact message, which shows that the right rule refused the
 * line. No game is started here, so a case is only its arguments and the expected result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace app {
namespace {

// Taking a vector lets a test write its arguments as a braced list. The views don't own their
// text, so it has to outlive the call, as literals and the case tables do.
ParsedOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(Options, ReadsEveryFlag) {
    const auto parsed = Parse({"--save-dir", "/tmp/s", "--seed", "42", "--screenshot", "out.png", "--at", "1.5",
                               "--tap", "540,960@0.5", "--tap", "10.5,20@2", "--analytics-log", "a.jsonl",
                               "--frames", "3", "--content-dir", "c", "--size", "1920x1080", "--autoplay", "lookahead"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 1.5);
    // The size is asserted first because taps[1] below would be out of range if a tap were lost.
    // The second tap mixes forms: "10.5,20@2" gives x 10.5, y 20 and time 2.
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[1].at, (engine::Vec2{10.5f, 20}));
    EXPECT_DOUBLE_EQ(o.taps[1].time, 2);
    EXPECT_EQ(o.analyticsLog, "a.jsonl");
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.screenshotWidth, 1920);
    EXPECT_EQ(o.screenshotHeight, 1080);
    EXPECT_EQ(o.autoplay, game::BotPolicy::Lookahead);
    // Without the flag there is no policy at all, rather than a default one.
    EXPECT_EQ(Parse({}).options.autoplay, std::nullopt);
}

TEST(Options, RefusesWhatItCannotRun) {
    // Each row should be wrong in one way only, since any error passes. That is why the malformed
    // sizes come with --screenshot: --size 1920x1080 is well formed and is still refused without
    // it. "12x" and "1920x" start with a good number, so they show that the whole value has to be
    // read.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--bogus"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--tap", "540,960"},
        {"--tap", "540@960,1"},
        {"--tap", "a,b@1"},
        {"--frames", "0"},
        {"--at", "1"},
        {"--headless"},
        {"--headless", "--frames", "2", "--screenshot", "x.png"},
        {"--save-dir"},
        {"--size", "1920", "--screenshot", "x.png"},
        {"--size", "0x1080", "--screenshot", "x.png"},
        {"--size", "1920x", "--screenshot", "x.png"},
        {"--size", "1920x1080"},
        {"--autoplay"},
        {"--autoplay", "smart"},
    };
    for (const auto& args : bad) {
        EXPECT_NE(Parse(args).error, "") << args.front();
    }
}

// Times that would run for ever or mean nothing, and points that are nowhere.
TEST(Options, RefusesTimesAndPointsThatAreNotFiniteOrTooFar) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    const std::string at = "--at needs a number of seconds from 0 to 3600";
    const std::string tap = "--tap needs X,Y@SECONDS, SECONDS 0 or more";
    // The --at rows carry --screenshot because --at is refused without it, which would hide the
    // fault in the time. 3600.5 is just over the limit, and 3600 itself is accepted below.
    const Case cases[] = {
        {{"--screenshot", "x.png", "--at", "1e9"}, at},      {{"--screenshot", "x.png", "--at", "3600.5"}, at},
        {{"--screenshot", "x.png", "--at", "nan"}, at},      {{"--screenshot", "x.png", "--at", "inf"}, at},
        {{"--screenshot", "x.png", "--at", "-inf"}, at},     {{"--screenshot", "x.png", "--at", "-0.5"}, at},
        {{"--tap", "540,960@-1"}, tap},                      {{"--tap", "540,960@nan"}, tap},
        {{"--tap", "nan,960@1"}, tap},                       {{"--tap", "540,inf@1"}, tap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // rfind from position 0 can match only at the very start, so this is a prefix test: the
        // message may go on after the expected words.
        EXPECT_EQ(Parse(c.args).error.rfind(c.error, 0), 0u) << Parse(c.args).error;
    }
    EXPECT_EQ(Parse({"--screenshot", "x.png", "--at", "3600"}).options.screenshotAt, 3600);
    // The 3600-second limit belongs to --at alone. If the tap were refused, at(0) would throw and
    // fail the test instead of reading past the end.
    EXPECT_EQ(Parse({"--tap", "540,960@14000"}).options.taps.at(0).time, 14000);  // a long soak's late taps
}

// A key by its name, at a time, as a tap is; the mouse's rests as taps are read.
TEST(Options, ReadsKeyPressesByNameAndMouseRests) {
    // Single letters are taken in either case, as "a" and "Z" show, while the longer names must
    // match exactly: "Left" is good and "left" is among the refused ones below.
    const struct {
        std::string_view text;
        engine::Key key;
        double time;
    } good[] = {
        {"Escape@1.5", engine::Key::Escape, 1.5}, {"Space@0", engine::Key::Space, 0},
        {"a@2", engine::Key::A, 2},               {"Z@0.25", engine::Key::Z, 0.25},
        {"Left@3", engine::Key::Left, 3},         {"Right@3", engine::Key::Right, 3},
        {"Up@3", engine::Key::Up, 3},             {"Down@3", engine::Key::Down, 3},
        {"Tab@4", engine::Key::Tab, 4},           {"ShiftTab@4", engine::Key::ShiftTab, 4},
        {"Enter@5", engine::Key::Enter, 5},       {"1@6", engine::Key::Digit1, 6},
        {"2@6", engine::Key::Digit2, 6},          {"3@6", engine::Key::Digit3, 6},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        const ParsedOptions parsed = Parse({"--key", c.text});
        ASSERT_EQ(parsed.error, "");
        ASSERT_EQ(parsed.options.keys.size(), 1u);
        EXPECT_EQ(parsed.options.keys[0].key, c.key);
        EXPECT_DOUBLE_EQ(parsed.options.keys[0].time, c.time);
    }
    EXPECT_EQ(Parse({"--key", "Escape@1", "--key", "Space@2"}).options.keys.size(), 2u);
    EXPECT_EQ(Parse({"--point", "1,2@0", "--point", "3,4@1"}).options.points.size(), 2u);
    // These sit close to good input: a shortened name, no time, no name, two letters, digits on
    // either side of 1 to 3, and a letter outside ASCII.
    for (const std::string_view bad : {"Esc@1", "Escape", "AB@1", "@1", "4@1", "0@1", "left@1", "Shift@1", "Return@1",
                                   "Escape@-1", "Escape@nan", "Ä@1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Parse({"--key", bad}).error.rfind("--key needs NAME@SECONDS", 0), 0u);
    }
    EXPECT_NE(Parse({"--key"}).error, "");

    const ParsedOptions rest = Parse({"--point", "611,1259@2.3"});
    ASSERT_EQ(rest.error, "");
    ASSERT_EQ(rest.options.points.size(), 1u);
    EXPECT_EQ(rest.options.points[0].at, (engine::Vec2{611, 1259}));
    EXPECT_DOUBLE_EQ(rest.options.points[0].time, 2.3);
    // The middle case has the right separators in the wrong order: after "@" comes "1259,1", which
    // is not a time.
    for (const std::string_view bad : {"611,1259", "611@1259,1", "611,1259@-1"}) {
        EXPECT_EQ(Parse({"--point", bad}).error.rfind("--point needs X,Y@SECONDS", 0), 0u) << bad;
    }
}

// A flag given twice, or one whose value is missing and the next flag taken for it, is refused; a tap may repeat.
TEST(Options, RefusesAFlagGivenTwiceOrAFlagForAValue) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // In the last three rows the next flag stands where a value should be. The error has to name
    // the flag left without its value, so "--seed --frames 3" complains about --seed and not about
    // --frames.
    const Case cases[] = {
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--save-dir", "a", "--save-dir", "b"}, "--save-dir is given twice"},
        {{"--headless", "--frames", "2", "--headless"}, "--headless is given twice"},
        {{"--screenshot", "x.png", "--at", "1", "--at", "2"}, "--at is given twice"},
        {{"--save-dir", "--help"}, "--save-dir needs a path"},
        {{"--analytics-log", "--seed", "4"}, "--analytics-log needs a path"},
        {{"--seed", "--frames", "3"}, "--seed needs a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const ParsedOptions parsed = Parse(c.args);
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
        // "--save-dir --help" must not count as a request for help either, so the flag has to stay
        // unset although the word is on the line.
        EXPECT_FALSE(parsed.options.help);
    }
    // The first and third taps are identical, so a count of 3 shows that equal taps are kept and
    // not merged.
    const ParsedOptions taps = Parse({"--tap", "1,2@0.5", "--tap", "3,4@1", "--tap", "1,2@0.5"});
    EXPECT_EQ(taps.error, "");
    EXPECT_EQ(taps.options.taps.size(), 3u);
    EXPECT_EQ(Parse({"--tap", "-5,3@1"}).error, "");  // a value may start with a minus sign
}

TEST(Options, HelpListsEveryFlagItAccepts) {
    const std::string usage = Usage();
    // This list is kept by hand: a new flag goes unchecked here until it is added.
    for (const char* flag : {"--save-dir", "--seed", "--screenshot", "--at", "--tap", "--key", "--point", "--headless", "--frames",
                             "--size", "--analytics-log", "--autoplay", "--version", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace app
