#include "engine/platform/analytics.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<JsonLinesAnalytics> JsonLinesAnalytics::Open(const std::filesystem::path& file, std::string& error) {
    // Opening a FIFO to write would wait for a reader; a log is a plain file or nothing yet.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "cannot open analytics log " + file.string() + ": not a regular file";
        return nullptr;
    }
    // Appending keeps the events of earlier runs.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) {
        error = "cannot open analytics log " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<JsonLinesAnalytics>(new JsonLinesAnalytics(std::move(out)));
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    nlohmann::ordered_json line = {{"event", event.name}};
    for (const auto& field : event.fields) {
        // The event name keeps its key even if a field claims it too.
        std::visit([&line, &field](const auto& v) { line.emplace(field.first, v); }, field.second);
    }
    // A name with broken UTF-8 must not cost the event.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace engine
