/*
 * Opens and closes the language panel and applies the choice made in it. Refresh draws the row and
 * the marks from the language system, so it runs both on opening and after a choice.
 */
#include "game/menus/language_chooser.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/profile/desktop_settings.h"
#include "game/shared/language.h"
#include "game/shared/shown_text.h"

namespace game {

void LanguageChooser::Open() {
    Refresh();
    LocalHapticManager::instance->ButtonPressed();
    panelGO->SetActive(true);
}

void LanguageChooser::Choose(const std::string& code) {
    // Only a language the system accepted is stored in the settings. After a refusal the panel
    // still closes, and Refresh marks whichever language is in use.
    if (scene().GetSystem<Language>().Use(code).chosen) DesktopSettings::instance->ChooseLanguage(code);
    LocalHapticManager::instance->ButtonPressed();
    Refresh();
    panelGO->SetActive(false);
}

void LanguageChooser::Close() {
    LocalHapticManager::instance->PanelClosed();
    panelGO->SetActive(false);
}

void LanguageChooser::Refresh() {
    const Language& language = scene().GetSystem<Language>();
    SetText(*rowValueTxt, Message::Verbatim(language.look().ownName));
    for (const Choice& choice : choices) {
        const bool chosen = choice.code == language.code();
        choice.plate->color = chosen ? chosenColor : otherColor;
        choice.label->color = chosen ? chosenTextColor : otherTextColor;
    }
}

}  // namespace game
