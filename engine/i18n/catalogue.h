#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/plural_forms.h"

namespace engine {

// The translations of one language, looked up by the source text and its context. What it lacks is the caller's to
// fall back on (the source text itself).
class Catalogue {
public:
    Catalogue() = default;
    Catalogue(std::unordered_map<std::string, std::vector<std::string>> entries, PluralForms plural)
        : entries_(std::move(entries)), plural_(std::move(plural)) {}

    // The key a translation is kept under: the context, the byte 4, then the source text, as the .mo format keys it.
    static std::string Key(std::string_view context, std::string_view text);

    // The translation, or null when there is none (no entry, or an empty one).
    const std::string* Find(std::string_view context, std::string_view text) const;
    // The form for n of a text with a plural, or null when that form has no translation.
    const std::string* FindPlural(std::string_view context, std::string_view text, std::uint64_t n) const;

    const PluralForms& plural() const { return plural_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, std::vector<std::string>> entries_;  // every form, by Key
    PluralForms plural_;
};

}  // namespace engine
