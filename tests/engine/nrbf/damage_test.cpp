/*
 * Feeds damaged byte streams to Decode and checks that each is refused with a message naming the
 * damage. Inputs come from a good sample that is changed and encoded again, from records put
 * together by hand with Writer, or from the sample's bytes cut short. Since only part of a message
 * is compared, wording around it can change, but the offsets, ids and byte counts quoted in the
 * table follow from the exact layout written here. A change to the sample stream or to the order
 * of checks in Decode can therefore alter what the cases expect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/sample_stream.h"

namespace engine::nrbf {
namespace {

using testing::MakeArray;
using testing::SampleStream;

using Bytes = std::vector<std::uint8_t>;

// Changes the decoded form and encodes it again, so length prefixes and counts still fit the
// contents and the changed field is what Decode has to notice.
Bytes Changed(const std::function<void(Stream&)>& change) {
    Stream stream = SampleStream();
    change(stream);
    return Encode(stream);
}

// The sample's header, library and class, then whatever `rest` writes.
Bytes AfterClass(const std::function<void(Writer&)>& rest) {
    const Stream stream = SampleStream();
    Bytes bytes;
    Writer writer(bytes);
    writer.Header(stream.header);
    // The id must be the one that the sample's class names. Otherwise Decode would complain of an
    // undefined library before it reached what `rest` writes.
    writer.Library(2, stream.libraries[0].name);
    writer.Class(stream.object);
    rest(writer);
    return bytes;
}

// A header, then whatever `rest` writes.
Bytes AfterHeader(const std::function<void(Writer&)>& rest) {
    Bytes bytes;
    Writer writer(bytes);
    // The default header has to pass Decode's header checks, because the cases built on it expect
    // errors from later records.
    writer.Header({});
    rest(writer);
    return bytes;
}

// Finishes a stream properly, so that a case using it differs from a good one only in the records
// before.
void SampleArraysAndEnd(Writer& writer) {
    for (const PrimitiveArray& array : SampleStream().arrays) writer.Array(array);
    writer.MessageEnd();
}

struct Case {
    const char* name;
    Bytes input;
    const char* error;  // a part of the message
};

TEST(NrbfDamage, EveryKindOfDamageIsAnErrorThatSaysWhat) {
    const Bytes sample = Encode(SampleStream());
    Bytes trailing = sample;
    trailing.push_back(0);

    // The expected text belongs to the first fault Decode meets, so a hand-written case may simply
    // stop after its bad record. Casts such as static_cast<PrimitiveType>(18) put type numbers
    // into the stream that the codec does not support.
    const Case cases[] = {
        {"empty input", {}, "offset 0: data ends inside the header"},
        {"not a header first", Bytes{0x0c, 0x02}, "does not start with a header"},
        {"format version 2.0", Changed([](Stream& s) { s.header.majorVersion = 2; }), "offset 9: format version 2.0"},
        {"bytes after MessageEnd", trailing, "1 bytes after MessageEnd"},
        {"no MessageEnd", Bytes(sample.begin(), sample.end() - 1), "no MessageEnd"},
        {"unknown record type", AfterClass([](Writer& w) { w.Byte(0x16); }), "record type 22 is not supported"},
        {"a record the codec does not read", AfterClass([](Writer& w) { w.Byte(0x07); }), "record type 7 is not supported"},
        {"a second header", AfterClass([](Writer& w) { w.Header({}); }), "a second header"},
        {"a second class", AfterClass([](Writer& w) { w.Class(SampleStream().object); }), "a second class record"},
        {"no class", AfterHeader([](Writer& w) { w.Library(2, "L"); w.MessageEnd(); }), "without a class record"},
        {"length prefix of 6 bytes",
         AfterHeader([](Writer& w) {
             w.Byte(0x0c);
             w.Int32(2);
             // Each byte of the prefix carries seven bits, and its high bit says that another
             // follows. Five with that bit set call for a sixth, which is refused. The header
             // takes bytes 0 to 16, the record type 17 and the id 18 to 21, so the prefix starts
             // at offset 22.
             for (int i = 0; i < 5; ++i) w.Byte(0x80);
             w.Byte(0x01);
         }),
         "offset 22: the length of a library name runs over 5 bytes"},
        {"length over 2^31 - 1",
         AfterHeader([](Writer& w) {
             w.Byte(0x0c);
             w.Int32(2);
             // Four times seven set bits and four more from 0x0f make 2^32 - 1. The prefix keeps
             // to five bytes, but its value is too large.
             for (int i = 0; i < 4; ++i) w.Byte(0xff);
             w.Byte(0x0f);
         }),
         "is over 2^31 - 1"},
        {"string past the end",
         AfterHeader([](Writer& w) {
             w.Byte(0x0c);
             w.Int32(2);
             // 28 set bits and three more from 0x07 make 2^31 - 1, the largest length allowed, so
             // the check against the remaining data has to catch it. What is left is the length
             // byte and five letters of "short", six bytes.
             for (int i = 0; i < 4; ++i) w.Byte(0xff);
             w.Byte(0x07);
             w.String("short");
         }),
         "data ends inside a library name (2147483647 bytes needed, 6 left)"},
        {"name not UTF-8", Changed([](Stream& s) { s.object.members[2].name = "wh\xc0\xafn"; }), "a member name is not UTF-8"},
        {"surrogate in a name", Changed([](Stream& s) { s.object.name = "\xed\xa0\x80"; }), "the class name is not UTF-8"},
        {"huge array length",
         AfterClass([](Writer& w) {
             // 2147483647 elements of four bytes need 8589934588 bytes, a product that does not
             // fit in 32 bits. Left are the four bytes of the Int32 and the one of MessageEnd,
             // which makes five.
             w.ArraySinglePrimitive(3, 0x7fffffff, PrimitiveType::Int32);
             w.Int32(1);
             w.MessageEnd();
         }),
         "data ends inside array 3 (2147483647 elements of Int32, 8589934588 bytes needed, 5 left)"},
        {"negative array length",
         AfterClass([](Writer& w) { w.ArraySinglePrimitive(3, -1, PrimitiveType::Int32); }), "negative length -1"},
        {"array of an unsupported type",
         AfterClass([](Writer& w) { w.ArraySinglePrimitive(3, 1, static_cast<PrimitiveType>(18)); }),
         "array 3: primitive type 18 is not supported"},
        {"negative member count",
         AfterHeader([](Writer& w) {
             w.Library(2, "L");
             // No member follows, because the count itself has to be refused before a name is
             // read.
             w.ClassWithMembersAndTypes(1, "C", -3);
         }),
         "negative member count -3"},
        {"huge member count",
         AfterHeader([](Writer& w) {
             w.Library(2, "L");
             // Four bytes for each of 2147483647 members make the 8589934588 in the message. The
             // name "a" leaves two, its length and its letter, so the count is refused before
             // members are read.
             w.ClassWithMembersAndTypes(1, "C", 0x7fffffff);
             w.String("a");
         }),
         "data ends inside the members (2147483647 need at least 8589934588 bytes, 2 left)"},
        {"member type String",
         Changed([](Stream& s) { s.object.members[0].type = static_cast<BinaryType>(1); }),
         "member 'count': member type 1 is not supported"},
        {"member of type Char",
         Changed([](Stream& s) { s.object.members[0].primitive = static_cast<PrimitiveType>(3); }),
         "member 'count': primitive type 3 is not supported"},
        {"member of primitive type 0",
         Changed([](Stream& s) { s.object.members[1].primitive = static_cast<PrimitiveType>(0); }),
         "member 'on': primitive type 0"},
        {"array written inline",
         Changed([](Stream& s) { s.object.values[5] = PrimitiveValue{PrimitiveType::Byte, 0x0f}; }),
         "the value of member 'none': expected a MemberReference or ObjectNull record, found record type 15"},
        {"Boolean value 2",
         Changed([](Stream& s) { s.object.values[1] = PrimitiveValue{PrimitiveType::Boolean, 2}; }),
         "the value of member 'on': Boolean byte 2 is neither 0 nor 1"},
        {"Boolean element 255",
         Changed([](Stream& s) { s.arrays[1] = MakeArray(4, PrimitiveType::Boolean, {0, 255}); }),
         "array 4 element 1: Boolean byte 255"},
        {"two arrays with one id", Changed([](Stream& s) { s.arrays[1].objectId = 3; }), "object id 3 is used twice"},
        {"an array with the class's id", Changed([](Stream& s) { s.arrays[0].objectId = 1; }), "object id 1 is used twice"},
        {"two libraries with one id", Changed([](Stream& s) { s.libraries.push_back({2, "Other"}); }),
         "library id 2 is used twice"},
        {"reference to a missing id", Changed([](Stream& s) { s.object.values[3] = MemberReference{9}; }),
         "member 'values' refers to object 9, which is no array of the stream"},
        {"reference to the class itself", Changed([](Stream& s) { s.object.values[3] = MemberReference{1}; }),
         "refers to object 1"},
        {"reference to an array of another type", Changed([](Stream& s) { s.object.values[3] = MemberReference{4}; }),
         "member 'values' is an array of Int32 but refers to an array of Boolean"},
        {"class of an unknown library", Changed([](Stream& s) { s.object.libraryId = 5; }),
         "class 'Sample' names library 5, which no earlier record defines"},
        {"library after its class",
         AfterHeader([](Writer& w) {
             // The rest of the stream is complete, so the order is the one thing wrong: a class
             // may only name a library that an earlier record has defined.
             w.Class(SampleStream().object);
             w.Library(2, "L");
             SampleArraysAndEnd(w);
         }),
         "names library 2"},
        {"root is not the class", Changed([](Stream& s) { s.header.rootId = 3; }),
         "offset 1: the root id 3 is not the class object's id 1"},
        {"array id 0", Changed([](Stream& s) { s.arrays[0].objectId = 0; }), "an array's object id 0 is not positive"},
        {"negative library id", Changed([](Stream& s) { s.libraries[0].id = -2; }), "a library id -2 is not positive"},
        {"reference id 0", Changed([](Stream& s) { s.object.values[4] = MemberReference{0}; }),
         "the value of member 'flags': reference 0 is not positive"},
        {"class id -1", Changed([](Stream& s) { s.object.objectId = -1; }), "the class's object id -1 is not positive"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the cases share the checks below.
        SCOPED_TRACE(c.name);
        const DecodeResult result = Decode(c.input);
        EXPECT_FALSE(result);
        // Prints the whole message on failure, which shows whether Decode stopped at another fault
        // or just worded this one differently.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(NrbfDamage, EveryTruncationIsAnError) {
    const Bytes bytes = Encode(SampleStream());
    // Runs from no bytes at all to one short of the full stream, leaving out the full length
    // because that must decode. The longest prefix has the same bytes as the "no MessageEnd" case
    // above, so the message for it has to contain both "no MessageEnd" and "data ends inside".
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const DecodeResult result = Decode(std::span(bytes).first(length));
        EXPECT_FALSE(result) << "accepted the first " << length << " bytes";
        EXPECT_NE(result.error.find("data ends inside"), std::string::npos) << length << ": " << result.error;
    }
}

}  // namespace
}  // namespace engine::nrbf
