/*
 * Checks the JSON form of a PlayerData in both directions. Going out, values decoded from the
 * binary fixtures or set by hand must give the exact text, field order and date-time objects.
 * Coming back, that text must rebuild an equal PlayerData. The rejection test starts from the JSON
 * of a new profile, changes one thing per case and looks for a piece of the expected error text.
 */
#include "game/profile/player_data_json.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "game/profile/player_data.h"
#include "tests/game/profile/save_fixtures.h"

namespace game {
namespace {

using nlohmann::json;
using testing::kSaveFixtures;
using testing::ReadBytes;
using testing::ReadText;
using testing::SaveFixturePath;

json NewProfileJson() { return json::parse(ReadText(SaveFixturePath("new_profile.json"))); }

TEST(PlayerDataJson, TextOfEachFileEqualsItsSidecar) {
    for (const char* name : kSaveFixtures) {
        SCOPED_TRACE(name);
        const PlayerDataResult decoded = DecodePlayerData(ReadBytes(SaveFixturePath(std::string(name) + ".pvs")));
        // ASSERT rather than EXPECT, because the next line dereferences the value, which is there
        // only after a successful decode.
        ASSERT_TRUE(decoded) << decoded.error;
        // Compares whole texts, so indentation, field order and line ends count as well as the
        // values.
        EXPECT_EQ(PlayerDataJsonText(*decoded.value), ReadText(SaveFixturePath(std::string(name) + ".json")));
    }
}

TEST(PlayerDataJson, FieldsComeInMemberOrderWithDateTimesAsTicksAndKind) {
    PlayerData data;
    data.dayRefTime = {639334080000000000, 3};
    data.boostersLocked.reset();
    // ordered_json keeps the order of insertion, while plain json sorts its keys, so only this
    // type can show member order.
    const nlohmann::ordered_json object = PlayerDataToJson(data);
    ASSERT_EQ(object.size(), 36u);
    EXPECT_EQ(object.begin().key(), "level");
    EXPECT_EQ(std::prev(object.end()).key(), "rankIndex");
    EXPECT_EQ(object["dayRefTime"].dump(), R"({"ticks":639334080000000000,"kind":3})");
    // A null array still has its key, with the value null. The reader reports an absent key as a
    // missing field.
    EXPECT_TRUE(object["boostersLocked"].is_null());
}

TEST(PlayerDataJson, ReadingTheJsonGivesTheValuesBack) {
    PlayerData data;
    // Int32 minimum, written as a subtraction because 2147483648 does not fit in an int.
    data.coins = -2147483647 - 1;
    data.soundOn = true;
    data.weekRefTime = {kMaxDateTimeTicks, 3};
    // Empty but not null, and the comparison below must tell the two apart.
    data.dailyAchievementState = std::vector<std::int32_t>{};
    data.boosters = std::vector<std::int32_t>{2147483647, -1};
    data.boostersLocked = std::vector<bool>{false, true};
    // Goes through real text, and json::parse gives an object with sorted keys, so the reader has
    // to find fields by name and not by position.
    const PlayerDataResult back = PlayerDataFromJson(json::parse(PlayerDataJsonText(data)));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, data);
}

TEST(PlayerDataJson, BadValuesAreRefusedWithTheFieldNamed) {
    struct Case {
        const char* name;
        void (*change)(json&);
        // Only a part of the message has to match, which lets a case leave out the end of a long
        // range.
        const char* error;
    };
    // Range cases sit just past a limit, such as 2147483648 for Int32, or where a narrowing cast
    // would hide the error: 18446744073709551615 would turn into -1 and 4294967296 into 0, both
    // valid Int32 values. The element numbers in the errors count from 0.
    const Case cases[] = {
        {"missing field", [](json& j) { j.erase("coins"); }, "missing field 'coins'"},
        {"unknown field", [](json& j) { j["coin"] = 1; }, "unknown field 'coin'"},
        {"text for an integer", [](json& j) { j["coins"] = "1000"; }, "field 'coins': expected an integer, found string"},
        {"fraction for an integer", [](json& j) { j["lives"] = 1.5; }, "field 'lives': expected an integer, found number"},
        {"boolean for an integer", [](json& j) { j["level"] = true; }, "field 'level': expected an integer"},
        {"above Int32", [](json& j) { j["coins"] = 2147483648; }, "field 'coins': 2147483648 is outside -2147483648.."},
        {"below Int32", [](json& j) { j["coins"] = -2147483649; }, "field 'coins': -2147483649 is outside"},
        {"far above Int32", [](json& j) { j["coins"] = 18446744073709551615u; }, "is outside"},
        {"integer for a boolean", [](json& j) { j["soundOn"] = 1; }, "field 'soundOn': expected true or false"},
        {"kind 4", [](json& j) { j["dayRefTime"]["kind"] = 4; }, "field 'dayRefTime' kind: 4 is outside 0..3"},
        {"kind -1", [](json& j) { j["dayRefTime"]["kind"] = -1; }, "field 'dayRefTime' kind: -1 is outside 0..3"},
        {"negative ticks", [](json& j) { j["lifeRefTime"]["ticks"] = -1; }, "field 'lifeRefTime' ticks: -1 is outside"},
        {"ticks past the last date-time", [](json& j) { j["lifeRefTime"]["ticks"] = 3155378976000000000; },
         "3155378976000000000 is outside 0..3155378975999999999"},
        {"date-time without kind", [](json& j) { j["weekRefTime"].erase("kind"); }, "field 'weekRefTime': expected"},
        {"date-time with more", [](json& j) { j["weekRefTime"]["zone"] = 0; }, "field 'weekRefTime': expected"},
        {"date-time as a number", [](json& j) { j["weekRefTime"] = 5; }, "field 'weekRefTime': expected"},
        {"array as an object", [](json& j) { j["boosters"] = json::object(); }, "field 'boosters': expected an array"},
        {"array element of a wrong type", [](json& j) { j["boosters"][2] = "x"; },
         "field 'boosters' element 2: expected an integer"},
        {"array element out of range", [](json& j) { j["boosters"][0] = 4294967296; }, "field 'boosters' element 0"},
        {"bool array with numbers", [](json& j) { j["boostersLocked"][1] = 0; },
         "field 'boostersLocked' element 1: expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so that a change does not carry over and cause the next case's
        // error.
        json profile = NewProfileJson();
        c.change(profile);
        const PlayerDataResult result = PlayerDataFromJson(profile);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    // The root is checked too: an array has no fields to name, so the error speaks of the whole
    // document.
    EXPECT_NE(PlayerDataFromJson(json::array()).error.find("not a JSON object"), std::string::npos);
}

}  // namespace
}  // namespace game
