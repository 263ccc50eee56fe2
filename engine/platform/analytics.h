#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> fields;  // in the order they are written
    bool operator==(const AnalyticsEvent&) const = default;
};

// Where the game reports what happened. Nothing is ever read back.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

// Analytics switched off, the desktop default.
class NullAnalytics final : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent&) override {}
};

// One JSON object per line, {"event": name, ...fields}, appended to a file and flushed per event.
class JsonLinesAnalytics final : public AnalyticsSink {
public:
    // nullptr, with an error naming the file, when it cannot be opened for writing.
    static std::unique_ptr<JsonLinesAnalytics> Open(const std::filesystem::path& file, std::string& error);

    void Send(const AnalyticsEvent& event) override;

private:
    explicit JsonLinesAnalytics(std::ofstream out) : out_(std::move(out)) {}
    std::ofstream out_;
};

// For tests: keeps every event in order.
class RecordingAnalytics final : public AnalyticsSink {
public:
    std::vector<AnalyticsEvent> events;
    void Send(const AnalyticsEvent& event) override { events.push_back(event); }
};

}  // namespace engine
