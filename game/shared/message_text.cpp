/*
 * Turns a Message into the text a label shows. RenderMessage picks the words, from the catalogue
 * if it has them and from the phrase's English otherwise, and FillValues then puts the values in,
 * passing numbers to FormatNumber. Nothing is kept between calls.
 */
#include "game/shared/message_text.h"

#include <algorithm>
#include <variant>

namespace game {

std::string FormatNumber(std::int64_t number, const LanguageLook& look) {
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    const std::uint64_t magnitude =
        number < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    std::string out = number < 0 ? "-" : "";
    const bool grouped = digits.size() >= static_cast<std::size_t>(look.groupFrom);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Separates wherever a multiple of three digits remains. Spanish groups from five digits,
        // so 19900 gets its point before the third digit (5 - 2 = 3) and 1990 gets none.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += look.thousands;
        out += digits[i];
    }
    return out;
}

// Goes through the text once, so braces inside a filled-in value are not expanded. If a name was
// added twice, the first value wins.
std::string FillValues(std::string_view text, const std::vector<std::pair<std::string, Message::Value>>& values,
                       const LanguageLook& look) {
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find('{', from);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // An opening brace without a closing one ends the search, and the rest is copied as it
        // stands.
        if (close == std::string_view::npos) break;
        out += text.substr(from, open - from);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
        if (value == values.end()) {
            out += text.substr(open, close - open + 1);
        } else if (const auto* number = std::get_if<std::int64_t>(&value->second)) {
            out += FormatNumber(*number, look);
        } else {
            out += std::get<std::string>(value->second);
        }
        from = close + 1;
    }
    out += text.substr(from);
    return out;
}

std::string RenderMessage(const Message& message, const engine::Catalogue* catalogue, const LanguageLook& look) {
    const Phrase& phrase = message.phrase;
    // Verbatim text skips FillValues, so its braces stay.
    if (phrase.text == nullptr) return message.verbatim;
    const std::string_view context = phrase.context != nullptr ? phrase.context : "";
    std::string_view words = phrase.text;
    if (phrase.plural != nullptr) {
        // The form is chosen by magnitude: -1 takes the singular, as 1 does, while 0 takes the
        // English plural when no translation is found.
        const std::uint64_t n = message.count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(message.count)
                                                  : static_cast<std::uint64_t>(message.count);
        const std::string* found = catalogue != nullptr ? catalogue->FindPlural(context, words, n) : nullptr;
        words = found != nullptr ? std::string_view(*found) : n == 1 ? words : std::string_view(phrase.plural);
    } else if (const std::string* found = catalogue != nullptr ? catalogue->Find(context, words) : nullptr) {
        words = *found;
    }
    return FillValues(words, message.values, look);
}

std::string English(const Message& message) { return RenderMessage(message, nullptr, kLanguages[0]); }

}  // namespace game
