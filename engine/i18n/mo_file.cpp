/*
 * Turns the bytes of a compiled gettext catalogue into a lookup table and a plural rule, or into
 * an error message. ReadMoFile checks the size, settles the byte order by the magic number, and
 * makes sure both string tables fit before it reads an entry from them. Each pair of strings is
 * then bounds-checked on its own; a pair with an empty key supplies the charset and the plural
 * rule, and the others are split into their forms and stored. The first failed check ends the
 * read, so a catalogue comes back complete or not at all.
 */
#include "engine/i18n/mo_file.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderBytes = 28;

class MoBytes {
public:
    explicit MoBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool swapped = false;

    // Does no bounds check itself: the four bytes from `at` must already be known to lie inside,
    // which the header size check and the table checks in ReadMoFile establish.
    std::uint32_t Word(std::size_t at) const {
        const std::uint8_t* p = bytes_.data() + at;
        if (swapped) return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
        return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    bool Holds(std::uint64_t at, std::uint64_t length) const {
        // The subtraction cannot wrap once the first test has passed, while at + length could for
        // large values.
        return at <= bytes_.size() && length <= bytes_.size() - at;
    }

    // The string a table's entry i describes (its length, then its offset), or none when it lies outside.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t i) const {
        const std::uint64_t entry = std::uint64_t{table} + std::uint64_t{i} * 8;
        const std::uint32_t length = Word(static_cast<std::size_t>(entry));
        const std::uint32_t offset = Word(static_cast<std::size_t>(entry + 4));
        if (!Holds(offset, std::uint64_t{length})) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// Splits at NUL bytes: "a\0b" gives two forms, and an empty translation gives one empty form, so
// the result has at least one element.
std::vector<std::string> Forms(std::string_view translation) {
    std::vector<std::string> forms;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = translation.find('\0', from);
        forms.emplace_back(translation.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) return forms;
        from = end + 1;
    }
}

// The header's field, up to its line's end.
std::optional<std::string_view> HeaderField(std::string_view header, std::string_view name) {
    for (std::size_t from = 0; from < header.size();) {
        const std::size_t end = std::min(header.find('\n', from), header.size());
        const std::string_view line = header.substr(from, end - from);
        if (line.substr(0, name.size()) == name) return line.substr(name.size());
        from = end + 1;
    }
    return std::nullopt;
}

}  // namespace

MoResult ReadMoFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxMoBytes) return {std::nullopt, "larger than a catalogue can be"};
    if (bytes.size() < kHeaderBytes) return {std::nullopt, "too short for a catalogue's header"};
    MoBytes mo(bytes);
    if (mo.Word(0) != kMagic) {
        mo.swapped = true;
        if (mo.Word(0) != kMagic) return {std::nullopt, "not a compiled catalogue (wrong magic number)"};
    }
    // The upper 16 bits hold the major revision; 0 and 1 are accepted with any minor revision.
    if ((mo.Word(4) >> 16) > 1) return {std::nullopt, "a catalogue revision this reader does not know"};
    const std::uint32_t count = mo.Word(8);
    const std::uint32_t originals = mo.Word(12);
    const std::uint32_t translations = mo.Word(16);
    // The count is widened before multiplying because the product can exceed 32 bits: 0x20000000 *
    // 8 would wrap to 0 and pass as an empty table.
    if (!mo.Holds(originals, std::uint64_t{count} * 8) || !mo.Holds(translations, std::uint64_t{count} * 8)) {
        return {std::nullopt, "its count of " + std::to_string(count) + " strings runs past the file's end"};
    }
    std::unordered_map<std::string, std::vector<std::string>> entries;
    PluralForms plural;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto original = mo.String(originals, i);
        const auto translation = mo.String(translations, i);
        if (!original || !translation) {
            return {std::nullopt, "string " + std::to_string(i) + " lies outside the file"};
        }
        // A text with a plural is keyed by its singular alone.
        const std::string_view key = original->substr(0, original->find('\0'));
        if (key.empty()) {
            const auto type = HeaderField(*translation, "Content-Type:");
            if (type && type->find("charset=") != std::string_view::npos &&
                type->find("charset=UTF-8") == std::string_view::npos) {
                return {std::nullopt, "its charset is not UTF-8"};
            }
            if (const auto forms = HeaderField(*translation, "Plural-Forms:")) {
                PluralForms::Parsed parsed = PluralForms::Parse(*forms);
                if (!parsed.forms) return {std::nullopt, parsed.error};
                plural = *parsed.forms;
            }
            // The header is kept out of the entries, so it neither counts in Catalogue::size() nor
            // turns up as the translation of an empty text.
            continue;
        }
        // A repeated key replaces the earlier forms, so the last entry wins.
        entries[std::string(key)] = Forms(*translation);
    }
    return {Catalogue(std::move(entries), std::move(plural)), {}};
}

}  // namespace engine
