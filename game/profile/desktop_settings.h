#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/single_instance.h"
#include "engine/platform/device_services.h"

namespace game {

// Beside the save file, not in it: the save file's layout is fixed, and these settings are the desktop's.
inline constexpr const char* kDesktopSettingsFile = "settings.json";

// The settings a player changes that the save file has no field for: whether the stone under a resting mouse and
// the group a click would turn light up, and the language chosen. Read at creation, written as each changes; kept in memory alone when the
// game has no files directory, and the file's own values only where they are of the right kind.
class DesktopSettings : public engine::SingleInstance<DesktopSettings> {
public:
    void Awake() override;

    bool pointerPreviewOn() const { return pointerPreviewOn_; }
    // A file that cannot be written leaves the setting as switched for this run.
    void TogglePointerPreview();

    // The language the player chose (a code), or empty to follow the system's.
    const std::string& language() const { return language_; }
    void ChooseLanguage(std::string code);

    // The setting a file's text holds; the default for anything missing, unreadable or of the wrong kind.
    static bool PointerPreviewIn(std::string_view json);
    static std::string LanguageIn(std::string_view json);

private:
    void Write() const;

    std::filesystem::path path_;
    engine::FilesStore* store_ = nullptr;  // where the files directory is copied to after a write (a browser's)
    bool pointerPreviewOn_ = true;
    std::string language_;
};

}  // namespace game
