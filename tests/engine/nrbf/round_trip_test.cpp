/*
 * Sends Stream values through Encode and Decode and compares the whole result, so a field lost or
 * changed on the way shows up as an inequality. Several tests take a SampleStream, alter it and
 * bring it back through DecodeOrFail, while one compares the encoding with a byte list. Two drive
 * Writer directly, for string lengths and for a record order of their own. The last test runs the
 * other way, from files on disk to a Stream and back to bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/sample_stream.h"
#include "tests/support/save_fixtures.h"

namespace engine::nrbf {
namespace {

using testing::MakeArray;
using testing::SampleStream;

using Bytes = std::vector<std::uint8_t>;

// A failed decode is recorded without stopping the test, and an empty Stream is returned so that
// the missing result is never dereferenced. The caller's comparison with its sample then fails as
// well.
Stream DecodeOrFail(const Bytes& bytes) {
    DecodeResult result = Decode(bytes);
    EXPECT_TRUE(result) << result.error;
    return result ? *result.stream : Stream{};
}

TEST(NrbfRoundTrip, DecodingTheEncodedStreamGivesItBack) {
    const Stream stream = SampleStream();
    EXPECT_EQ(DecodeOrFail(Encode(stream)), stream);
}

TEST(NrbfRoundTrip, WritesTheRecordsInTheirWireLayout) {
    Stream stream = SampleStream();
    stream.libraries = {{2, "L"}};
    stream.object.name = "C";
    // Keeps "count" and "on", the two names spelled out in the expected bytes. The values have to
    // shrink with the members, since they are matched by position.
    stream.object.members.resize(2);
    // 0xfffffffe is -2 as an Int32 and goes out low byte first as fe ff ff ff, while the Boolean
    // takes one byte.
    stream.object.values = {PrimitiveValue{PrimitiveType::Int32, 0xfffffffe}, PrimitiveValue{PrimitiveType::Boolean, 1}};
    stream.arrays = {MakeArray(3, PrimitiveType::Boolean, {1, 0})};
    // Ids and lengths are four bytes, low byte first. The class record goes column by column: the
    // two names, then both member types (0x00, 0x00), then both primitive types (0x08, 0x01), then
    // library id 2, with the values last. Object id 1 and library id 2 are the sample's own.
    const Bytes expected = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // header
        0x0c, 0x02, 0x00, 0x00, 0x00, 0x01, 'L',                                                          // library
        0x05, 0x01, 0x00, 0x00, 0x00, 0x01, 'C', 0x02, 0x00, 0x00, 0x00,                                  // class
        0x05, 'c', 'o', 'u', 'n', 't', 0x02, 'o', 'n',                                                    // names
        0x00, 0x00, 0x08, 0x01, 0x02, 0x00, 0x00, 0x00,                   // types, primitive types, library
        0xfe, 0xff, 0xff, 0xff, 0x01,                                     // values
        0x0f, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00,  // array
        0x0b,
    };
    EXPECT_EQ(Encode(stream), expected);
}

// The count is 7 bits a byte, low bits first, the top bit saying another byte follows.
TEST(NrbfRoundTrip, StringLengthsUseTheVariableLengthCount) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The lengths sit on the edges of the count: 127 is the last to fit one byte and 16384 the
    // first to need three. For 300, the low seven bits are 0x2c, which with the top bit set give
    // 0xac, and 300 >> 7 leaves 0x02.
    const Case cases[] = {
        {0, {0x00}}, {127, {0x7f}}, {128, {0x80, 0x01}}, {300, {0xac, 0x02}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        Bytes out;
        Writer writer(out);
        writer.String(text);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix);
        // Ties StringSize to what the writer really puts out, prefix and text together.
        EXPECT_EQ(out.size(), StringSize(text));

        Stream stream = SampleStream();
        // A member name takes the same text through the reader, so the count is also checked when
        // read, including the empty name.
        stream.object.members[0].name = text;
        EXPECT_EQ(DecodeOrFail(Encode(stream)), stream);
    }
}

TEST(NrbfRoundTrip, EveryFixedSizePrimitiveKeepsItsBits) {
    const PrimitiveType types[] = {
        PrimitiveType::Byte,    PrimitiveType::SByte,  PrimitiveType::Int16,    PrimitiveType::UInt16,
        PrimitiveType::Int32,   PrimitiveType::UInt32, PrimitiveType::Single,   PrimitiveType::Int64,
        PrimitiveType::UInt64,  PrimitiveType::Double, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::Boolean,
    };
    for (const PrimitiveType type : types) {
        SCOPED_TRACE(PrimitiveTypeName(type));
        const std::size_t size = PrimitiveSize(type);
        // Sets every bit the type can hold: a size of 2 shifts by 48 and leaves 0xffff, a size of
        // 8 shifts by nothing. A listed type must not have size 0, as a shift by 64 is undefined.
        // Boolean uses 1, its plain true value.
        const std::uint64_t all = type == PrimitiveType::Boolean ? 1 : ~std::uint64_t{0} >> (64 - 8 * size);
        Stream stream = SampleStream();
        stream.object.members = {{"value", BinaryType::Primitive, type}, {"array", BinaryType::PrimitiveArray, type}};
        stream.object.values = {PrimitiveValue{type, all}, MemberReference{3}};
        // The zero between two full elements would show bits spilling over from a neighbour.
        stream.arrays = {MakeArray(3, type, {all, 0, all})};
        const Bytes bytes = Encode(stream);
        const Stream decoded = DecodeOrFail(bytes);
        EXPECT_EQ(decoded, stream);
        EXPECT_EQ(ElementBits(decoded.arrays[0], 2), all);
    }
}

// Any order the format allows, any library name, arrays shared by members and empty arrays.
TEST(NrbfRoundTrip, AcceptsOtherValidArrangements) {
    struct Case {
        const char* name;
        void (*change)(Stream&);
    };
    // Each change has to leave a stream that is still consistent, so ids and types are altered in
    // pairs. The UTF-8 name mixes characters of one to four bytes: 7 characters in 13 bytes.
    const Case cases[] = {
        {"a second library with an empty name", [](Stream& s) { s.libraries.push_back({7, ""}); }},
        {"two members share one array",
         [](Stream& s) {
             // "flags" was a Boolean array, so its type has to become Int32 to agree with array 3
             // before it can refer to it. Array 4 then has no user and is dropped.
             s.object.members[4].primitive = PrimitiveType::Int32;
             s.object.values[4] = MemberReference{3};
             s.arrays.pop_back();
         }},
        {"an empty array", [](Stream& s) { s.arrays[0].elements.clear(); }},
        {"an array no member refers to", [](Stream& s) { s.arrays.push_back(MakeArray(99, PrimitiveType::Int64, {5})); }},
        {"names in UTF-8", [](Stream& s) { s.object.name = "Spi\xc3\xa9l\xe2\x82\xac\xf0\x9f\x8e\xb2"; }},
        {"the largest id",
         [](Stream& s) {
             // The array and the reference to it must carry the same id; 0x7fffffff is the highest
             // a signed 32-bit id can go.
             s.arrays[1].objectId = 0x7fffffff;
             s.object.values[4] = MemberReference{0x7fffffff};
         }},
        {"no members",
         [](Stream& s) {
             s.object.members.clear();
             s.object.values.clear();
             s.arrays.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stream stream = SampleStream();
        c.change(stream);
        EXPECT_EQ(DecodeOrFail(Encode(stream)), stream);
    }
}

TEST(NrbfRoundTrip, ArraysMayComeBeforeTheClassAndLibrariesBetweenRecords) {
    const Stream stream = SampleStream();
    Bytes bytes;
    Writer writer(bytes);
    writer.Header(stream.header);
    // Array 4 is written before the class that refers to it, so the reader meets the id before its
    // use, and array 3 follows the class.
    writer.Array(stream.arrays[1]);
    writer.Library(2, stream.libraries[0].name);
    writer.Class(stream.object);
    writer.Library(9, "Late");
    writer.Array(stream.arrays[0]);
    writer.MessageEnd();

    const Stream decoded = DecodeOrFail(bytes);
    // The streams can't be compared whole, because the arrays come in another order and there is
    // one more library. The object is compared directly and the arrays are looked up by id.
    EXPECT_EQ(decoded.object, stream.object);
    ASSERT_EQ(decoded.arrays.size(), 2u);
    ASSERT_NE(FindArray(decoded, 3), nullptr);
    EXPECT_EQ(*FindArray(decoded, 3), stream.arrays[0]);
    EXPECT_EQ(*FindArray(decoded, 4), stream.arrays[1]);
    EXPECT_EQ(FindArray(decoded, 5), nullptr);
    EXPECT_EQ(decoded.libraries.size(), 2u);
}

// Files written by another implementation of the format come back byte for byte.
TEST(NrbfRoundTrip, ReencodesForeignFilesByteForByte) {
    for (const char* name : testing_support::kSaveFixtures) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = testing_support::SaveFixturePath(std::string(name) + ".pvs");
        std::ifstream in(path, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that can't be opened reads as no bytes at all, so this stops the test with the
        // path instead of blaming the decoder.
        ASSERT_FALSE(bytes.empty()) << path;
        EXPECT_EQ(Encode(DecodeOrFail(bytes)), bytes);
    }
}

}  // namespace
}  // namespace engine::nrbf
