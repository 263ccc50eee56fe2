#include "game/profile/desktop_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/platform/file_bytes.h"
#include "engine/platform/platform_services.h"
#include "game/profile/save_file.h"

namespace game {
namespace {

constexpr const char* kPointerPreviewKey = "pointerPreview";
constexpr const char* kLanguageKey = "language";
// A language code is a few letters; anything longer is not one.
constexpr std::size_t kMaxLanguageCode = 8;
// A settings file is a line; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 4096;

}  // namespace

void DesktopSettings::Awake() {
    if (!RegisterInstance()) return;
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    if (platform == nullptr || platform->filesDirectory.empty()) return;
    path_ = platform->filesDirectory / kDesktopSettingsFile;
    store_ = platform->filesStore;
    // One game runs per save folder, so a temporary here was left by a game killed as it wrote.
    RemoveStaleTemporaries(path_);
    const engine::FileBytes file = engine::ReadFileBytes(path_, kMaxFileBytes);
    if (file.bytes) {
        const std::string_view text{reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()};
        pointerPreviewOn_ = PointerPreviewIn(text);
        language_ = LanguageIn(text);
    }
}

bool DesktopSettings::PointerPreviewIn(std::string_view json) {
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object() || !settings.contains(kPointerPreviewKey)) return true;
    const nlohmann::json& value = settings[kPointerPreviewKey];
    return value.is_boolean() ? value.get<bool>() : true;
}

std::string DesktopSettings::LanguageIn(std::string_view json) {
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object() || !settings.contains(kLanguageKey)) return {};
    const nlohmann::json& value = settings[kLanguageKey];
    if (!value.is_string() || value.get<std::string>().size() > kMaxLanguageCode) return {};
    return value.get<std::string>();
}

void DesktopSettings::TogglePointerPreview() {
    pointerPreviewOn_ = !pointerPreviewOn_;
    Write();
}

void DesktopSettings::ChooseLanguage(std::string code) {
    language_ = std::move(code);
    Write();
}

void DesktopSettings::Write() const {
    if (path_.empty()) return;
    nlohmann::json settings{{kPointerPreviewKey, pointerPreviewOn_}};
    if (!language_.empty()) settings[kLanguageKey] = language_;
    const std::string text = settings.dump() + "\n";
    WriteFileAtomically(path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (store_ != nullptr) store_->Persist();
}

}  // namespace game
