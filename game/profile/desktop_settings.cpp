#include "game/profile/desktop_settings.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/platform/file_bytes.h"
#include "engine/platform/platform_services.h"
#include "game/profile/save_file.h"

namespace game {
namespace {

// The file's keys, by DeviceSetting.
constexpr std::array<const char*, kDeviceSettingCount> kKeys = {"pointerPreview", "symbols", "lessMotion"};
// The preview helps wherever a mouse points; the other two change how the game looks, so the player asks for them.
constexpr std::array<bool, kDeviceSettingCount> kDefaults = {true, false, false};
// A settings file is a line; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 4096;
constexpr const char* kLanguageKey = "language";
// A language code is a few letters; anything longer is not one.
constexpr std::size_t kMaxLanguageCode = 8;

std::size_t IndexOf(DeviceSetting setting) { return static_cast<std::size_t>(setting); }

}  // namespace

void DesktopSettings::Awake() {
    if (!RegisterInstance()) return;
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    if (platform == nullptr) return;
    reducedMotion_ = platform->reducedMotion;
    if (platform->filesDirectory.empty()) return;
    path_ = platform->filesDirectory / kDesktopSettingsFile;
    // One game runs per save folder, so a temporary here was left by a game killed as it wrote.
    RemoveStaleTemporaries(path_);
    const engine::FileBytes file = engine::ReadFileBytes(path_, kMaxFileBytes);
    if (!file.bytes) return;
    const std::string_view text{reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()};
    FileText held = Read(text);
    choices_ = held.choices;
    language_ = std::move(held.language);
}

bool DesktopSettings::On(DeviceSetting setting) const {
    const std::size_t i = IndexOf(setting);
    const bool fallback = setting == DeviceSetting::LessMotion ? reducedMotion_ : kDefaults[i];
    return choices_[i].value_or(fallback);
}

DesktopSettings::FileText DesktopSettings::Read(std::string_view json) {
    FileText held;
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object()) return held;
    for (std::size_t i = 0; i < kDeviceSettingCount; ++i) {
        const auto value = settings.find(kKeys[i]);
        if (value != settings.end() && value->is_boolean()) held.choices[i] = value->get<bool>();
    }
    const auto language = settings.find(kLanguageKey);
    if (language != settings.end() && language->is_string() &&
        language->get_ref<const std::string&>().size() <= kMaxLanguageCode) {
        held.language = language->get<std::string>();
    }
    return held;
}

void DesktopSettings::Toggle(DeviceSetting setting) {
    choices_[IndexOf(setting)] = !On(setting);
    Write();
    changed.Raise(setting);
}

void DesktopSettings::ChooseLanguage(std::string code) {
    language_ = std::move(code);
    Write();
}

// Only what the player has set is written, so a switch never touched keeps following its default.
void DesktopSettings::Write() const {
    if (path_.empty()) return;
    nlohmann::json file = nlohmann::json::object();
    for (std::size_t i = 0; i < kDeviceSettingCount; ++i) {
        if (choices_[i]) file[kKeys[i]] = *choices_[i];
    }
    if (!language_.empty()) file[kLanguageKey] = language_;
    const std::string text = file.dump() + "\n";
    const bool written =
        WriteFileAtomically(path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}).empty();
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    // A browser keeps the folder in its own storage only once told to copy it there.
    if (written && platform->filesStore != nullptr) platform->filesStore->Persist();
}

bool LessMotion() { return DesktopSettings::instance != nullptr && DesktopSettings::instance->On(DeviceSetting::LessMotion); }

bool SymbolsOn() { return DesktopSettings::instance != nullptr && DesktopSettings::instance->On(DeviceSetting::Symbols); }

}  // namespace game
