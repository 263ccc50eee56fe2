/*
 * Follows the title's letter animation from start to rest. StartOnLevel starts a game whose level
 * picks the variant, time is advanced, and playing() tells which variant runs, with 0 for none.
 * ExpectAtRest then inspects the pawns' meshes, so a variant or an interruption that leaves one
 * tilted or lifted is caught.
 */
#include <gtest/gtest.h>

#include "game/board/pawn.h"
#include "game/menus/letters_anim.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

class TitleTest : public MenuTest {
protected:
    LettersAnim& Title() { return *LettersAnim::instance; }

    void StartOnLevel(int level) {
        StartWith([level](PlayerData& p) { p.level = level; });
    }

    // Every title pawn at rest on face 0.
    void ExpectAtRest() {
        for (std::size_t i = 0; i < Title().pawns.size(); ++i) {
            const engine::Node& mesh = *Title().pawns[i]->meshTrans;
            EXPECT_FLOAT_EQ(mesh.localEulerAngles.x, -90) << "pawn " << i;
            EXPECT_FLOAT_EQ(mesh.localPosition.z, 0) << "pawn " << i;
        }
    }
};

// Levels 19 to 36 play each of the 18 variants once; each leaves every pawn as it found it.
TEST_F(TitleTest, EachVariantStartsAfterTheHomeTabsOpeningAndEndsWithEveryPawnAtRest) {
    std::set<int> played;
    // Eighteen levels must give eighteen different variants for the final set size to be 18; one
    // repeat would make it 17.
    for (int level = 19; level <= 36; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        StartOnLevel(level);
        EXPECT_EQ(Title().playing(), 0);
        Advance(0.6f);
        const int anim = Title().playing();
        EXPECT_EQ(anim, TitleAnimForLevel(level));
        played.insert(anim);
        // Steps single frames because variants differ in length; the limit of 120 s of game time
        // turns an endless one into a failure.
        for (float t = 0; Title().playing() != 0; t += kFrame) {
            ASSERT_LT(t, 120) << "Anim_" << anim << " never ended";
            game->Frame(kFrame);
        }
        Advance(0.6f);
        ExpectAtRest();
    }
    EXPECT_EQ(played.size(), 18u);
}

TEST_F(TitleTest, TheTitleShowsOnlyOnTheHomeTabAndStartsNothingWhileHidden) {
    StartOnLevel(18);
    Advance(0.6f);
    EXPECT_EQ(Title().playing(), 13);
    EXPECT_TRUE(Title().lettersTrans->activeSelf());

    Menu().titleGO->SetActive(false);
    EXPECT_FALSE(Title().lettersTrans->activeSelf());
    Title().Init();
    Title().StartAnim();
    // Variant 13 was cut off midway, yet the refused start still leaves the pawns at rest.
    EXPECT_EQ(Title().playing(), 0);
    ExpectAtRest();
}

// A new start from the middle of a variant puts every pawn back first.
TEST_F(TitleTest, AReturnToTheHomeTabRestartsTheTitleFromRest) {
    StartOnLevel(2);
    Advance(1.2f);
    // Makes sure the level is entered in mid-variant; otherwise the rest check below would prove
    // nothing.
    ASSERT_EQ(Title().playing(), 2);
    PressPlay();
    ASSERT_TRUE(InLevel());
    EXPECT_FALSE(Title().lettersTrans->activeInHierarchy());
    ExitThroughSettings();
    ASSERT_TRUE(OnMainMenu());
    ExpectAtRest();
}

}  // namespace
}  // namespace game
