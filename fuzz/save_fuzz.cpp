#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "game/profile/player_data.h"

// Any input either fails to decode or decodes to values that survive a write and a second read unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::PlayerDataResult first = game::DecodePlayerData(std::span(data, size));
    if (!first) {
        if (first.error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const game::PlayerDataResult second = game::DecodePlayerData(game::EncodePlayerData(*first.value));
    if (!second) {
        std::fprintf(stderr, "a re-encoded record does not decode: %s\n", second.error.c_str());
        std::abort();
    }
    if (*second.value != *first.value) {
        std::fprintf(stderr, "a re-encoded record decodes to other values\n");
        std::abort();
    }
    return 0;
}
