#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// A text of the game as the catalogues know it: its English words (the key translators look up), the context that
// tells two same words apart, and for a count its English plural. Written through Tr, TrIn, TrCount and TrCountIn
// alone, so that scripts/pot.sh finds every one.
struct Phrase {
    const char* context = nullptr;
    const char* text = nullptr;
    const char* plural = nullptr;
};

constexpr Phrase Tr(const char* text) { return {nullptr, text, nullptr}; }
constexpr Phrase TrIn(const char* context, const char* text) { return {context, text, nullptr}; }
// `one` and `many` hold {count}, which the count fills.
constexpr Phrase TrCount(const char* one, const char* many) { return {nullptr, one, many}; }
constexpr Phrase TrCountIn(const char* context, const char* one, const char* many) { return {context, one, many}; }

// What a label shows: a phrase with the values of its names in braces, or text that no language changes (a
// number, a sign). Numbers are written in the language's way when shown, so a change of language redraws them too.
struct Message {
    using Value = std::variant<std::int64_t, std::string>;

    Phrase phrase;
    std::string verbatim;              // shown as it is when the phrase has no text
    std::int64_t count = 0;            // picks a plural's form and fills {count}
    std::vector<std::pair<std::string, Value>> values;

    Message() = default;
    // Implicit: a phrase is a message with no values.
    Message(Phrase p) : phrase(p) {}

    static Message Verbatim(std::string text) {
        Message m;
        m.verbatim = std::move(text);
        return m;
    }
    // A number alone, written as the language writes numbers.
    static Message Number(std::int64_t number) { return Message(Phrase{nullptr, "{n}", nullptr}).With("n", number); }

    Message& Count(std::int64_t n) {
        count = n;
        return With("count", n);
    }
    Message& With(std::string name, std::int64_t number) {
        values.emplace_back(std::move(name), number);
        return *this;
    }
    // Text put in as it is, such as two-digit minutes.
    Message& With(std::string name, std::string text) {
        values.emplace_back(std::move(name), std::move(text));
        return *this;
    }
    Message& With(std::string name, int number) { return With(std::move(name), static_cast<std::int64_t>(number)); }
};

}  // namespace game
