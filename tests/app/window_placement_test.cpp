/*
 * Checks how a window's place is chosen, fitted to a display and kept in a file. FirstPlacement
 * works from the usable area alone, KeptOnDisplay fits a remembered place into that area, and
 * ReadPlacement and WritePlacement tell of failure through their result. The file tests work in a
 * temporary folder of their own and remove it at the end.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/not_a_file.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

TEST(WindowPlacement, AFirstWindowIsPortraitAtMostEightyFivePercentOfTheUsableHeight) {
    struct Case {
        Placement usable;
        Placement first;
    };
    // The expected numbers are 85 percent of the height, nine sixteenths of that as the width,
    // both cut to whole numbers, then centred: 1040 gives 884 and 497, with x = (1920 - 497) / 2 =
    // 711. The area's own corner is added, as in y = 27 + (741 - 629) / 2 = 83. In the last row
    // 425 is too low, so 270 by 480 is used.
    const Case cases[] = {
        {{0, 0, 1920, 1040}, {711, 78, 497, 884}},
        {{0, 27, 1366, 741}, {506, 83, 353, 629}},
        {{1920, 0, 2560, 1400}, {2865, 105, 669, 1190}},
        {{0, 0, 800, 500}, {265, 10, 270, 480}},  // never below a legible size
    };
    for (const Case& c : cases) {
        const Placement p = FirstPlacement(c.usable);
        EXPECT_EQ(p, c.first) << c.usable.width << "x" << c.usable.height;
        EXPECT_LE(p.height, c.usable.height);
    }
}

TEST(WindowPlacement, ARememberedPlaceIsBroughtBackOntoTheDisplay) {
    const Placement usable{0, 0, 1920, 1040};
    struct Case {
        Placement remembered;
        Placement kept;
    };
    // The size counts before the position: 540 by 960 fits, so x moves back to 1920 - 540 = 1380
    // and y to 1040 - 960 = 80. A size of 10 by 10 grows to the smallest one and still fits at
    // 500, 500.
    const Case cases[] = {
        {{100, 50, 540, 960}, {100, 50, 540, 960}},
        {{1800, 900, 540, 960}, {1380, 80, 540, 960}},   // off the right and the bottom
        {{-300, -40, 3000, 2000}, {0, 0, 1920, 1040}},  // larger than the display
        {{500, 500, 10, 10}, {500, 500, 270, 480}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeptOnDisplay(c.remembered, usable), c.kept) << c.remembered.x;
}

TEST(WindowPlacement, IsKeptInAFileOfItsOwnAndAnythingElseIsRefused) {
    const auto folder = testing_support::MakeTempFolder();
    const auto file = folder / kWindowSettingsFile;
    EXPECT_FALSE(ReadPlacement(file));
    ASSERT_TRUE(WritePlacement(file, {12, -30, 600, 1000}));
    EXPECT_EQ(ReadPlacement(file), (Placement{12, -30, 600, 1000}));
    for (const char* text : {"", "[]", "{\"x\": 1}", "{\"x\":1,\"y\":2,\"width\":0,\"height\":5}",
                             "{\"x\":1,\"y\":2,\"width\":\"wide\",\"height\":5}", "not json"}) {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before it is read back.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(ReadPlacement(file)) << text;
    }
    EXPECT_FALSE(WritePlacement(folder / "missing" / kWindowSettingsFile, {0, 0, 1, 1}));
    std::filesystem::remove_all(folder);
}

// Whatever stands at the file's place that is not a file means no remembered place: nothing thrown, nothing waited
// for, nothing written over.
TEST(WindowPlacement, AFolderAFifoOrALoopThereIsNoRememberedPlaceAndIsLeftAlone) {
    for (const testing_support::NotAFile& c : testing_support::NotAFiles()) {
        SCOPED_TRACE(c.name);
        const auto folder = testing_support::MakeTempFolder();
        const auto file = folder / kWindowSettingsFile;
        c.make(file);
        // symlink_status looks at a link itself and does not follow it, so a loop of links has a
        // type to compare.
        const auto before = std::filesystem::symlink_status(file).type();
        EXPECT_FALSE(ReadPlacement(file));
        EXPECT_FALSE(WritePlacement(file, {12, -30, 600, 1000}));
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        // One entry means that the refused write left no second file beside the first.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}), 1);
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace app
