#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

// 2026-12-21 15:30:00 local: a Monday afternoon, well inside a mission day.
inline constexpr std::int64_t kMondayAfternoon = 639'334'080'000'000'000 + 558'000'000'000;

// A desktop platform whose files directory is a fresh folder, removed afterwards, and whose analytics are kept.
struct TestPlatform {
    std::filesystem::path folder = MakeTempFolder();
    engine::RecordingAnalytics analytics;
    engine::Platform platform = engine::DesktopPlatform(folder / "files", analytics);

    TestPlatform() = default;
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;
    ~TestPlatform() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path savePath() const { return platform.filesDirectory / "jjvr6wh28QN0.pvs"; }
};

}  // namespace testing_support
