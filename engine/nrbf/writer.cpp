/*
 * Turns a Stream into bytes, appending to a vector that the Writer only refers to and that must
 * outlive it. Encode calls the record methods in stream order, and they build on Byte, Bits and
 * String. Ids, counts and type codes are written as the caller gives them.
 */
#include "engine/nrbf/writer.h"

namespace engine::nrbf {

void Writer::Bits(std::uint64_t bits, std::size_t size) {
    // Room for the widest primitive, so size must be at most 8. The low byte goes first: 0x1234
    // with size 2 becomes 0x34, 0x12.
    std::uint8_t bytes[8];
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    out_.insert(out_.end(), bytes, bytes + size);
}

void Writer::String(std::string_view text) {
    // Seven bits per byte, low group first, with the top bit set while more follow: length 300
    // becomes 0xac, 0x02. Empty text still writes one zero byte.
    for (std::size_t n = text.size();; n >>= 7) {
        if (n < 0x80) {
            Byte(static_cast<std::uint8_t>(n));
            break;
        }
        Byte(static_cast<std::uint8_t>(0x80 | (n & 0x7f)));
    }
    out_.insert(out_.end(), text.begin(), text.end());
}

void Writer::Header(const SerializationHeader& header) {
    Byte(static_cast<std::uint8_t>(RecordType::SerializationHeader));
    Int32(header.rootId);
    Int32(header.headerId);
    Int32(header.majorVersion);
    Int32(header.minorVersion);
}

void Writer::Library(std::int32_t id, std::string_view name) {
    Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    Int32(id);
    String(name);
}

void Writer::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view name, std::int32_t memberCount) {
    Byte(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
    Int32(objectId);
    String(name);
    Int32(memberCount);
}

void Writer::Class(const ClassRecord& record) {
    ClassWithMembersAndTypes(record.objectId, record.name, static_cast<std::int32_t>(record.members.size()));
    // Names, type codes and element types go out as three separate runs, not member by member.
    for (const MemberInfo& member : record.members) String(member.name);
    for (const MemberInfo& member : record.members) Byte(static_cast<std::uint8_t>(member.type));
    for (const MemberInfo& member : record.members) Byte(static_cast<std::uint8_t>(member.primitive));
    Int32(record.libraryId);
    // No count precedes the values, so there must be exactly one per member.
    for (const MemberValue& value : record.values) Value(value);
}

void Writer::Value(const MemberValue& value) {
    if (const auto* primitive = std::get_if<PrimitiveValue>(&value)) {
        // An inline value carries no record byte; its type was already given in the class record's
        // type runs.
        Primitive(primitive->type, primitive->bits);
    } else if (const auto* reference = std::get_if<MemberReference>(&value)) {
        Reference(reference->id);
    } else {
        Null();
    }
}

void Writer::Reference(std::int32_t id) {
    Byte(static_cast<std::uint8_t>(RecordType::MemberReference));
    Int32(id);
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type) {
    Byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    Int32(objectId);
    Int32(length);
    Byte(static_cast<std::uint8_t>(type));
}

void Writer::Array(const PrimitiveArray& array) {
    // The length counts elements, not bytes: 12 bytes of Int32 are written as length 3.
    ArraySinglePrimitive(array.objectId, static_cast<std::int32_t>(ElementCount(array)), array.type);
    out_.insert(out_.end(), array.elements.begin(), array.elements.end());
}

std::vector<std::uint8_t> Encode(const Stream& stream) {
    std::vector<std::uint8_t> out;
    Writer writer(out);
    writer.Header(stream.header);
    for (const BinaryLibrary& library : stream.libraries) writer.Library(library.id, library.name);
    writer.Class(stream.object);
    for (const PrimitiveArray& array : stream.arrays) writer.Array(array);
    writer.MessageEnd();
    return out;
}

}  // namespace engine::nrbf
