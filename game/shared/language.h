#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/system.h"
#include "engine/i18n/catalogue.h"
#include "game/shared/languages.h"
#include "game/shared/phrase.h"

namespace engine {
class Scene;
}

namespace game {

// The language the scene's texts are shown in, and its catalogue: English, the game's own words, until another is
// chosen. Every label set through SetText is drawn again in the new language at once.
class Language final : public engine::System {
public:
    explicit Language(engine::Scene& scene) : scene_(scene) {}

    // Where the catalogues lie, one CODE.mo per language.
    std::filesystem::path folder;

    const LanguageLook& look() const { return *look_; }
    const std::string& code() const { return code_; }

    // Shows every text in the language of `code` from now on. An unknown code, or a catalogue that cannot be read,
    // leaves the language as it was and says why.
    struct Choice {
        bool chosen = false;
        std::string problem;
    };
    Choice Use(std::string_view code);

    std::string Render(const Message& message) const;

private:
    engine::Scene& scene_;
    const LanguageLook* look_ = &kLanguages[0];
    std::string code_ = kLanguages[0].code;
    std::optional<engine::Catalogue> catalogue_;  // none for English
};

// The first of `wanted` (language codes, most wanted first) that the game speaks and offers; English otherwise.
std::string ChooseLanguage(const std::vector<std::string>& wanted);

// The catalogue of `look` in `folder` (CODE.mo), none for English, or why it cannot be read.
struct LoadedCatalogue {
    std::optional<engine::Catalogue> catalogue;
    std::string problem;  // empty when loaded, or for English
};
LoadedCatalogue LoadCatalogue(const std::filesystem::path& folder, const LanguageLook& look);

// `message` in the first of `wanted` the game speaks, for what is shown before the game starts.
std::string RenderBeforeStart(const Message& message, const std::filesystem::path& folder,
                              const std::vector<std::string>& wanted);

}  // namespace game
