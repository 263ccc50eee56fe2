#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/analytics.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/device_services.h"

namespace engine {

class AudioOut;

// What the device gives the game. The bridge and the sink are owned by whoever built the platform and
// outlive it.
struct Platform {
    bool isMobile = false;
    bool isAndroid = false;
    std::string osDescription;
    std::filesystem::path filesDirectory;
    AndroidBridge& android;
    AnalyticsSink& analytics;
    AudioOut* audio = nullptr;  // no sound without one: headless and screenshot runs open no device
    // A browser's: the desktop has none of these, its files last on disk and its player has the folder.
    Vibrator* vibrator = nullptr;
    FilesStore* filesStore = nullptr;
    FileTransfer* fileTransfer = nullptr;
    // The system asks for less motion (a browser's prefers-reduced-motion): the game's default until the player
    // chooses.
    bool reducedMotion = false;
};

// This machine: not mobile, its own description, a bridge that finds nothing.
Platform DesktopPlatform(std::filesystem::path filesDirectory, AnalyticsSink& analytics);

}  // namespace engine
