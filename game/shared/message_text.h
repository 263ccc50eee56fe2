#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/i18n/catalogue.h"
#include "game/shared/languages.h"
#include "game/shared/phrase.h"

namespace game {

// 1990 as `look` writes it: "1,990", "1 990", "1.990".
std::string FormatNumber(std::int64_t number, const LanguageLook& look);

// `text` with each name in braces that `values` holds replaced by its value, numbers written as `look` writes them.
// Any other name in braces stays as it is, for a test to find.
std::string FillValues(std::string_view text, const std::vector<std::pair<std::string, Message::Value>>& values,
                       const LanguageLook& look);

// The message in the words of `catalogue` (null: English), its values filled in; a text the catalogue lacks is
// shown in English.
std::string RenderMessage(const Message& message, const engine::Catalogue* catalogue, const LanguageLook& look);

// In English, as the game's own words stand.
std::string English(const Message& message);

}  // namespace game
