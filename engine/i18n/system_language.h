#pragma once

#include <functional>
#include <string>

namespace engine {

// The language the system asks for, by the first of LC_ALL, LC_MESSAGES and LANG that is set: "fr_FR.UTF-8" gives
// "fr", "pt_BR" "pt"; "C", "POSIX" or nothing set gives "". `variable` reads one (getenv, or a test's table).
std::string SystemLanguage(const std::function<const char*(const char* name)>& variable);

// The language part of a locale or a browser's language tag, lower-cased: "de-AT" and "de_AT@euro" give "de".
std::string LanguageOfTag(const std::string& tag);

}  // namespace engine
