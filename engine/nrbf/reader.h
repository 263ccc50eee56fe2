#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/nrbf/records.h"

namespace engine::nrbf {

struct DecodeResult {
    std::optional<Stream> stream;
    std::string error;  // empty when decoded; else what is wrong and at which byte offset
    explicit operator bool() const { return stream.has_value(); }
};

// Reads a stream of a header, any libraries, one class object with primitive and primitive-array members, the
// arrays they refer to, then MessageEnd and nothing after it. Every length is checked against the bytes left
// before anything is allocated for it, every reference must name an array of the member's element type, and
// ids must be positive and unique, so a damaged or hostile input is refused and never read past its end.
DecodeResult Decode(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
