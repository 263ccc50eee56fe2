/*
 * Exercises two implementations of AndroidBridge through the base interface, as calling code would
 * use them. The recording one is given its answers beforehand, then logs the calls it receives so
 * that they can be compared as one list. The desktop one has nothing behind it and answers with
 * empty values.
 */
#include "engine/platform/android_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(RecordingAndroidBridge, RecordsEveryCallInOrderAndAnswersWhatWasSet) {
    RecordingAndroidBridge recording;
    recording.classes["android.os.VibrationEffect"] = AndroidClass{3};
    // Answers are looked up by the method's name alone, with no mention of the object: the one set
    // here is returned for a call on object 5.
    recording.results["getSystemService"] = AndroidObject{7};
    recording.results["hasVibrator"] = true;
    recording.staticFields["VIBRATOR_SERVICE"] = std::string("vibrator");
    AndroidBridge& bridge = recording;

    const AndroidClass effectClass = bridge.FindClass("android.os.VibrationEffect");
    EXPECT_EQ(effectClass, AndroidClass{3});
    // A class that was not set up gives a handle that tests false, and the lookup is still logged.
    EXPECT_FALSE(bridge.FindClass("android.content.Context"));
    EXPECT_EQ(bridge.GetStaticField(effectClass, "VIBRATOR_SERVICE"), AndroidValue(std::string("vibrator")));
    const AndroidValue vibrator = bridge.Call(AndroidObject{5}, "getSystemService", {std::string("vibrator")});
    EXPECT_EQ(vibrator, AndroidValue(AndroidObject{7}));
    EXPECT_EQ(bridge.Call(AndroidObject{7}, "hasVibrator", {}), AndroidValue(true));
    const std::vector<std::int64_t> pattern = {0, 50, 50, 50};
    // With no answer set, the call gives an empty value instead of failing, and its arguments are
    // kept.
    EXPECT_EQ(bridge.CallStatic(effectClass, "createWaveform", {pattern, std::int32_t{-1}}), AndroidValue{});
    EXPECT_EQ(bridge.GetStaticField(effectClass, "DEFAULT_AMPLITUDE"), AndroidValue{});

    // The number in each entry is the handle the call was made on: 0 for a class lookup, 3 for the
    // class, 5 and 7 for the objects. The -1 is spelled as int32_t because a value's type counts
    // in the comparison as well.
    const std::vector<AndroidCall> expected = {
        {AndroidCallKind::FindClass, 0, "android.os.VibrationEffect", {}},
        {AndroidCallKind::FindClass, 0, "android.content.Context", {}},
        {AndroidCallKind::GetStaticField, 3, "VIBRATOR_SERVICE", {}},
        {AndroidCallKind::Call, 5, "getSystemService", {std::string("vibrator")}},
        {AndroidCallKind::Call, 7, "hasVibrator", {}},
        {AndroidCallKind::CallStatic, 3, "createWaveform", {pattern, std::int32_t{-1}}},
        {AndroidCallKind::GetStaticField, 3, "DEFAULT_AMPLITUDE", {}},
    };
    EXPECT_EQ(recording.calls, expected);
}

TEST(DesktopAndroidBridge, FindsNoClassAndAnswersNothing) {
    DesktopAndroidBridge desktop;
    AndroidBridge& bridge = desktop;
    EXPECT_FALSE(bridge.FindClass("org.example.app.HostActivity"));
    EXPECT_FALSE(bridge.FindClass("android.os.VibrationEffect"));
    // Handle 1 is made up, since FindClass never gave one out. Calls on it must still return an
    // empty value, so callers need no separate path on the desktop.
    EXPECT_EQ(bridge.CallStatic(AndroidClass{1}, "createOneShot", {std::int64_t{30}, std::int32_t{-1}}),
              AndroidValue{});
    EXPECT_EQ(bridge.Call(AndroidObject{1}, "getSystemService", {std::string("vibrator")}), AndroidValue{});
    EXPECT_EQ(bridge.GetStaticField(AndroidClass{1}, "currentActivity"), AndroidValue{});
}

}  // namespace
}  // namespace engine
