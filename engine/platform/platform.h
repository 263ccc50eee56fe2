#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/analytics.h"
#include "engine/platform/android_bridge.h"

namespace engine {

// What the device gives the game. The bridge and the sink are owned by whoever built the platform and
// outlive it.
struct Platform {
    bool isMobile = false;
    bool isAndroid = false;
    std::string osDescription;
    std::filesystem::path filesDirectory;
    AndroidBridge& android;
    AnalyticsSink& analytics;
};

// This machine: not mobile, its own description, a bridge that finds nothing.
Platform DesktopPlatform(std::filesystem::path filesDirectory, AnalyticsSink& analytics);

}  // namespace engine
