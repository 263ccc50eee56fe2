/*
 * Names the primitive types, and reads or builds a primitive array's raw bytes one element at a
 * time, with PrimitiveSize giving the step. AppendElement and ElementBits shift rather than copy
 * memory, so the little-endian layout does not depend on the host.
 */
#include "engine/nrbf/records.h"

namespace engine::nrbf {

std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
    }
    return "unsupported";
}

std::size_t ElementCount(const PrimitiveArray& array) {
    const std::size_t size = PrimitiveSize(array.type);
    // A code with no size counts as empty instead of dividing by zero; 10 bytes of Int32 count as
    // 2 elements.
    return size == 0 ? 0 : array.elements.size() / size;
}

std::uint64_t ElementBits(const PrimitiveArray& array, std::size_t index) {
    const std::size_t size = PrimitiveSize(array.type);
    // The index must be below ElementCount(array).
    const std::uint8_t* p = array.elements.data() + index * size;
    std::uint64_t bits = 0;
    // Int16 bytes 0x34, 0x12 give 0x1234; negative values come back zero-extended.
    for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{p[i]} << (8 * i);
    return bits;
}

void AppendElement(PrimitiveArray& array, std::uint64_t bits) {
    const std::size_t size = PrimitiveSize(array.type);
    for (std::size_t i = 0; i < size; ++i) array.elements.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

const PrimitiveArray* FindArray(const Stream& stream, std::int32_t id) {
    for (const PrimitiveArray& array : stream.arrays) {
        // Points into stream.arrays, so it is valid only until that vector reallocates.
        if (array.objectId == id) return &array;
    }
    return nullptr;
}

}  // namespace engine::nrbf
