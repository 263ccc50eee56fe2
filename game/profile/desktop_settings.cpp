#include "game/profile/desktop_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/platform/file_bytes.h"
#include "engine/platform/platform_services.h"
#include "game/profile/save_file.h"

namespace game {
namespace {

constexpr const char* kPointerPreviewKey = "pointerPreview";
// A settings file is a line; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 4096;

}  // namespace

void DesktopSettings::Awake() {
    if (!RegisterInstance()) return;
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    if (platform == nullptr || platform->filesDirectory.empty()) return;
    path_ = platform->filesDirectory / kDesktopSettingsFile;
    // One game runs per save folder, so a temporary here was left by a game killed as it wrote.
    RemoveStaleTemporaries(path_);
    const engine::FileBytes file = engine::ReadFileBytes(path_, kMaxFileBytes);
    if (file.bytes) {
        pointerPreviewOn_ = PointerPreviewIn({reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()});
    }
}

bool DesktopSettings::PointerPreviewIn(std::string_view json) {
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object() || !settings.contains(kPointerPreviewKey)) return true;
    const nlohmann::json& value = settings[kPointerPreviewKey];
    return value.is_boolean() ? value.get<bool>() : true;
}

void DesktopSettings::TogglePointerPreview() {
    pointerPreviewOn_ = !pointerPreviewOn_;
    if (path_.empty()) return;
    const std::string text = nlohmann::json{{kPointerPreviewKey, pointerPreviewOn_}}.dump() + "\n";
    WriteFileAtomically(path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace game
