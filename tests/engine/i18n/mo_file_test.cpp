/*
 * Builds gettext .mo catalogues in memory, hands them to ReadMoFile and checks what comes back.
 * MoFile writes a well-formed file from pairs of strings, French fills one with a header,
 * contexts, plurals and an empty translation, and the refusal cases damage copies of it or build a
 * bad header entry. A result carries a catalogue, queried with Find and FindPlural, or an error
 * text. The last test reads a file from disk instead.
 */
#include "engine/i18n/mo_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::string_literals;

// A catalogue as msgfmt lays it out: the header, the table of originals, the table of translations, then the
// strings, each followed by a zero byte. Entries come sorted, as msgfmt sorts them.
Bytes MoFile(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
    Bytes out;
    const auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            // For 0x950412de, little-endian order writes de first and big-endian order writes 95
            // first, so a reader can tell the byte order from the first word.
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    word(0x950412de);
    word(0);
    word(n);
    word(28);
    word(28 + 8 * n);
    // A hash table of size zero; its offset is where the strings begin.
    word(0);
    word(28 + 16 * n);
    // The header's seven words take 28 bytes and the two tables 8 bytes per entry each, so
    // French's five entries put the strings at 108.
    std::uint32_t offset = 28 + 16 * n;
    std::string strings;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> originals, translations;
    for (const auto& [original, translation] : entries) {
        // The length leaves out the closing zero byte but the next offset counts it: French's
        // empty original has length 0 at 108, and the next one starts at 109.
        originals.emplace_back(static_cast<std::uint32_t>(original.size()), offset + strings.size());
        strings += original + '\0';
    }
    for (const auto& [original, translation] : entries) {
        translations.emplace_back(static_cast<std::uint32_t>(translation.size()), offset + strings.size());
        strings += translation + '\0';
    }
    for (const auto& [length, at] : originals) word(length), word(at);
    for (const auto& [length, at] : translations) word(length), word(at);
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

const std::string kHeader =
    "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n > 1);\n";

Bytes French(bool bigEndian = false) {
    // Capitals sort before small letters by byte, so the entries already stand in order. \x04
    // parts a context from its text and a zero byte parts plural forms; the literals holding a
    // zero need the s suffix, or they would end there.
    return MoFile({{"", kHeader},
                   {"Level {level}", "Niveau {level}"},
                   {"Play {count} level\0Play {count} levels"s, "Jouer {count} niveau\0Jouer {count} niveaux"s},
                   {"button\x04Play", "Jouer"},
                   {"tab\x04Home", ""}},
                  bigEndian);
}

// Writes little-endian, so it fits what French() gives by default, not its big-endian form.
void Put(Bytes& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(MoFileTest, ACatalogueOfEitherByteOrderGivesItsTranslationsByContextAndPlural) {
    for (const bool bigEndian : {false, true}) {
        const MoResult mo = ReadMoFile(French(bigEndian));
        ASSERT_TRUE(mo.catalogue.has_value()) << mo.error;
        const Catalogue& c = *mo.catalogue;
        // Find gives null for what it lacks, so the ASSERT must come before the dereference.
        ASSERT_NE(c.Find("", "Level {level}"), nullptr);
        EXPECT_EQ(*c.Find("", "Level {level}"), "Niveau {level}");
        ASSERT_NE(c.Find("button", "Play"), nullptr);
        EXPECT_EQ(*c.Find("button", "Play"), "Jouer");
        EXPECT_EQ(c.Find("", "Play"), nullptr) << "a context is part of the key";
        EXPECT_EQ(c.Find("tab", "Home"), nullptr) << "an empty translation is none";
        EXPECT_EQ(c.Find("", "Missing"), nullptr);
        ASSERT_NE(c.FindPlural("", "Play {count} level", 1), nullptr);
        EXPECT_EQ(*c.FindPlural("", "Play {count} level", 0), "Jouer {count} niveau") << "French: 0 is singular";
        EXPECT_EQ(*c.FindPlural("", "Play {count} level", 2), "Jouer {count} niveaux");
        EXPECT_EQ(c.plural().count(), 2u);
    }
}

// Every refusal says why, and reads nothing outside the bytes it was given.
TEST(MoFileTest, AMalformedCatalogueIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string reason;
    };
    const Bytes good = French();
    Bytes badMagic = good;
    badMagic[0] = 0x12;
    Bytes revision = good;
    Put(revision, 4, 2u << 16);
    Bytes hugeCount = good;
    // In 32-bit arithmetic 28 + 8 * 0xffffffff wraps to 20, which would look like a table that
    // ends inside the file.
    Put(hugeCount, 8, 0xffffffffu);
    Bytes tableOutside = good;
    // Likewise 0xfffffff0 plus the table's 40 bytes would wrap to 24.
    Put(tableOutside, 16, 0xfffffff0u);
    Bytes stringOutside = good;
    Put(stringOutside, 28 + 8 + 4, static_cast<std::uint32_t>(good.size()));  // the second original's offset
    Bytes lengthOutside = good;
    // The string starts at 109, so adding this length in 32 bits would wrap to 108 and seem to
    // fit.
    Put(lengthOutside, 28 + 8, 0xffffffffu);  // the second original's length
    // A cut at 100 falls inside the table of translations, which ends at 108. The oversized case
    // is nothing but zeros, so its size has to be judged before its magic number for this reason
    // to come out.
    const std::vector<Case> cases = {
        {"empty", {}, "too short"},
        {"truncated header", Bytes(good.begin(), good.begin() + 20), "too short"},
        {"truncated tables", Bytes(good.begin(), good.begin() + 100), "runs past the file's end"},
        {"truncated strings", Bytes(good.begin(), good.end() - 10), "outside the file"},
        {"bad magic", badMagic, "wrong magic number"},
        {"unknown revision", revision, "revision"},
        {"huge count", hugeCount, "runs past the file's end"},
        {"table outside", tableOutside, "runs past the file's end"},
        {"string outside", stringOutside, "outside the file"},
        {"length outside", lengthOutside, "outside the file"},
        {"too large", Bytes(kMaxMoBytes + 1, 0), "larger than"},
        {"latin-1", MoFile({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}}), "not UTF-8"},
        {"broken plural", MoFile({{"", "Plural-Forms: nplurals=2; plural=(n > ;\n"}}), "does not parse"},
    };
    for (const Case& c : cases) {
        const MoResult mo = ReadMoFile(c.bytes);
        EXPECT_FALSE(mo.catalogue.has_value()) << c.name;
        EXPECT_NE(mo.error.find(c.reason), std::string::npos) << c.name << ": " << mo.error;
    }
}

// Damage anywhere, of any kind, is read or refused with a reason; under the sanitizers, never read past the bytes.
TEST(MoFileTest, ADamagedCatalogueIsReadOrRefusedNeverOverrun) {
    const Bytes good = French();
    // The fixed seed makes a run number in a failure message stand for the same damage next time.
    std::mt19937 random(27);
    for (int run = 0; run < 3000; ++run) {
        Bytes bytes = good;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        if (run % 3 == 0) bytes.resize(random() % bytes.size());
        const MoResult mo = ReadMoFile(bytes);
        // Holds when exactly one is present, a catalogue or an error; both together or neither
        // fails.
        EXPECT_NE(mo.catalogue.has_value(), !mo.error.empty()) << "run " << run;
    }
}

TEST(MoFileTest, ACatalogueWithNoHeaderPluralsAsEnglishDoes) {
    const MoResult mo = ReadMoFile(MoFile({{"One\0Many"s, "Un\0Des"s}}));
    ASSERT_TRUE(mo.catalogue.has_value()) << mo.error;
    // Zero takes the plural here, while French's own rule gives it the singular.
    EXPECT_EQ(*mo.catalogue->FindPlural("", "One", 0), "Des");
    EXPECT_EQ(*mo.catalogue->FindPlural("", "One", 1), "Un");
}

// What msgfmt itself compiled at build time reads: the long test language.
TEST(MoFileTest, ACatalogueMsgfmtCompiledReads) {
    std::ifstream file(std::string(TURNSTONE_LOCALE_DIR) + "/qps.mo", std::ios::binary);
    ASSERT_TRUE(file) << "no qps.mo in " << TURNSTONE_LOCALE_DIR;
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const MoResult mo = ReadMoFile(bytes);
    ASSERT_TRUE(mo.catalogue.has_value()) << mo.error;
    ASSERT_NE(mo.catalogue->Find("button", "Play"), nullptr);
    EXPECT_EQ(mo.catalogue->Find("button", "Play")->front(), '[');
    ASSERT_NE(mo.catalogue->FindPlural("mission", "Play {count} level", 2), nullptr);
    EXPECT_NE(mo.catalogue->FindPlural("mission", "Play {count} level", 2)->find("{count}"), std::string::npos);
}

}  // namespace
}  // namespace engine
