/*
 * Joins context and source text into one map key for both lookups, which return pointers into the
 * stored entries, valid only while those entries stay in place.
 */
#include "engine/i18n/catalogue.h"

namespace engine {

std::string Catalogue::Key(std::string_view context, std::string_view text) {
    // With no context the separator byte is left out too, so the key is the bare text.
    if (context.empty()) return std::string(text);
    std::string key(context);
    key += '\x04';
    key += text;
    return key;
}

const std::string* Catalogue::Find(std::string_view context, std::string_view text) const {
    const auto found = entries_.find(Key(context, text));
    if (found == entries_.end() || found->second.empty() || found->second.front().empty()) return nullptr;
    return &found->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view context, std::string_view text, std::uint64_t n) const {
    const auto found = entries_.find(Key(context, text));
    if (found == entries_.end()) return nullptr;
    const std::size_t form = plural_.FormOf(n);
    // An entry may hold fewer strings than the rule has forms, so the index is checked against
    // this entry's own list.
    if (form >= found->second.size() || found->second[form].empty()) return nullptr;
    return &found->second[form];
}

}  // namespace engine
