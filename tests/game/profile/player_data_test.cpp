/*
 * Checks the binary codec of PlayerData against fixture files and against streams built or damaged
 * in memory. Each fixture is compared with its JSON sidecar both ways: bytes decoded to values,
 * and sidecar values encoded to bytes. A hand-made profile serves the round trips and the array
 * ids. The damage tests start from valid bytes and cut them short, patch them in place, or decode
 * them with the generic reader, alter the class record and encode again; the decoder must refuse
 * the result. Fixed offsets tie the patches to the layout of the fixtures.
 */
#include "game/profile/player_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "game/profile/player_data_json.h"
#include "tests/game/profile/save_fixtures.h"

namespace game {
namespace {

using testing::kSaveFixtures;
using testing::ReadBytes;
using testing::ReadText;
using testing::SaveFixturePath;
using Bytes = std::vector<std::uint8_t>;

Bytes FixtureBytes(const std::string& name) { return ReadBytes(SaveFixturePath(name + ".pvs")); }

PlayerData SidecarValues(const std::string& name) {
    const PlayerDataResult result = PlayerDataFromJson(nlohmann::json::parse(ReadText(SaveFixturePath(name + ".json"))));
    // EXPECT, since ASSERT can only return from a void function. A failure is recorded and the
    // caller goes on with a default PlayerData.
    EXPECT_TRUE(result) << result.error;
    return result ? *result.value : PlayerData{};
}

PlayerData Decoded(const Bytes& bytes) {
    const PlayerDataResult result = DecodePlayerData(bytes);
    EXPECT_TRUE(result) << result.error;
    return result ? *result.value : PlayerData{};
}

// Every field different from its neighbours and from zero, a null array, an empty one, and kind bits 3.
PlayerData Distinct() {
    PlayerData d;
    d.level = 7;
    d.bonusLevel = -8;
    d.coins = 2147483647;
    d.yellowStars = -2147483647 - 1;
    d.redStars = 11;
    d.hapticsOn = true;
    d.hintOn = true;
    // The largest tick count together with both kind bits set: the ticks fill the low 62 bits of
    // the stored value and the kind the top two, so an overlap would show here.
    d.dayRefTime = {kMaxDateTimeTicks, 3};
    d.weekRefTime = {1, kDateTimeUtc};
    d.dailyAchievementState = std::vector<std::int32_t>{1, 2, 3};
    d.weeklyAchievementState.reset();
    d.allTimeAchievementState = std::vector<std::int32_t>{};
    // Parentheses, for 40 elements of -9; braces would make a list of the two numbers.
    d.dailyAchievementValue = std::vector<std::int32_t>(40, -9);
    // Four different bytes, so a wrong byte order changes the value.
    d.weeklyAchievementValue = std::vector<std::int32_t>{0x12345678};
    d.allTimeAchievementValue = std::vector<std::int32_t>{5};
    d.dailyGreenStars = 12;
    d.weeklyGreenStars = 13;
    d.dailyRewardState.reset();
    d.weeklyRewardState.reset();
    d.rankingRewardState = std::vector<std::int32_t>{0, 1};
    d.rankingExtraRewardCollected = 14;
    d.newYellowStars = 15;
    d.newLevel = true;
    d.lives = 16;
    d.lifeRefTime = {639334638000000000, kDateTimeLocal};
    d.infiniteLifeRefTime = {0, kDateTimeUnspecified};
    d.infiniteLifeDuration = 17;
    d.boostersLocked = std::vector<bool>{true, false, true, true, false};
    d.achievementsLocked = true;
    d.boosters = std::vector<std::int32_t>{18, 19, 20};
    d.rankIndex = -21;
    return d;
}

TEST(PlayerDataFixtures, EachFileDecodesToItsSidecarValues) {
    for (const char* name : kSaveFixtures) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Decoded(FixtureBytes(name)), SidecarValues(name));
    }
}

// Read straight from the files, so that a shared mistake of the codec and the JSON form cannot hide.
TEST(PlayerDataFixtures, KnownValuesOfTheFiles) {
    const PlayerData fresh = Decoded(FixtureBytes("new_profile"));
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.coins, 1000);
    EXPECT_EQ(fresh.lives, 5);
    EXPECT_EQ(fresh.dayRefTime, (DateTime{639334080000000000, kDateTimeLocal}));
    EXPECT_EQ(fresh.dailyAchievementValue, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fresh.boostersLocked, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(fresh.firstTry);

    const PlayerData played = Decoded(FixtureBytes("played_profile"));
    EXPECT_EQ(played.redStars, 2147483647);
    EXPECT_EQ(played.newYellowStars, -2147483647 - 1);
    EXPECT_EQ(played.dayRefTime, (DateTime{639090977665358979, kDateTimeUnspecified}));
    EXPECT_EQ(played.weekRefTime, (DateTime{639188063999999999, kDateTimeUtc}));
    EXPECT_EQ(played.boosters, (std::vector<std::int32_t>{5, 0, 2147483647}));

    const PlayerData other = Decoded(FixtureBytes("other_lengths"));
    EXPECT_EQ(other.weekRefTime, (DateTime{kMaxDateTimeTicks, kDateTimeUtc}));
    EXPECT_EQ(other.allTimeAchievementState, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(other.weeklyAchievementValue, std::vector<std::int32_t>{});  // empty, not null
    EXPECT_EQ(other.boostersLocked, (std::vector<bool>{false, false, true, true}));

    EXPECT_EQ(Decoded(FixtureBytes("null_array")).weeklyAchievementValue, std::nullopt);
}

TEST(PlayerDataFixtures, EncodingTheSidecarValuesGivesEachFileByteForByte) {
    for (const char* name : kSaveFixtures) {
        SCOPED_TRACE(name);
        // Equality of bytes also fixes what the values alone do not show, such as the default
        // library name and the numbering of the arrays.
        EXPECT_EQ(EncodePlayerData(SidecarValues(name)), FixtureBytes(name));
    }
}

TEST(PlayerDataCodec, RoundTripKeepsEveryFieldAndTheKindBits) {
    const PlayerData data = Distinct();
    EXPECT_EQ(Decoded(EncodePlayerData(data)), data);
    EXPECT_EQ(Decoded(EncodePlayerData(PlayerData{})), PlayerData{});
}

TEST(PlayerDataCodec, AnyLibraryNameIsRead) {
    const PlayerData data = Distinct();
    // Name lengths of 0, 5 and 300. The length prefix holds 7 bits per byte, so 300 needs two
    // bytes, 0xAC 0x02, and everything after the name moves.
    for (const std::string& library : {std::string(), std::string("Other"), std::string(300, 'n')}) {
        SCOPED_TRACE(library.size());
        EXPECT_EQ(Decoded(EncodePlayerData(data, library)), data);
    }
}

// The ids of the arrays follow member order, skipping null arrays.
TEST(PlayerDataCodec, ArrayIdsCountUpFromThreeOverTheNonNullArrays) {
    const engine::nrbf::DecodeResult stream = engine::nrbf::Decode(EncodePlayerData(Distinct()));
    ASSERT_TRUE(stream) << stream.error;
    std::vector<std::int32_t> ids;
    for (const auto& array : stream.stream->arrays) ids.push_back(array.objectId);
    // Eight of the eleven arrays are not null. The empty allTimeAchievementState still takes an
    // id, 4, right after dailyAchievementState with 3, and boosters comes last with 10.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
}

// Overwrites the first match in place. Both texts must have the same length, so that the length
// prefix and all later offsets stay valid.
Bytes Replaced(Bytes bytes, const std::string& from, const std::string& to) {
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    std::memcpy(bytes.data() + at, to.data(), to.size());
    return bytes;
}

// Takes the bytes by value, so the caller's stream stays whole. The size does not change, and the
// patch must fit between the offset and the end.
Bytes Patched(Bytes bytes, std::size_t offset, std::initializer_list<std::uint8_t> patch) {
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// A stream with the right class name and another layout, written by the generic codec.
Bytes WithMembers(const std::function<void(engine::nrbf::ClassRecord&)>& change) {
    engine::nrbf::DecodeResult stream = engine::nrbf::Decode(FixtureBytes("new_profile"));
    EXPECT_TRUE(stream);
    // The members and values of the record are parallel lists, so a change has to treat both alike
    // for the stream to remain well formed.
    change(stream.stream->object);
    return engine::nrbf::Encode(*stream.stream);
}

// Offsets in the fixtures: the class record at 91, its values at 722 after the member types and the library id.
constexpr std::size_t kClassAt = 91;
constexpr std::size_t kValuesAt = 722;
// 646: before the values come 36 type bytes, 36 bytes with the primitive type of each member, and
// the 4-byte library id. The primitive type of member i is therefore at kMemberTypesAt + 36 + i.
constexpr std::size_t kMemberTypesAt = kValuesAt - 4 - 2 * 36;

TEST(PlayerDataDamage, AWrongClassOrLayoutIsAnError) {
    namespace nrbf = engine::nrbf;
    const Bytes fresh = FixtureBytes("new_profile");
    struct Case {
        const char* name;
        Bytes input;
        const char* error;
    };
    // Member numbers in the errors count from 1, while the indexes into members count from 0:
    // coins is index 2 and member 3. In the first case, 0x05 is the length of the name, and its
    // literal is split because the c of coins would otherwise be read as another hex digit.
    const Case cases[] = {
        {"a renamed member", Replaced(fresh, "\x05" "coins", "\x05" "coinz"), "member 3 is 'coinz', not 'coins'"},
        {"another class", Replaced(fresh, "PlayerData", "PlayerDatb"), "class 'PlayerDatb', not PlayerData"},
        {"an Int32 member stored as Int64", WithMembers([](nrbf::ClassRecord& c) {
             // Type and value change together, so the stream itself is valid and only the
             // comparison with the PlayerData layout can refuse it.
             c.members[0].primitive = nrbf::PrimitiveType::Int64;
             c.values[0] = nrbf::PrimitiveValue{nrbf::PrimitiveType::Int64, 1};
         }),
         "member 'level' is stored as Int64, not Int32"},
        {"an int array stored as a Boolean array", Patched(fresh, kMemberTypesAt + 36 + 11, {0x01}),
         "member 'dailyAchievementState' is an array of Boolean but refers to an array of Int32"},
        {"a member missing", WithMembers([](nrbf::ClassRecord& c) {
             c.members.pop_back();
             c.values.pop_back();
         }),
         "class PlayerData has 35 members, not 36"},
        {"members swapped", WithMembers([](nrbf::ClassRecord& c) {
             std::swap(c.members[0], c.members[1]);
             std::swap(c.values[0], c.values[1]);
         }),
         "member 1 is 'bonusLevel', not 'level'"},
        {"a bool member stored as Int32", WithMembers([](nrbf::ClassRecord& c) {
             c.members[5].primitive = nrbf::PrimitiveType::Int32;
             c.values[5] = nrbf::PrimitiveValue{nrbf::PrimitiveType::Int32, 1};
         }),
         "member 'hapticsOn' is stored as Int32, not Boolean"},
        {"a date-time member stored as an array", WithMembers([](nrbf::ClassRecord& c) {
             // The primitive type stays DateTime, hence "DateTime array" in the error. A null
             // value avoids the need for an array record.
             c.members[9].type = nrbf::BinaryType::PrimitiveArray;
             c.values[9] = nrbf::ObjectNull{};
         }),
         "member 'dayRefTime' is stored as DateTime array, not DateTime"},
        {"ticks past the last date-time",
         Patched(fresh, kValuesAt + 4 * 5 + 4, {0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0x3f}),
         "member 'dayRefTime': 4611686018427322368 ticks are past the last date-time"},
        {"a huge array length", Patched(fresh, 866 + 5, {0xff, 0xff, 0xff, 0x7f}),
         "data ends inside array 3 (2147483647 elements of Int32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerDataResult result = DecodePlayerData(c.input);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(PlayerDataDamage, EveryTruncationIsAnError) {
    const Bytes bytes = FixtureBytes("played_profile");
    // Stops one short of the full size, since the whole file is valid. The last prefix lacks just
    // the MessageEnd byte.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(DecodePlayerData(std::span(bytes).first(length))) << "accepted the first " << length << " bytes";
    }
}

// Each record's type byte, each array reference's record byte, and the MessageEnd.
TEST(PlayerDataDamage, EveryFlippedRecordByteIsAnError) {
    const Bytes bytes = FixtureBytes("new_profile");
    // The stream header at 0, the library record at 17, the class record and the MessageEnd have
    // fixed places; the loops below find the rest.
    std::vector<std::size_t> offsets = {0, 17, kClassAt, bytes.size() - 1};
    for (std::size_t at = kValuesAt; at < 866; ++at) {
        // An array reference is 0x09 and a little-endian Int32 id. The eleven arrays have ids 3 to
        // 13, so testing for a low byte in that range and a zero after it keeps out most chance
        // 0x09 bytes within other values.
        if (bytes[at] == 0x09 && bytes[at + 1] >= 3 && bytes[at + 1] <= 13 && bytes[at + 2] == 0) offsets.push_back(at);
    }
    // Array records follow one another from 866, and the MessageEnd byte ends the walk because it
    // is not 0x0f.
    for (std::size_t at = 866; bytes[at] == 0x0f;) {
        offsets.push_back(at);
        // The low two bytes of the length are enough for the short arrays of this fixture.
        const std::size_t length = bytes[at + 5] | bytes[at + 6] << 8;
        // Ten bytes come before the elements: record type, 4-byte id, 4-byte length and element
        // type. A Boolean takes one byte and an Int32 four, so nine Int32 make a record of 46
        // bytes and three Booleans one of 13.
        at += 10 + length * (bytes[at + 9] == 0x01 ? 1 : 4);
    }
    // Four fixed places, eleven references and eleven array records. A scan that missed one or
    // matched a stray byte would change the sum.
    EXPECT_EQ(offsets.size(), 4u + 11u + 11u);
    for (const std::size_t at : offsets) {
        // Lowest bit, highest bit and all bits: 0x09 becomes 0x08, 0x89 and 0xf6.
        for (const std::uint8_t mask : {0x01, 0x80, 0xff}) {
            // A fresh copy, so that each attempt has exactly one damaged byte.
            Bytes damaged = bytes;
            damaged[at] ^= mask;
            // The mask is widened to int because a stream prints a uint8_t as a character.
            EXPECT_FALSE(DecodePlayerData(damaged)) << "offset " << at << " mask " << int{mask};
        }
    }
}

}  // namespace
}  // namespace game
