#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/phrase.h"

namespace game {

// The home settings' language row and the panel it opens: one button per language the game offers, each in its
// own words, the one in use marked. A choice shows every text in that language at once and is kept beside the save
// file; the settings stay open under the panel.
class LanguageChooser : public engine::SingleInstance<LanguageChooser> {
public:
    struct Choice {
        std::string code;
        engine::Image* plate = nullptr;
        engine::Text* label = nullptr;
    };
    engine::Node* panelGO = nullptr;
    engine::Text* rowValueTxt = nullptr;  // the row's name of the language in use
    std::vector<Choice> choices;
    // The language in use on the primary button's colours, the others on the secondary one's.
    engine::Color chosenColor;
    engine::Color chosenTextColor;
    engine::Color otherColor;
    engine::Color otherTextColor;

    void Awake() override { RegisterInstance(); }

    void Open();
    void Choose(const std::string& code);
    void Close();
    // The row and the marks, from the language in use.
    void Refresh();
};

}  // namespace game
