/*
 * Turns a PlayerData into one binary stream and back. The field list in player_data_fields.h
 * drives both directions: kLayout is derived from it at compile time, the encoder writes names,
 * types and values in its order, and the decoder refuses a stream whose class record differs from
 * kLayout before it reads a value. Encoding walks the fields twice, first for the values, with
 * references standing in for arrays, then for the arrays themselves, and both walks must hand out
 * the same ids. Decoding gives either a complete record or an error text.
 */
#include "game/profile/player_data.h"

#include <array>
#include <type_traits>
#include <utility>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/records.h"
#include "engine/nrbf/writer.h"
#include "game/profile/player_data_fields.h"

namespace game {
namespace {

namespace nrbf = engine::nrbf;

constexpr std::string_view kClassName = "PlayerData";
constexpr std::int32_t kObjectId = 1;
constexpr std::int32_t kLibraryId = 2;
// The object and the library hold ids 1 and 2. With none of the eleven arrays null, the arrays run
// from 3 to 13.
constexpr std::int32_t kFirstArrayId = 3;

// Maps a field's C++ type to the two type bytes that the class record stores for it. The primary
// template stays undefined, so a field of a type without a specialisation fails to compile.
template <class T>
struct FileType;
template <>
struct FileType<std::int32_t> {
    static constexpr nrbf::BinaryType binary = nrbf::BinaryType::Primitive;
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;
};
template <>
struct FileType<bool> {
    static constexpr nrbf::BinaryType binary = nrbf::BinaryType::Primitive;
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Boolean;
};
template <>
struct FileType<DateTime> {
    static constexpr nrbf::BinaryType binary = nrbf::BinaryType::Primitive;
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::DateTime;
};
template <>
struct FileType<IntArray> {
    static constexpr nrbf::BinaryType binary = nrbf::BinaryType::PrimitiveArray;
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;
};
template <>
struct FileType<BoolArray> {
    static constexpr nrbf::BinaryType binary = nrbf::BinaryType::PrimitiveArray;
    static constexpr nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Boolean;
};

// Inside a lambda, decltype of a const auto& parameter is a const reference, which has no nested
// Type, so the qualifiers come off first.
template <class Field>
using FieldType = typename std::remove_cvref_t<Field>::Type;

template <class T>
constexpr bool kIsArray = FileType<T>::binary == nrbf::BinaryType::PrimitiveArray;

struct MemberLayout {
    std::string_view name;
    nrbf::BinaryType type;
    nrbf::PrimitiveType primitive;
};

// Expands the field tuple into one entry per field. A change to the list therefore changes the
// written record and CheckLayout's expectation together, and files with the former layout are then
// refused.
constexpr auto kLayout = std::apply(
    [](const auto&... field) {
        return std::array<MemberLayout, sizeof...(field)>{MemberLayout{
            field.name, FileType<FieldType<decltype(field)>>::binary, FileType<FieldType<decltype(field)>>::primitive}...};
    },
    kPlayerDataFields);

// Header, the class record up to its values, and MessageEnd: everything but the library name and the values.
constexpr std::size_t kFixedSize = [] {
    // 17 is the header: a record byte and four 32-bit integers. Then come the class record's byte,
    // object id, name, member count and library id, and one byte for MessageEnd.
    std::size_t size = 17 + 1 + 4 + nrbf::StringSize(kClassName) + 4 + 4 + 1;
    for (const MemberLayout& member : kLayout) size += nrbf::StringSize(member.name) + 2;
    return size;
}();

template <class T>
std::size_t EncodedSize(const T& value) {
    if constexpr (kIsArray<T>) {
        constexpr std::size_t kElement = nrbf::PrimitiveSize(FileType<T>::primitive);
        // A present array costs 5 bytes for its reference and 10 for the head of its own record
        // (record byte, id, length, element type), then its elements: nine Int32 take 5 + 10 + 36
        // = 51.
        return value ? 5 + 10 + value->size() * kElement : 1;
    } else {
        return nrbf::PrimitiveSize(FileType<T>::primitive);
    }
}

// Writes what stands for one field inside the class record. A null array uses up no id, and
// WriteArray must skip it likewise, or later references would point at the wrong arrays.
template <class T>
void WriteValue(nrbf::Writer& writer, const T& value, std::int32_t& nextId) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        writer.Int32(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Byte(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        writer.Bits(DateTimeWord(value), 8);
    } else if (value) {
        writer.Reference(nextId++);
    } else {
        writer.Null();
    }
}

template <class T>
void WriteArray(nrbf::Writer& writer, const T& value, std::int32_t& nextId) {
    if constexpr (kIsArray<T>) {
        if (!value) return;
        writer.ArraySinglePrimitive(nextId++, static_cast<std::int32_t>(value->size()), FileType<T>::primitive);
        for (const auto element : *value) {
            if constexpr (std::is_same_v<T, BoolArray>) {
                writer.Byte(element ? 1 : 0);
            } else {
                writer.Int32(element);
            }
        }
    }
}

std::string Describe(nrbf::BinaryType type, nrbf::PrimitiveType primitive) {
    std::string text(nrbf::PrimitiveTypeName(primitive));
    if (type == nrbf::BinaryType::PrimitiveArray) text += " array";
    return text;
}

// Returns an empty text on a match, otherwise the first difference. The member count must be
// compared before the loop, which indexes record.members up to kLayout's size.
std::string CheckLayout(const nrbf::ClassRecord& record) {
    if (record.name != kClassName) return "the object is of class '" + record.name + "', not PlayerData";
    if (record.members.size() != kLayout.size()) {
        return "class PlayerData has " + std::to_string(record.members.size()) + " members, not " +
               std::to_string(kLayout.size());
    }
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const nrbf::MemberInfo& member = record.members[i];
        const MemberLayout& expected = kLayout[i];
        if (member.name != expected.name) {
            return "member " + std::to_string(i + 1) + " is '" + member.name + "', not '" +
                   std::string(expected.name) + "'";
        }
        if (member.type != expected.type || member.primitive != expected.primitive) {
            return "member '" + member.name + "' is stored as " + Describe(member.type, member.primitive) +
                   ", not " + Describe(expected.type, expected.primitive);
        }
    }
    return {};
}

// The stream already matches the layout: a primitive member holds a primitive, an array member a null or a
// reference to an array of its element type.
template <class T>
std::string ReadValue(const nrbf::Stream& stream, const nrbf::MemberValue& stored, std::string_view name, T& value) {
    if constexpr (kIsArray<T>) {
        const auto* reference = std::get_if<nrbf::MemberReference>(&stored);
        // A null in the file stays null; it does not fall back to a new profile's default array.
        if (reference == nullptr) {
            value.reset();
            return {};
        }
        const nrbf::PrimitiveArray* array = nrbf::FindArray(stream, reference->id);
        if (array == nullptr) return "member '" + std::string(name) + "' refers to a missing array";
        // The length comes from the file, not from the default: boosters stored with five elements
        // come back with five.
        value.emplace(nrbf::ElementCount(*array));
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::uint64_t bits = nrbf::ElementBits(*array, i);
            if constexpr (std::is_same_v<T, BoolArray>) {
                (*value)[i] = bits != 0;
            } else {
                (*value)[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
            }
        }
        return {};
    } else {
        const auto* primitive = std::get_if<nrbf::PrimitiveValue>(&stored);
        if (primitive == nullptr) return "member '" + std::string(name) + "' holds no value";
        if constexpr (std::is_same_v<T, std::int32_t>) {
            // Going through uint32_t keeps the low 32 bits and reads them as signed, so 0xFFFFFFFF
            // becomes -1.
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(primitive->bits));
        } else if constexpr (std::is_same_v<T, bool>) {
            value = primitive->bits != 0;
        } else {
            value = DateTimeFromWord(primitive->bits);
            if (value.ticks > kMaxDateTimeTicks) {
                return "member '" + std::string(name) + "': " + std::to_string(value.ticks) +
                       " ticks are past the last date-time";
            }
        }
        return {};
    }
}

}  // namespace

std::vector<std::uint8_t> EncodePlayerData(const PlayerData& data, std::string_view libraryName) {
    // The library record is added here because its name is the caller's. The total only sizes the
    // reservation: a wrong sum would cost a reallocation or spare memory, not a wrong stream.
    std::size_t size = kFixedSize + 1 + 4 + nrbf::StringSize(libraryName);
    ForEachPlayerDataField([&](const auto& field) { size += EncodedSize(data.*field.member); });
    std::vector<std::uint8_t> out;
    out.reserve(size);

    nrbf::Writer writer(out);
    nrbf::SerializationHeader header;
    header.rootId = kObjectId;
    writer.Header(header);
    writer.Library(kLibraryId, libraryName);
    writer.ClassWithMembersAndTypes(kObjectId, kClassName, static_cast<std::int32_t>(kLayout.size()));
    for (const MemberLayout& member : kLayout) writer.String(member.name);
    // The format puts all binary type bytes before the additional type information, hence two
    // loops. One further byte per member is enough because Primitive and PrimitiveArray each carry
    // just a primitive type.
    for (const MemberLayout& member : kLayout) writer.Byte(static_cast<std::uint8_t>(member.type));
    for (const MemberLayout& member : kLayout) writer.Byte(static_cast<std::uint8_t>(member.primitive));
    writer.Int32(kLibraryId);
    std::int32_t nextId = kFirstArrayId;
    ForEachPlayerDataField([&](const auto& field) { WriteValue(writer, data.*field.member, nextId); });
    // Restarts the count so that each array gets the number its reference was given. If
    // weeklyAchievementState is null, dailyAchievementState has 3 and allTimeAchievementState 4 in
    // both passes.
    nextId = kFirstArrayId;
    ForEachPlayerDataField([&](const auto& field) { WriteArray(writer, data.*field.member, nextId); });
    writer.MessageEnd();
    return out;
}

PlayerDataResult DecodePlayerData(std::span<const std::uint8_t> bytes) {
    nrbf::DecodeResult decoded = nrbf::Decode(bytes);
    if (!decoded) return {std::nullopt, std::move(decoded.error)};
    const nrbf::Stream& stream = *decoded.stream;
    // This must pass before any value is read: it ties position i in the stream to entry i of the
    // field list, and the walk below relies on that.
    if (std::string error = CheckLayout(stream.object); !error.empty()) return {std::nullopt, std::move(error)};

    PlayerData data;
    std::string error;
    std::size_t index = 0;
    ForEachPlayerDataField([&](const auto& field) {
        // The walk cannot be left early, so after a failure the remaining fields are skipped and
        // the first error is kept.
        if (error.empty()) error = ReadValue(stream, stream.object.values[index], field.name, data.*field.member);
        ++index;
    });
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {std::move(data), {}};
}

}  // namespace game
