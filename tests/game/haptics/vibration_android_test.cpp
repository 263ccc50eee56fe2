/*
 * Checks VibrationAndroid by the exact calls it sends over a bridge that records them and gives
 * prepared answers. Init fetches the activity, the vibrator and the application context, and from
 * API level 26 the effect class as well; later calls use the handles found there. Tests of a
 * single action therefore run Init first and clear the recording, so that only the action's own
 * calls are compared, in order and with their arguments. The Phone's flags and system string
 * decide which of these paths is taken.
 */
#include "game/haptics/vibration_android.h"

#include <gtest/gtest.h>

#include "engine/platform/analytics.h"

namespace game {
namespace {

using engine::AndroidCall;
using engine::AndroidCallKind;
using engine::AndroidObject;
using engine::AndroidValue;

// Arbitrary handles, all different so that a recorded call shows which object it was made on.
// Calls without a receiver, such as FindClass, are recorded with 0.
constexpr std::uint64_t kHost = 1, kEffectClass = 2, kContextClass = 3;
constexpr std::uint64_t kActivity = 10, kVibrator = 11, kContext = 12, kEffect = 20;

// A phone whose bridge answers every lookup the vibrator needs.
struct Phone {
    engine::RecordingAndroidBridge bridge;
    engine::NullAnalytics analytics;
    engine::Platform platform;

    // The platform is built from the bridge and the analytics, so both must stay declared before
    // it.
    explicit Phone(const std::string& os, bool mobile = true, bool android = true)
        : platform{mobile, android, os, {}, bridge, analytics} {
        bridge.classes = {{VibrationAndroid::kHostPlayerClass, {kHost}},
                          {"android.os.VibrationEffect", {kEffectClass}},
                          {"android.content.Context", {kContextClass}}};
        bridge.staticFields = {{VibrationAndroid::kCurrentActivityField, AndroidObject{kActivity}},
                               {"VIBRATOR_SERVICE", std::string("vibrator")}};
        // Answers are looked up by method name alone, so getSystemService gives the same vibrator
        // whether the activity or the application context is asked.
        bridge.results = {{"getSystemService", AndroidObject{kVibrator}},
                          {"getApplicationContext", AndroidObject{kContext}},
                          {"createOneShot", AndroidObject{kEffect}},
                          {"createWaveform", AndroidObject{kEffect}},
                          {"hasVibrator", true}};
    }
};

constexpr const char* kApi33 = "Android OS 13 / API-33 (TQ3A.230805.001/10316531)";
constexpr const char* kApi25 = "Android OS 7.1.2 / API-25 (N2G48C/4104010)";

// The calls one Init is expected to make, in order; effects adds the class lookup made from API
// level 26.
std::vector<AndroidCall> InitCalls(bool effects) {
    std::vector<AndroidCall> calls = {
        {AndroidCallKind::FindClass, 0, VibrationAndroid::kHostPlayerClass, {}},
        {AndroidCallKind::GetStaticField, kHost, VibrationAndroid::kCurrentActivityField, {}},
        {AndroidCallKind::Call, kActivity, "getSystemService", {std::string("vibrator")}},
        {AndroidCallKind::Call, kActivity, "getApplicationContext", {}},
    };
    if (effects) calls.push_back({AndroidCallKind::FindClass, 0, "android.os.VibrationEffect", {}});
    return calls;
}

TEST(VibrationAndroid, InitLooksUpTheServiceOnceAndTheEffectClassFromApi26) {
    for (const bool newer : {true, false}) {
        Phone phone(newer ? kApi33 : kApi25);
        VibrationAndroid vibration(&phone.platform);
        vibration.Init();
        // The second call must add nothing to the recording.
        vibration.Init();
        EXPECT_EQ(phone.bridge.calls, InitCalls(newer)) << (newer ? kApi33 : kApi25);
        EXPECT_TRUE(vibration.initialized());
    }
}

TEST(VibrationAndroid, OneShotsAndWaveformsFromApi26PlainVibrateBelow) {
    // Android reads a pattern as waits and pulses in turn, in milliseconds: no wait, 50 on, 50
    // off, 50 on. The -1 sent with it means no repeat, while the -1 given to createOneShot asks
    // for the default strength.
    const std::vector<std::int64_t> nope = {0, 50, 50, 50};
    struct Case {
        const char* os;
        std::vector<AndroidCall> pulse, pattern;
    } cases[] = {
        {kApi33,
         {{AndroidCallKind::CallStatic, kEffectClass, "createOneShot", {std::int64_t{50}, std::int32_t{-1}}},
          {AndroidCallKind::Call, kVibrator, "vibrate", {AndroidObject{kEffect}}}},
         {{AndroidCallKind::CallStatic, kEffectClass, "createWaveform", {nope, std::int32_t{-1}}},
          {AndroidCallKind::Call, kVibrator, "vibrate", {AndroidObject{kEffect}}}}},
        {kApi25,
         {{AndroidCallKind::Call, kVibrator, "vibrate", {std::int64_t{50}}}},
         {{AndroidCallKind::Call, kVibrator, "vibrate", {nope, std::int32_t{-1}}}}},
    };
    for (const Case& c : cases) {
        Phone phone(c.os);
        VibrationAndroid vibration(&phone.platform);
        vibration.Init();
        // Drops the lookups made by Init, so the comparison sees only the pulse.
        phone.bridge.calls.clear();
        vibration.VibratePop();
        EXPECT_EQ(phone.bridge.calls, c.pulse) << c.os;
        phone.bridge.calls.clear();
        vibration.VibrateNope();
        EXPECT_EQ(phone.bridge.calls, c.pattern) << c.os;
    }
}

TEST(VibrationAndroid, PeekCancelAndHasVibrator) {
    Phone phone(kApi25);
    VibrationAndroid vibration(&phone.platform);
    vibration.Init();
    phone.bridge.calls.clear();
    vibration.VibratePeek();
    vibration.Cancel();
    EXPECT_TRUE(vibration.HasVibrator());
    // HasVibrator does not reuse the vibrator found by Init: it reads the service name from the
    // Context class and asks the application context for the service again.
    const std::vector<AndroidCall> expected = {
        {AndroidCallKind::Call, kVibrator, "vibrate", {std::int64_t{100}}},
        {AndroidCallKind::Call, kVibrator, "cancel", {}},
        {AndroidCallKind::FindClass, 0, "android.content.Context", {}},
        {AndroidCallKind::GetStaticField, kContextClass, "VIBRATOR_SERVICE", {}},
        {AndroidCallKind::Call, kContext, "getSystemService", {std::string("vibrator")}},
        {AndroidCallKind::Call, kVibrator, "hasVibrator", {}},
    };
    EXPECT_EQ(phone.bridge.calls, expected);
}

TEST(VibrationAndroid, OffMobileNothingCrossesTheBridge) {
    Phone desktop(kApi33, false, false);
    VibrationAndroid vibration(&desktop.platform);
    vibration.Init();
    // The explicit 64-bit type selects the overload that takes a duration.
    vibration.Vibrate(std::int64_t{30});
    vibration.VibrateNope();
    vibration.Vibrate();
    vibration.Cancel();
    EXPECT_FALSE(vibration.HasVibrator());
    // Init still counts as done, although it looked nothing up.
    EXPECT_TRUE(vibration.initialized());
    EXPECT_TRUE(desktop.bridge.calls.empty());
    // The system string names API 33, but the level is reported as 0 off Android.
    EXPECT_EQ(vibration.AndroidVersion(), 0);
}

TEST(VibrationAndroid, MobileButNotAndroidSkipsTheEffectClass) {
    Phone other(kApi33, true, false);
    VibrationAndroid vibration(&other.platform);
    vibration.Init();
    EXPECT_EQ(vibration.AndroidVersion(), 0);
    // The service lookups depend on being mobile and still run; a level of 0 lies below 26, which
    // leaves out the effect class.
    EXPECT_EQ(other.bridge.calls, InitCalls(false));
}

TEST(VibrationAndroid, ApiLevelIsTheTwoDigitsAfterApi) {
    // Both characters after "API-" must be digits: "API-26" gives 26, while the single digit of
    // "API-9" and the letter in "API-x1" give 0, as does a string without the marker.
    const std::pair<const char*, int> cases[] = {
        {kApi33, 33}, {kApi25, 25}, {"API-26", 26}, {"no level here", 0}, {"API-9", 0}, {"API-x1", 0}, {"", 0},
    };
    for (const auto& [os, level] : cases) EXPECT_EQ(ApiLevelIn(os), level) << os;
}

}  // namespace
}  // namespace game
