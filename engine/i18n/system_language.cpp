/*
 * Reduces locale settings to a bare lower-case language code, with an empty string standing for no
 * usable language.
 */
#include "engine/i18n/system_language.h"

#include <cctype>

namespace engine {

std::string LanguageOfTag(const std::string& tag) {
    std::string language;
    for (const char c : tag) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // Any other non-letter before the first separator voids the whole tag: "e1-GB" gives "",
        // not "e".
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) return {};
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

std::string SystemLanguage(const std::function<const char*(const char* name)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // An empty variable counts as unset and the next is tried.
        if (value == nullptr || *value == '\0') continue;
        const std::string locale = value;
        // These end the search: LC_ALL=C gives "" even when LANG names a language.
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
        return LanguageOfTag(locale);
    }
    return {};
}

}  // namespace engine
