#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace game {

// Beside the save file, not in it: the save file's layout is fixed, and these settings are the device's.
inline constexpr const char* kDesktopSettingsFile = "settings.json";

// The switches the save file has no field for: the light on the stone under a resting mouse and the group a click
// would turn, a shape on each face for a player who cannot tell the colours apart, and less motion.
enum class DeviceSetting { PointerPreview, Symbols, LessMotion };
inline constexpr std::size_t kDeviceSettingCount = 3;

// What the settings file holds: each switch the player has set, none for one never set, which follows its default.
using DeviceChoices = std::array<std::optional<bool>, kDeviceSettingCount>;

// The device's settings and the language the player chose, read at creation and written as each changes; kept in
// memory alone when the game has no files directory, and the file's own values only where they are of the right
// kind. Less motion starts as the system asks until the player sets it.
class DesktopSettings : public engine::SingleInstance<DesktopSettings> {
public:
    // A switch changed, after the file was written.
    engine::Event<DeviceSetting> changed;

    void Awake() override;

    bool On(DeviceSetting setting) const;
    bool pointerPreviewOn() const { return On(DeviceSetting::PointerPreview); }
    // A file that cannot be written leaves the setting as switched for this run.
    void Toggle(DeviceSetting setting);

    // The language the player chose (a code), or empty to follow the system's.
    const std::string& language() const { return language_; }
    void ChooseLanguage(std::string code);

    // What a file's text holds: no choice for anything missing, unreadable or of the wrong kind, and no language
    // for anything but a short string.
    struct FileText {
        DeviceChoices choices{};
        std::string language;
    };
    static FileText Read(std::string_view json);

private:
    std::filesystem::path path_;
    void Write() const;

    DeviceChoices choices_{};
    bool reducedMotion_ = false;
    std::string language_;
};

// Whether the player plays with less motion; off where no settings stand (a scene without them).
bool LessMotion();
// Whether the stones carry their symbols; off where no settings stand.
bool SymbolsOn();

}  // namespace game
