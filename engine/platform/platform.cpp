/*
 * Assembles the desktop platform, reading the system description anew on each call; the result
 * refers to the shared bridge and the caller's sink, and audio stays null.
 */
#include "engine/platform/platform.h"

#include "engine/platform/os_description.h"

#include <utility>

namespace engine {

Platform DesktopPlatform(std::filesystem::path filesDirectory, AnalyticsSink& analytics) {
    // Stateless, so one serves every platform built here.
    static DesktopAndroidBridge desktopBridge;
    return Platform{
        .isMobile = false,
        .isAndroid = false,
        .osDescription = OperatingSystemDescription(),
        .filesDirectory = std::move(filesDirectory),
        .android = desktopBridge,
        .analytics = analytics,
    };
}

}  // namespace engine
