/*
 * Drives the Android vibrator by calling Java classes and methods by name through the engine's
 * bridge. Init looks up the activity, the vibrator service and the application context once, and
 * the later calls reuse them, so it must run before a timed or patterned vibration, Cancel or
 * HasVibrator. From API 26 on, pulses are wrapped in a VibrationEffect; older systems get the
 * plain vibrate call.
 */
#include "game/haptics/vibration_android.h"

#include <charconv>
#include <string>

namespace game {
namespace {

// Android's own default strength for a one-shot effect.
constexpr std::int32_t kDefaultAmplitude = -1;
// VibrationEffect exists from this API level on.
constexpr int kFirstEffectApi = 26;

// A value holding something other than an object gives an empty object, not an exception from the
// variant.
engine::AndroidObject ObjectOf(const engine::AndroidValue& value) {
    const auto* object = std::get_if<engine::AndroidObject>(&value);
    return object ? *object : engine::AndroidObject{};
}

}  // namespace

int ApiLevelIn(const std::string& osDescription) {
    const std::size_t at = osDescription.find("API-");
    // Two characters must follow the four of "API-", or the read below would pass the end of the
    // string.
    if (at == std::string::npos || at + 6 > osDescription.size()) return 0;
    const char* first = osDescription.data() + at + 4;
    int level = 0;
    const auto [end, error] = std::from_chars(first, first + 2, level);
    // Both characters must be digits: "API-33" gives 33, while "API-9 " stops after one digit and
    // gives 0.
    return error == std::errc{} && end == first + 2 ? level : 0;
}

// Returns 0 off Android or for an unreadable description, which sends callers down the path for
// older systems.
int VibrationAndroid::AndroidVersion() const {
    if (platform_ == nullptr || !platform_->isAndroid) return 0;
    return ApiLevelIn(platform_->osDescription);
}

void VibrationAndroid::Init() {
    if (initialized_) return;
    if (OnMobile()) {
        engine::AndroidBridge& bridge = Bridge();
        const engine::AndroidClass host = bridge.FindClass(kHostPlayerClass);
        currentActivity_ = ObjectOf(bridge.GetStaticField(host, kCurrentActivityField));
        vibrator_ = ObjectOf(bridge.Call(currentActivity_, "getSystemService", {std::string("vibrator")}));
        context_ = ObjectOf(bridge.Call(currentActivity_, "getApplicationContext", {}));
        // Looked up only where the class exists; Vibrate tests the same level before using it.
        if (AndroidVersion() >= kFirstEffectApi) vibrationEffect_ = bridge.FindClass("android.os.VibrationEffect");
    }
    // Set off mobile too, so a repeated Init does nothing there either.
    initialized_ = true;
}

void VibrationAndroid::Vibrate(std::int64_t milliseconds) {
    if (!OnMobile()) return;
    engine::AndroidBridge& bridge = Bridge();
    if (AndroidVersion() >= kFirstEffectApi) {
        // createOneShot takes a long duration and an int amplitude, which the two integer widths
        // here match.
        const engine::AndroidValue effect =
            bridge.CallStatic(vibrationEffect_, "createOneShot", {milliseconds, kDefaultAmplitude});
        bridge.Call(vibrator_, "vibrate", {effect});
    } else {
        bridge.Call(vibrator_, "vibrate", {milliseconds});
    }
}

void VibrationAndroid::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
    if (!OnMobile()) return;
    engine::AndroidBridge& bridge = Bridge();
    if (AndroidVersion() >= kFirstEffectApi) {
        // The pattern alternates waiting and vibrating times in milliseconds, starting with a
        // wait; repeat is the index to loop from, or -1 to play once.
        const engine::AndroidValue effect = bridge.CallStatic(vibrationEffect_, "createWaveform", {pattern, repeat});
        bridge.Call(vibrator_, "vibrate", {effect});
    } else {
        bridge.Call(vibrator_, "vibrate", {pattern, repeat});
    }
}

void VibrationAndroid::VibratePop() { Vibrate(std::int64_t{50}); }

void VibrationAndroid::VibratePeek() { Vibrate(std::int64_t{100}); }

// Starts at once, buzzes for 50 ms, rests for 50 and buzzes for 50 again, without repeating.
void VibrationAndroid::VibrateNope() { Vibrate(std::vector<std::int64_t>{0, 50, 50, 50}, -1); }

void VibrationAndroid::Cancel() {
    if (!OnMobile()) return;
    Bridge().Call(vibrator_, "cancel", {});
}

// Asks the service through the application context, so before Init there is no context to ask.
bool VibrationAndroid::HasVibrator() {
    if (!OnMobile()) return false;
    engine::AndroidBridge& bridge = Bridge();
    const engine::AndroidClass contextClass = bridge.FindClass("android.content.Context");
    const engine::AndroidValue name = bridge.GetStaticField(contextClass, "VIBRATOR_SERVICE");
    const engine::AndroidObject service = ObjectOf(bridge.Call(context_, "getSystemService", {name}));
    const engine::AndroidValue answer = bridge.Call(service, "hasVibrator", {});
    const bool* has = std::get_if<bool>(&answer);
    // An answer that is not a bool counts as no vibrator.
    return has != nullptr && *has;
}

// The engine's host decides the length of its plain buzz.
void VibrationAndroid::Vibrate() {
    if (!OnMobile()) return;
    engine::AndroidBridge& bridge = Bridge();
    // Finds the host class itself, so this overload does not depend on Init.
    bridge.CallStatic(bridge.FindClass(kHostPlayerClass), kHostVibrateMethod, {});
}

}  // namespace game
