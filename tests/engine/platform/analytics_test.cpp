/*
 * Sends events to a JsonLinesAnalytics sink in a temporary folder and reads the file back as one
 * JSON object per line. The checks cover the type and order of the fields, appending across runs,
 * and refusal to open a path that can't serve as a log. Two constant events supply the input, and
 * their field order is part of what is tested.
 */
#include "engine/platform/analytics.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using JsonLinesAnalyticsTest = testing_support::TempFolderTest;

// Uses ordered_json because the plain json type sorts its keys and would hide their order. A line
// that isn't complete JSON makes parse throw, which fails the test.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

const AnalyticsEvent kStarted{"game_started", {{"level", "00007"}}};
const AnalyticsEvent kFinished{"game_finished", {{"completed", true}, {"score", 7.0}, {"level", "00007"},
                                                 {"moves", std::int64_t{12}}}};

// A string literal must not slip into the bool alternative.
TEST(AnalyticsValue, TextStaysTextAndWholeNumbersStayWhole) {
    EXPECT_TRUE(std::holds_alternative<std::string>(kStarted.fields[0].second));
    // A plain int has to widen to the 64-bit alternative, not turn into a double or a bool.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(AnalyticsValue(12)));
}

TEST_F(JsonLinesAnalyticsTest, WritesOneObjectPerEventAsSoonAsItIsSent) {
    const std::filesystem::path file = folder() / "events.jsonl";
    std::string error;
    const auto sink = JsonLinesAnalytics::Open(file, error);
    ASSERT_NE(sink, nullptr) << error;
    sink->Send(kStarted);
    sink->Send(kFinished);

    // Read while the sink is still open: each event is on disk once Send returns.
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::ordered_json::parse(R"({"event": "game_started", "level": "00007"})"));
    const nlohmann::ordered_json& finished = lines[1];
    // The event name plus four fields. Stopping here on another count keeps the index into keys in
    // range below.
    ASSERT_EQ(finished.size(), 5u);
    const std::vector<std::string> keys = {"event", "completed", "score", "level", "moves"};
    std::size_t i = 0;
    for (const auto& [key, value] : finished.items()) EXPECT_EQ(key, keys[i++]);
    EXPECT_EQ(finished["event"], "game_finished");
    EXPECT_EQ(finished["completed"], true);
    // Comparing with 7.0 would also accept the integer 7, so the type is checked separately: the
    // score must be written in a form that reads back as a float.
    EXPECT_TRUE(finished["score"].is_number_float());
    EXPECT_EQ(finished["score"], 7.0);
    EXPECT_TRUE(finished["moves"].is_number_integer());
    EXPECT_EQ(finished["moves"], 12);
}

TEST_F(JsonLinesAnalyticsTest, KeepsTheEventsOfEarlierRuns) {
    const std::filesystem::path file = folder() / "events.jsonl";
    for (int run = 0; run < 2; ++run) {
        std::string error;
        // The sink goes out of scope at the end of each pass, so the second Open finds a file that
        // already has one line and must add to it.
        const auto sink = JsonLinesAnalytics::Open(file, error);
        ASSERT_NE(sink, nullptr) << error;
        sink->Send(kStarted);
    }
    EXPECT_EQ(ReadLines(file).size(), 2u);
}

// None of these waits: a FIFO with no reader is refused, not opened.
TEST_F(JsonLinesAnalyticsTest, FailsToOpenWithTheFileNamed) {
    // Opening a FIFO for writing normally blocks until something reads from it, so a sink that
    // opened it in the plain way would hang the test here.
    const std::filesystem::path fifo = folder() / "events.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Three ways to fail: the parent folder doesn't exist, the path is itself a folder, and the
    // path is a FIFO.
    for (const std::filesystem::path& file : {folder() / "missing" / "events.jsonl", folder(), fifo}) {
        SCOPED_TRACE(file.string());
        std::string error;
        EXPECT_EQ(JsonLinesAnalytics::Open(file, error), nullptr);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
