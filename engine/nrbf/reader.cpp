/*
 * Decodes a stream of tagged records into a header, libraries, one class object and arrays of
 * primitives, or into an error text that starts with a byte offset. Bytes are consumed front to
 * back through small bounded read helpers, and the first failure stores its message and travels up
 * as false. Ids and their offsets are collected along the way. Once MessageEnd arrives, a last
 * pass checks that ids are unique and that references lead to arrays of the right type; it has to
 * wait until then because an array may follow the class that refers to it.
 */
#include "engine/nrbf/reader.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

// Decodes each character to its code point, so the value can be checked as well as the byte
// pattern. The bytes E2 82 AC start from 2, become 0x82 and end as 0x20AC, which is at least 0x800
// and passes. C0 80 decodes to 0, below the 0x80 a two-byte form must reach, and is refused.
bool IsUtf8(std::span<const std::uint8_t> text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint8_t lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t smallest = 0;
        if ((lead & 0xe0) == 0xc0) {
            length = 2, code = lead & 0x1fu, smallest = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, code = lead & 0x0fu, smallest = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, code = lead & 0x07u, smallest = 0x10000;
        } else {
            return false;
        }
        // Must precede the loop below, which indexes up to length - 1 bytes past i. The
        // subtraction cannot wrap because i is less than the size here.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const std::uint8_t next = text[i + k];
            if ((next & 0xc0) != 0x80) return false;
            code = code << 6 | (next & 0x3fu);
        }
        // Overlong forms, UTF-16 surrogates and values past Unicode's range are not UTF-8.
        if (code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Good for one call, as the position and the collected records are not reset. A failure
    // discards whatever was read so far and returns only the error.
    DecodeResult Run() {
        if (!ReadStream()) return DecodeResult{std::nullopt, error_};
        return DecodeResult{std::move(stream_), {}};
    }

private:
    // An id with the offset of the record that defined it, kept so that a duplicate found at the
    // end can still be reported where it stands.
    struct IdAt {
        std::int32_t id;
        std::size_t offset;
    };

    // Cannot wrap: pos_ moves only in Take, and only after the size was found to fit.
    std::size_t Left() const { return bytes_.size() - pos_; }

    // Returns false so that a caller can record the error and leave in one statement.
    bool Fail(std::size_t at, const std::string& message) {
        error_ = "offset " + std::to_string(at) + ": " + message;
        return false;
    }

    bool Truncated(std::size_t size, std::string_view what) {
        return Fail(pos_, "data ends inside " + std::string(what) + " (" + std::to_string(size) + " bytes needed, " +
                              std::to_string(Left()) + " left)");
    }

    bool Take(std::size_t size, std::string_view what, std::span<const std::uint8_t>& out) {
        // Comparing with what is left, rather than adding size to pos_, avoids overflow for a huge
        // size. A refused read leaves pos_ and out untouched.
        if (size > Left()) return Truncated(size, what);
        out = bytes_.subspan(pos_, size);
        pos_ += size;
        return true;
    }

    bool Bits(std::size_t size, std::string_view what, std::uint64_t& out) {
        std::span<const std::uint8_t> raw;
        if (!Take(size, what, raw)) return false;
        out = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x100 = 300. The widening before
        // the shift keeps the high bytes, and size must not exceed 8.
        for (std::size_t i = 0; i < size; ++i) out |= std::uint64_t{raw[i]} << (8 * i);
        return true;
    }

    bool Byte(std::string_view what, std::uint8_t& out) {
        std::uint64_t bits = 0;
        if (!Bits(1, what, bits)) return false;
        out = static_cast<std::uint8_t>(bits);
        return true;
    }

    bool Int32(std::string_view what, std::int32_t& out) {
        std::uint64_t bits = 0;
        if (!Bits(4, what, bits)) return false;
        // Going through the unsigned 32-bit type keeps the bit pattern, so FF FF FF FF becomes -1.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        return true;
    }

    bool Id(std::string_view what, std::int32_t& out) {
        // Taken before the read, so the error points at the first byte of the id and not past it.
        const std::size_t at = pos_;
        if (!Int32(what, out)) return false;
        if (out <= 0) return Fail(at, std::string(what) + " " + std::to_string(out) + " is not positive");
        return true;
    }

    // The length comes first, seven bits per byte with the lowest group first; a set top bit means
    // another byte follows. AC 02 gives 0x2C + (2 << 7) = 300. Length and text are both checked
    // before out is changed.
    bool String(std::string_view what, std::string& out) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            if (i == 5) return Fail(at, "the length of " + std::string(what) + " runs over 5 bytes");
            std::uint8_t part = 0;
            if (!Byte(what, part)) return false;
            length |= static_cast<std::uint32_t>(part & 0x7f) << (7 * i);
            if ((part & 0x80) == 0) {
                // Four bytes supply 28 bits, so the fifth may add only three more: 0x07 still
                // reaches 2^31 - 1, while 0x08 would set bit 31.
                if (i == 4 && part > 0x07) return Fail(at, "the length of " + std::string(what) + " is over 2^31 - 1");
                break;
            }
        }
        std::span<const std::uint8_t> text;
        if (!Take(length, what, text)) return false;
        if (!IsUtf8(text)) return Fail(at, std::string(what) + " is not UTF-8");
        out.assign(text.begin(), text.end());
        return true;
    }

    // The code is the byte just read.
    bool Unsupported(std::uint8_t code, const std::string& owner) {
        return Fail(pos_ - 1, owner + ": primitive type " + std::to_string(code) + " is not supported");
    }

    // The caller passes the offset because the byte has already been consumed, or lies inside an
    // array taken as a whole.
    bool BooleanByte(std::size_t at, std::string_view what, std::uint64_t bits) {
        if (bits <= 1) return true;
        return Fail(at, std::string(what) + ": Boolean byte " + std::to_string(bits) + " is neither 0 nor 1");
    }

    bool ReadStream() {
        std::uint8_t type = 0;
        if (!Byte("the header", type)) return false;
        if (type != static_cast<std::uint8_t>(RecordType::SerializationHeader)) {
            return Fail(0, "the stream does not start with a header record (record type " + std::to_string(type) + ")");
        }
        if (!ReadHeader()) return false;
        bool haveClass = false;
        for (;;) {
            // The offset of the record's type byte. It is handed to the readers, which start after
            // that byte, so that errors and collected ids can name the start of the record.
            const std::size_t at = pos_;
            if (!Byte("a record type (no MessageEnd)", type)) return false;
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary(at)) return false;
                    break;
                case RecordType::ClassWithMembersAndTypes:
                    if (haveClass) return Fail(at, "a second class record; the stream holds one object");
                    if (!ReadClass(at)) return false;
                    haveClass = true;
                    break;
                case RecordType::ArraySinglePrimitive:
                    if (!ReadArray(at)) return false;
                    break;
                case RecordType::MessageEnd:
                    // MessageEnd must be the last byte, and it is the only way out of the loop
                    // that can succeed.
                    if (Left() != 0) return Fail(pos_, std::to_string(Left()) + " bytes after MessageEnd");
                    if (!haveClass) return Fail(at, "the stream ends without a class record");
                    return Resolve();
                case RecordType::SerializationHeader: return Fail(at, "a second header record");
                default: return Fail(at, "record type " + std::to_string(type) + " is not supported");
            }
        }
    }

    bool ReadHeader() {
        SerializationHeader& header = stream_.header;
        if (!Int32("the header's root id", header.rootId) || !Int32("the header's header id", header.headerId)) {
            return false;
        }
        const std::size_t versionAt = pos_;
        if (!Int32("the header's major version", header.majorVersion) ||
            !Int32("the header's minor version", header.minorVersion)) {
            return false;
        }
        // Checked before any other record is read, since the rest is parsed by the rules of
        // version 1.0.
        if (header.majorVersion != 1 || header.minorVersion != 0) {
            return Fail(versionAt, "format version " + std::to_string(header.majorVersion) + "." +
                                       std::to_string(header.minorVersion) + " is not 1.0");
        }
        return true;
    }

    bool ReadLibrary(std::size_t at) {
        BinaryLibrary library;
        if (!Id("a library id", library.id) || !String("a library name", library.name)) return false;
        // A repeated id is accepted here and refused later by Unique, which spares a search for
        // each record.
        libraryIds_.push_back({library.id, at});
        stream_.libraries.push_back(std::move(library));
        return true;
    }

    bool ReadClass(std::size_t at) {
        ClassRecord& record = stream_.object;
        if (!Id("the class's object id", record.objectId) || !String("the class name", record.name)) return false;
        objectIds_.push_back({record.objectId, at});
        const std::size_t countAt = pos_;
        std::int32_t count = 0;
        if (!Int32("the member count", count)) return false;
        // Has to come before the cast below, which would turn -1 into a huge unsigned count and
        // produce a misleading message.
        if (count < 0) return Fail(countAt, "negative member count " + std::to_string(count));
        // Each member takes at least a name length, a type, an element type and a one-byte value.
        if (static_cast<std::size_t>(count) > Left() / 4) {
            return Fail(countAt, "data ends inside the members (" + std::to_string(count) + " need at least " +
                                     std::to_string(4 * static_cast<std::uint64_t>(count)) + " bytes, " +
                                     std::to_string(Left()) + " left)");
        }
        // Grown as the names are read, so memory follows the bytes there are, not the count claimed.
        for (std::int32_t i = 0; i < count; ++i) {
            MemberInfo& member = record.members.emplace_back();
            if (!String("a member name", member.name)) return false;
        }
        // The descriptions are stored by column, not by member: for two members the bytes run
        // name, name, type, type, code, code. Hence three loops over the same list, in this order.
        for (MemberInfo& member : record.members) {
            std::uint8_t type = 0;
            if (!Byte("the member types", type)) return false;
            member.type = static_cast<BinaryType>(type);
            if (member.type != BinaryType::Primitive && member.type != BinaryType::PrimitiveArray) {
                return Fail(pos_ - 1, "member " + Quoted(member.name) + ": member type " + std::to_string(type) +
                                          " is not supported");
            }
        }
        for (MemberInfo& member : record.members) {
            std::uint8_t code = 0;
            if (!Byte("the members' primitive types", code)) return false;
            member.primitive = static_cast<PrimitiveType>(code);
            // A size of 0 marks a code this reader cannot handle. Refusing it here means
            // ReadValues can rely on a size for each member.
            if (PrimitiveSize(member.primitive) == 0) return Unsupported(code, "member " + Quoted(member.name));
        }
        const std::size_t libraryAt = pos_;
        if (!Int32("the class's library id", record.libraryId)) return false;
        // Only libraries read so far are searched, so a library record has to precede the class
        // that names it.
        const bool known = std::any_of(libraryIds_.begin(), libraryIds_.end(),
                                       [&](const IdAt& library) { return library.id == record.libraryId; });
        if (!known) {
            return Fail(libraryAt, "class " + Quoted(record.name) + " names library " +
                                       std::to_string(record.libraryId) + ", which no earlier record defines");
        }
        return ReadValues(record);
    }

    // Reads one value per member in the order of the descriptions. A primitive lies in place,
    // while an array member holds a nested record: either a null or the id of an array found
    // elsewhere in the stream.
    bool ReadValues(ClassRecord& record) {
        record.values.reserve(record.members.size());
        valueOffsets_.reserve(record.members.size());
        for (const MemberInfo& member : record.members) {
            const std::size_t at = pos_;
            valueOffsets_.push_back(at);
            const auto what = [&] { return "the value of member " + Quoted(member.name); };
            if (member.type == BinaryType::Primitive) {
                const std::size_t size = PrimitiveSize(member.primitive);
                // Testing the room first means the Bits call below cannot fail, so its result is
                // ignored and its label left empty. The message text, which has to be built, is
                // then not needed for a numeric member that fits.
                if (size > Left()) return Truncated(size, what());
                std::uint64_t bits = 0;
                Bits(size, {}, bits);
                if (member.primitive == PrimitiveType::Boolean && !BooleanByte(at, what(), bits)) return false;
                record.values.emplace_back(PrimitiveValue{member.primitive, bits});
                continue;
            }
            std::uint8_t type = 0;
            if (Left() < 1) return Truncated(1, what());
            Byte({}, type);
            if (type == static_cast<std::uint8_t>(RecordType::ObjectNull)) {
                record.values.emplace_back(ObjectNull{});
            } else if (type == static_cast<std::uint8_t>(RecordType::MemberReference)) {
                MemberReference reference;
                if (Left() < 4) return Truncated(4, what());
                Int32({}, reference.id);
                if (reference.id <= 0) {
                    // One past the record's type byte, which is where the id begins.
                    return Fail(at + 1, what() + ": reference " + std::to_string(reference.id) + " is not positive");
                }
                record.values.emplace_back(reference);
            } else {
                return Fail(at, what() + ": expected a MemberReference or ObjectNull record, found record type " +
                                    std::to_string(type));
            }
        }
        return true;
    }

    bool ReadArray(std::size_t at) {
        PrimitiveArray array;
        if (!Id("an array's object id", array.objectId)) return false;
        const std::string what = "array " + std::to_string(array.objectId);
        const std::size_t lengthAt = pos_;
        std::int32_t length = 0;
        std::uint8_t code = 0;
        if (!Int32("an array's length", length)) return false;
        if (length < 0) return Fail(lengthAt, what + ": negative length " + std::to_string(length));
        if (!Byte("an array's element type", code)) return false;
        array.type = static_cast<PrimitiveType>(code);
        if (PrimitiveSize(array.type) == 0) return Unsupported(code, what);
        const std::size_t size = static_cast<std::size_t>(length) * PrimitiveSize(array.type);
        // Tested before anything is copied, so a large claimed length in a short stream costs no
        // memory. Three elements of 4 bytes need 12 bytes here.
        if (size > Left()) {
            return Fail(lengthAt, "data ends inside " + what + " (" + std::to_string(length) + " elements of " +
                                      std::string(PrimitiveTypeName(array.type)) + ", " + std::to_string(size) +
                                      " bytes needed, " + std::to_string(Left()) + " left)");
        }
        const std::size_t elementsAt = pos_;
        std::span<const std::uint8_t> elements;
        if (!Take(size, what, elements)) return false;
        if (array.type == PrimitiveType::Boolean) {
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if (!BooleanByte(elementsAt + i, what + " element " + std::to_string(i), elements[i])) return false;
            }
        }
        // Elements stay as the raw bytes of the stream, in its byte order; nothing is converted to
        // numbers here.
        array.elements.assign(elements.begin(), elements.end());
        // Arrays and the class share one list of ids, so an array that reuses the class's id is
        // caught as a duplicate too.
        objectIds_.push_back({array.objectId, at});
        stream_.arrays.push_back(std::move(array));
        return true;
    }

    // Sorting keeps the check linear-logarithmic however many records a hostile stream holds.
    bool Unique(std::vector<IdAt>& ids, std::string_view what) {
        // Equal ids are ordered by offset, so the error names the later use. Id 5 at offset 40, id
        // 3 at 20 and id 5 at 10 sort to 3, 5 at 10, 5 at 40, and offset 40 is reported.
        std::sort(ids.begin(), ids.end(),
                  [](const IdAt& a, const IdAt& b) { return a.id != b.id ? a.id < b.id : a.offset < b.offset; });
        const auto twice =
            std::adjacent_find(ids.begin(), ids.end(), [](const IdAt& a, const IdAt& b) { return a.id == b.id; });
        if (twice == ids.end()) return true;
        return Fail(std::next(twice)->offset, std::string(what) + " " + std::to_string(twice->id) + " is used twice");
    }

    // Runs once the whole stream is read. Uniqueness comes first because the lookup below takes
    // the first array with a matching id and would silently pass over a second one.
    bool Resolve() {
        if (!Unique(libraryIds_, "library id") || !Unique(objectIds_, "object id")) return false;
        const ClassRecord& record = stream_.object;
        // Offset 1 in the error is the place of the root id, right after the header's type byte.
        if (stream_.header.rootId != record.objectId) {
            return Fail(1, "the root id " + std::to_string(stream_.header.rootId) + " is not the class object's id " +
                               std::to_string(record.objectId));
        }
        // Pairs of array id and index, sorted for binary search, so that many members and many
        // arrays do not multiply into a slow scan.
        std::vector<std::pair<std::int32_t, std::size_t>> byId;
        byId.reserve(stream_.arrays.size());
        for (std::size_t i = 0; i < stream_.arrays.size(); ++i) byId.emplace_back(stream_.arrays[i].objectId, i);
        std::sort(byId.begin(), byId.end());
        for (std::size_t m = 0; m < record.members.size(); ++m) {
            const auto* reference = std::get_if<MemberReference>(&record.values[m]);
            if (reference == nullptr) continue;
            const MemberInfo& member = record.members[m];
            // Index 0 is the smallest possible, so the search lands on the wanted id if it exists
            // and otherwise on the next larger one. With ids 2 and 5, a search for 3 lands on 5,
            // which is why the id is compared again. The class's own id is not in the list, so a
            // reference to it fails as well.
            const auto found = std::lower_bound(byId.begin(), byId.end(), std::make_pair(reference->id, std::size_t{0}));
            if (found == byId.end() || found->first != reference->id) {
                return Fail(valueOffsets_[m], "member " + Quoted(member.name) + " refers to object " +
                                                  std::to_string(reference->id) + ", which is no array of the stream");
            }
            const PrimitiveType type = stream_.arrays[found->second].type;
            // The class declares an element type and the array carries its own; they must agree,
            // or a user of the member would read the raw bytes with the wrong type.
            if (type != member.primitive) {
                return Fail(valueOffsets_[m], "member " + Quoted(member.name) + " is an array of " +
                                                  std::string(PrimitiveTypeName(member.primitive)) +
                                                  " but refers to an array of " +
                                                  std::string(PrimitiveTypeName(type)));
            }
        }
        return true;
    }

    // A view of the caller's bytes, which have to stay valid until Run returns.
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;
    Stream stream_;
    std::vector<IdAt> libraryIds_;
    std::vector<IdAt> objectIds_;
    // Parallel to the class's members and values: entry m is where the value of member m began, so
    // Resolve can point there long after pos_ has moved on.
    std::vector<std::size_t> valueOffsets_;
};

}  // namespace

// Each call gets a fresh Reader, so nothing carries over from one stream to the next.
DecodeResult Decode(std::span<const std::uint8_t> bytes) { return Reader(bytes).Run(); }

}  // namespace engine::nrbf
