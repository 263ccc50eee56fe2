#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/records.h"

namespace engine::nrbf {

// Bytes of a length-prefixed string: the 7-bit variable-length count, then the UTF-8 bytes.
constexpr std::size_t StringSize(std::string_view text) {
    std::size_t prefix = 1;
    for (std::size_t n = text.size(); n >= 0x80; n >>= 7) ++prefix;
    return prefix + text.size();
}

// Appends records and their parts to a byte buffer, exactly as given: the caller decides the order and
// reserves the space, so a caller that knows its size writes with a single allocation.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    void Byte(std::uint8_t value) { out_.push_back(value); }
    void Int32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }
    void Bits(std::uint64_t bits, std::size_t size);
    void String(std::string_view text);

    void Header(const SerializationHeader& header);
    void Library(std::int32_t id, std::string_view name);
    // The record's head up to the member names; the caller then writes the names, the types, the library id.
    void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view name, std::int32_t memberCount);
    void Class(const ClassRecord& record);
    void Value(const MemberValue& value);
    void Primitive(PrimitiveType type, std::uint64_t bits) { Bits(bits, PrimitiveSize(type)); }
    void Reference(std::int32_t id);
    void Null() { Byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    // The record's head; the caller then writes `length` elements.
    void ArraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type);
    void Array(const PrimitiveArray& array);
    void MessageEnd() { Byte(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

private:
    std::vector<std::uint8_t>& out_;
};

// The stream's records in their order: header, libraries, the class object, the arrays, MessageEnd.
std::vector<std::uint8_t> Encode(const Stream& stream);

}  // namespace engine::nrbf
