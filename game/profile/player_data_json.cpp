/*
 * Converts the profile record to and from JSON. Both directions walk the same field list with
 * ForEachPlayerDataField, and the member's type picks the overload: ToJson on the way out, Read on
 * the way in. Each reader hands back an error text, empty on success, whose prefix grows on the
 * way down, as in "field 'x' element 2: expected an integer". Reading takes two passes, first the
 * known fields, then a search for names that are not fields.
 */
#include "game/profile/player_data_json.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "game/profile/player_data_fields.h"

namespace game {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

ordered_json ToJson(std::int32_t value) { return value; }
ordered_json ToJson(bool value) { return value; }
ordered_json ToJson(const DateTime& value) {
    ordered_json time = ordered_json::object();
    time["ticks"] = value.ticks;
    time["kind"] = static_cast<int>(value.kind);
    return time;
}
template <class T>
ordered_json ToJson(const std::optional<std::vector<T>>& value) {
    if (!value) return nullptr;
    ordered_json array = ordered_json::array();
    // Naming T rather than auto turns a vector<bool> proxy into a plain bool before it reaches the
    // JSON array.
    for (const T element : *value) array.push_back(element);
    return array;
}

// A scalar, or an array or object of scalars, on one line with a space after each separator.
std::string InlineText(const ordered_json& value) {
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) text += (i == 0 ? "" : ", ") + value[i].dump();
        return text + "]";
    }
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            text += (first ? "" : ", ") + json(key).dump() + ": " + element.dump();
            first = false;
        }
        return text + "}";
    }
    return value.dump();
}

// Describes a refused value by its type and up to 40 bytes of its text, such as array [1,2].
// Invalid UTF-8 is replaced because dump would otherwise throw while the error is being built.
std::string Found(const json& value) {
    constexpr std::size_t kShown = 40;
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return std::string(value.type_name()) + " " + text;
}

// Whole numbers only: 1.0 and true are not integers here.
std::string ReadInteger(const json& value, const std::string& what, std::int64_t min, std::int64_t max,
                        std::int64_t& out) {
    if (!value.is_number_integer()) return what + ": expected an integer, found " + Found(value);
    // Unsigned values are compared as uint64, since one above the int64 maximum would turn
    // negative if read as int64. They skip the lower bound, which holds while min is zero or
    // below, as in the calls here.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                             : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    if (!inRange) {
        return what + ": " + value.dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max);
    }
    out = value.get<std::int64_t>();
    return {};
}

std::string Read(const json& value, const std::string& what, std::int32_t& out) {
    std::int64_t wide = 0;
    std::string error = ReadInteger(value, what, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max(), wide);
    // After an error wide is still 0, so out becomes 0; PlayerDataFromJson drops the record in
    // that case.
    out = static_cast<std::int32_t>(wide);
    return error;
}

std::string Read(const json& value, const std::string& what, bool& out) {
    if (!value.is_boolean()) return what + ": expected true or false, found " + Found(value);
    out = value.get<bool>();
    return {};
}

std::string Read(const json& value, const std::string& what, DateTime& out) {
    // A size of 2 with both names present rules out extra keys. The check must come before
    // value["ticks"], as operator[] on a const object needs the key to exist.
    if (!value.is_object() || value.size() != 2 || !value.contains("ticks") || !value.contains("kind")) {
        return what + ": expected {\"ticks\": N, \"kind\": K}, found " + Found(value);
    }
    std::int64_t ticks = 0;
    std::int64_t kind = 0;
    if (std::string error = ReadInteger(value["ticks"], what + " ticks", 0, kMaxDateTimeTicks, ticks);
        !error.empty()) {
        return error;
    }
    if (std::string error = ReadInteger(value["kind"], what + " kind", 0, 3, kind); !error.empty()) return error;
    out = DateTime{ticks, static_cast<std::uint8_t>(kind)};
    return {};
}

template <class T>
std::string Read(const json& value, const std::string& what, std::optional<std::vector<T>>& out) {
    if (value.is_null()) {
        out.reset();
        return {};
    }
    if (!value.is_array()) return what + ": expected an array or null, found " + Found(value);
    // Replaces the default array, so the length comes from the JSON and a shorter or longer one is
    // kept as it is.
    out.emplace(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};
        if (std::string error = Read(value[i], what + " element " + std::to_string(i), element); !error.empty()) {
            return error;
        }
        (*out)[i] = element;
    }
    return {};
}

}  // namespace

ordered_json PlayerDataToJson(const PlayerData& data) {
    ordered_json json = ordered_json::object();
    ForEachPlayerDataField([&](const auto& field) { json[std::string(field.name)] = ToJson(data.*field.member); });
    return json;
}

std::string PlayerDataJsonText(const PlayerData& data) {
    const ordered_json json = PlayerDataToJson(data);
    std::string text = "{\n";
    // Counts down so that the last field gets no comma, which JSON forbids there.
    std::size_t left = json.size();
    for (const auto& [key, value] : json.items()) {
        text += "  " + nlohmann::json(key).dump() + ": " + InlineText(value) + (--left == 0 ? "\n" : ",\n");
    }
    return text + "}\n";
}

PlayerDataResult PlayerDataFromJson(const json& json) {
    if (!json.is_object()) return {std::nullopt, "the profile is not a JSON object but " + Found(json)};
    // Starts from a new profile's values, but none is kept as a fallback: a listed field is either
    // read or ends in an error.
    PlayerData data;
    std::string error;
    ForEachPlayerDataField([&](const auto& field) {
        // A return here leaves just this field's call, so the check keeps a later field from
        // overwriting the first error.
        if (!error.empty()) return;
        const std::string name(field.name);
        const auto found = json.find(name);
        error = found == json.end() ? "missing field '" + name + "'"
                                    : Read(*found, "field '" + name + "'", data.*field.member);
    });
    if (!error.empty()) return {std::nullopt, std::move(error)};
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        bool known = false;
        ForEachPlayerDataField([&](const auto& field) { known = known || field.name == key; });
        if (!known) return {std::nullopt, "unknown field '" + key + "'"};
    }
    return {std::move(data), {}};
}

}  // namespace game
