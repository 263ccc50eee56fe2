#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace app {
namespace {

ParsedOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(Options, ReadsEveryFlag) {
    const auto parsed = Parse({"--save-dir", "/tmp/s", "--seed", "42", "--screenshot", "out.png", "--at", "1.5",
                               "--tap", "540,960@0.5", "--tap", "10.5,20@2", "--analytics-log", "a.jsonl",
                               "--frames", "3", "--content-dir", "c", "--autoplay", "lookahead"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 1.5);
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[1].at, (engine::Vec2{10.5f, 20}));
    EXPECT_DOUBLE_EQ(o.taps[1].time, 2);
    EXPECT_EQ(o.analyticsLog, "a.jsonl");
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.autoplay, game::BotPolicy::Lookahead);
    EXPECT_EQ(Parse({}).options.autoplay, std::nullopt);
}

TEST(Options, RefusesWhatItCannotRun) {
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
        {"--autoplay"},
        {"--autoplay", "smart"},
    };
    for (const auto& args : bad) {
        EXPECT_NE(Parse(args).error, "") << args.front();
    }
}

TEST(Options, HelpListsEveryFlagItAccepts) {
    const std::string usage = Usage();
    for (const char* flag : {"--save-dir", "--seed", "--screenshot", "--at", "--tap", "--headless", "--frames",
                             "--analytics-log", "--autoplay", "--version", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace app
