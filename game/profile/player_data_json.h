#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/profile/player_data.h"

namespace game {

// The 36 fields in member order: integers and booleans as themselves, a date-time as {"ticks": N, "kind": K},
// an array as a JSON array, a null array as null.
nlohmann::ordered_json PlayerDataToJson(const PlayerData& data);

// The same object as text, one field per line, arrays and date-times on their field's line, ending in a newline.
std::string PlayerDataJsonText(const PlayerData& data);

// Every field must be present, of its type and in range, and nothing else may be: a misspelt field is an error,
// not a default.
PlayerDataResult PlayerDataFromJson(const nlohmann::json& json);

}  // namespace game
