/*
 * Checks that the desktop platform reports itself as neither mobile nor Android, keeps the files
 * folder it is given, finds no Android class and passes events on to the analytics object supplied
 * by the caller.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DesktopPlatform, IsNotMobileAndReachesNoAndroidClass) {
    RecordingAnalytics analytics;
    const Platform platform = DesktopPlatform("/tmp/turnstone-files", analytics);
    EXPECT_FALSE(platform.isMobile);
    EXPECT_FALSE(platform.isAndroid);
    EXPECT_FALSE(platform.osDescription.empty());
    EXPECT_EQ(platform.filesDirectory, "/tmp/turnstone-files");
    EXPECT_FALSE(platform.android.FindClass("org.example.app.HostActivity"));
    platform.analytics.Send({"game_started", {}});
    EXPECT_EQ(analytics.events.size(), 1u);
}

}  // namespace
}  // namespace engine
