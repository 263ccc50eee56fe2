#include "game/shared/language.h"

#include "engine/core/scene.h"
#include "engine/i18n/mo_file.h"
#include "engine/platform/file_bytes.h"
#include "game/shared/message_text.h"
#include "game/shared/shown_text.h"

namespace game {

Language::Choice Language::Use(std::string_view code) {
    const LanguageLook* look = FindLanguage(code);
    if (look == nullptr) return {false, "no language \"" + std::string(code) + "\""};
    std::optional<engine::Catalogue> catalogue;
    if (look != &kLanguages[0]) {
        const std::filesystem::path file = folder / (std::string(code) + ".mo");
        const engine::FileBytes read = engine::ReadFileBytes(file, engine::kMaxMoBytes);
        if (!read.bytes) return {false, read.error};
        engine::MoResult mo = engine::ReadMoFile(*read.bytes);
        if (!mo.catalogue) return {false, file.string() + ": " + mo.error};
        catalogue = std::move(mo.catalogue);
    }
    look_ = look;
    code_ = look->code;
    catalogue_ = std::move(catalogue);
    RedrawTexts(scene_);
    return {true, {}};
}

std::string Language::Render(const Message& message) const {
    return RenderMessage(message, catalogue_ ? &*catalogue_ : nullptr, *look_);
}

std::string ChooseLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& code : wanted) {
        if (const LanguageLook* look = FindLanguage(code); look != nullptr && look->offered) return look->code;
    }
    return kLanguages[0].code;
}

}  // namespace game
