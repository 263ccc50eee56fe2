#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The records of the .NET binary serialisation format ([MS-NRBF]) that a stream of one class object with
// primitive and primitive-array members needs.
namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializationHeader = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, PrimitiveArray = 7 };

// The fixed-size primitive types. Char, Decimal and String take a variable number of bytes and are not supported.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Bytes of one value; 0 for a code that is not a supported primitive type.
constexpr std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
    }
    return 0;
}

std::string_view PrimitiveTypeName(PrimitiveType type);

struct SerializationHeader {
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;
    friend bool operator==(const SerializationHeader&, const SerializationHeader&) = default;
};

struct BinaryLibrary {
    std::int32_t id = 0;
    std::string name;
    friend bool operator==(const BinaryLibrary&, const BinaryLibrary&) = default;
};

struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // the element type of an array member
    friend bool operator==(const MemberInfo&, const MemberInfo&) = default;
};

// A value written inline: its little-endian bytes, zero-extended. A DateTime is the raw 64-bit word.
struct PrimitiveValue {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;
    friend bool operator==(const PrimitiveValue&, const PrimitiveValue&) = default;
};

struct MemberReference {
    std::int32_t id = 0;
    friend bool operator==(const MemberReference&, const MemberReference&) = default;
};

struct ObjectNull {
    friend bool operator==(const ObjectNull&, const ObjectNull&) = default;
};

using MemberValue = std::variant<PrimitiveValue, MemberReference, ObjectNull>;

struct ClassRecord {
    std::int32_t objectId = 0;
    std::string name;
    std::vector<MemberInfo> members;
    std::int32_t libraryId = 0;
    std::vector<MemberValue> values;  // one per member, in member order
    friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};

// The elements are kept as they are in the stream: little-endian, PrimitiveSize(type) bytes each.
struct PrimitiveArray {
    std::int32_t objectId = 0;
    PrimitiveType type = PrimitiveType::Int32;
    std::vector<std::uint8_t> elements;
    friend bool operator==(const PrimitiveArray&, const PrimitiveArray&) = default;
};

std::size_t ElementCount(const PrimitiveArray& array);
std::uint64_t ElementBits(const PrimitiveArray& array, std::size_t index);
void AppendElement(PrimitiveArray& array, std::uint64_t bits);

// A whole stream: header, libraries, one class object, then the arrays its members refer to.
struct Stream {
    SerializationHeader header;
    std::vector<BinaryLibrary> libraries;
    ClassRecord object;
    std::vector<PrimitiveArray> arrays;
    friend bool operator==(const Stream&, const Stream&) = default;
};

const PrimitiveArray* FindArray(const Stream& stream, std::int32_t id);

}  // namespace engine::nrbf
