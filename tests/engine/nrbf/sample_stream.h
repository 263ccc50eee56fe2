/*
 * Builds the stream that the round-trip tests start from, together with the helper that makes its
 * arrays. The ids link the parts: the object names its library by id, and its values name the
 * arrays.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/nrbf/records.h"

namespace engine::nrbf::testing {

// Elements are given as raw bits in 64-bit slots, whatever the type, and AppendElement adds them
// in order.
inline PrimitiveArray MakeArray(std::int32_t id, PrimitiveType type, std::initializer_list<std::uint64_t> elements) {
    PrimitiveArray array{id, type, {}};
    for (const std::uint64_t bits : elements) AppendElement(array, bits);
    return array;
}

// One object with a member of each kind: three primitives, two arrays and a null array.
inline Stream SampleStream() {
    Stream stream;
    stream.libraries = {{2, "Sample, Version=1.0.0.0"}};
    stream.object.objectId = 1;
    stream.object.name = "Sample";
    stream.object.members = {
        {"count", BinaryType::Primitive, PrimitiveType::Int32},
        {"on", BinaryType::Primitive, PrimitiveType::Boolean},
        {"when", BinaryType::Primitive, PrimitiveType::DateTime},
        {"values", BinaryType::PrimitiveArray, PrimitiveType::Int32},
        {"flags", BinaryType::PrimitiveArray, PrimitiveType::Boolean},
        {"none", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    };
    stream.object.libraryId = 2;
    // One value per member, in the same order. References 3 and 4 must match the array ids below,
    // and 0xfffffffe is -2 as an Int32.
    stream.object.values = {
        PrimitiveValue{PrimitiveType::Int32, 0xfffffffe},
        PrimitiveValue{PrimitiveType::Boolean, 1},
        PrimitiveValue{PrimitiveType::DateTime, 0x88df5ef55b338000},
        MemberReference{3},
        MemberReference{4},
        ObjectNull{},
    };
    stream.arrays = {MakeArray(3, PrimitiveType::Int32, {1, 0xffffffff, 0x12345678}),
                     MakeArray(4, PrimitiveType::Boolean, {1, 0, 1})};
    return stream;
}

}  // namespace engine::nrbf::testing
