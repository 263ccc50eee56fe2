/*
 * Picks the language, loads its catalogue and renders messages with both. Use changes the running
 * scene's language and redraws its labels, while RenderBeforeStart does the same lookup and load
 * for a single message with no Language object.
 */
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
    LoadedCatalogue loaded = LoadCatalogue(folder, *look);
    if (!loaded.problem.empty()) return {false, loaded.problem};
    // Nothing is assigned until the load has succeeded, so a failure leaves the old language
    // whole. The redraw comes last because Render reads these members.
    look_ = look;
    code_ = look->code;
    catalogue_ = std::move(loaded.catalogue);
    RedrawTexts(scene_);
    return {true, {}};
}

std::string Language::Render(const Message& message) const {
    return RenderMessage(message, catalogue_ ? &*catalogue_ : nullptr, *look_);
}

LoadedCatalogue LoadCatalogue(const std::filesystem::path& folder, const LanguageLook& look) {
    // Compared by address: `look` must be the table's own entry, as FindLanguage returns, not a
    // copy.
    if (&look == &kLanguages[0]) return {};
    const std::filesystem::path file = folder / (std::string(look.code) + ".mo");
    const engine::FileBytes read = engine::ReadFileBytes(file, engine::kMaxMoBytes);
    if (!read.bytes) return {std::nullopt, read.error};
    engine::MoResult mo = engine::ReadMoFile(*read.bytes);
    if (!mo.catalogue) return {std::nullopt, file.string() + ": " + mo.error};
    return {std::move(mo.catalogue), {}};
}

std::string RenderBeforeStart(const Message& message, const std::filesystem::path& folder,
                              const std::vector<std::string>& wanted) {
    const LanguageLook& look = *FindLanguage(ChooseLanguage(wanted));
    const LoadedCatalogue loaded = LoadCatalogue(folder, look);
    // English and a failed load both end here without a catalogue.
    return loaded.catalogue ? RenderMessage(message, &*loaded.catalogue, look) : English(message);
}

std::string ChooseLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& code : wanted) {
        // Codes must match exactly, so "fr-FR" does not find "fr".
        if (const LanguageLook* look = FindLanguage(code); look != nullptr && look->offered) return look->code;
    }
    return kLanguages[0].code;
}

}  // namespace game
