/*
 * Holds the words and pictures of the lesson cards, and draws what a tap does by playing it on a
 * small board. A TapPicture gives one row of stones and the tapped column; RowBoard makes a real
 * board of it, and PlayTapPicture and TapMarks both solve that board. The pictures therefore
 * follow the thresholds passed in and agree with the game's rules. Fixed pictures are plain lists
 * of marks, placed around the card's centre in units of one stone.
 */
#include "game/scene/lesson_panels.h"

#include "game/scene/scene_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/tutorial_values.h"

namespace game::scene {
namespace {

// The same indices stand for the stones in a TapPicture: 0 black, 1 white, 2 blue, 3 orange.
constexpr Color kBlack = kPawnColors[0], kWhite = kPawnColors[1], kBlue = kPawnColors[2], kOrange = kPawnColors[3];
constexpr Color kArrow = Rgb(0xa9b4c0);
constexpr Color kRefused = Rgb(0xe0443a);
constexpr Color kAccepted = Rgb(0x5cc27a);
constexpr Color kBlast = Rgb(0xffe27a);

// Between the rows of a tap picture: the turn arrow, a little smaller than a stone, and the gaps around it.
constexpr float kArrowSize = 0.8f;
constexpr float kArrowGap = 1.2f;
// A blasted stone's glow, reaching a little past the stone.
constexpr float kGlowSize = 1.2f;

// One row, with a column for each stone. The thresholds must be in place before Solve is called.
// The board is returned by value, so each caller plays on its own copy and the picture stays
// unchanged.
BoardRules RowBoard(const TapPicture& tap, const MoveThresholds& thresholds) {
    BoardRules rules;
    rules.ResizeBoard(1, static_cast<std::int32_t>(tap.stones.size()), 2);
    rules.thresholds = thresholds;
    for (std::size_t i = 0; i < tap.stones.size(); ++i) rules.boardState[0][i] = PawnState::OfColor(tap.stones[i]);
    return rules;
}

// A chain, small: a group turns over, takes in two stones of its new face (they glow), and turns over again.
std::vector<Mark> ChainMarks() {
    // The positions below are worked out by hand for this size and must be redone if it changes.
    // Stones run from -4.8 to 4.8, each arrow is 0.9 from the stones beside it, and the glows at 0
    // and 0.6 lie behind the last two whites.
    constexpr float kSize = 0.6f;  // thirteen stones and two arrows across the card
    std::vector<Mark> marks;
    auto stones = [&](Color color, float from, int count) {
        for (int i = 0; i < count; ++i) {
            marks.push_back({"circle", color, {from + kSize * static_cast<float>(i), 0}, kSize});
        }
    };
    marks.push_back({"halo", kBlast, {0, 0}, kGlowSize * kSize});
    marks.push_back({"halo", kBlast, {kSize, 0}, kGlowSize * kSize});
    stones(kBlack, -4.8f, 3);
    marks.push_back({"booster_flip", kArrow, {-2.7f, 0}, kSize});
    stones(kWhite, -1.8f, 5);
    marks.push_back({"booster_flip", kArrow, {1.5f, 0}, kSize});
    stones(kBlack, 2.4f, 5);
    return marks;
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. An entry has marks or a tap
// picture, or neither, as in the second one. A tap picture must bear out its text: in {3, 2, 3, 3}
// the tapped blue turns orange and joins three oranges, while in {0, 3, 1} the tapped orange turns
// blue and touches no other blue.
const std::vector<LessonPanel>& LessonPanels() {
    static const std::vector<LessonPanel> panels = {
        // TRANSLATORS: the first level's lesson and the information screens: a title (about 20 characters) and a few
        // lines under it (about 120 characters); the names in braces are numbers the game plays by.
        {TrIn("lesson title", "Welcome!"),
         Tr("Every stone has two faces: black and white, or blue and orange. Tap a stone to turn it over."),
         {{"circle", kBlack, {-3.3f, 0}}, {"booster_flip", kArrow, {-2.1f, 0}, kArrowSize},
          {"circle", kWhite, {-0.9f, 0}}, {"circle", kBlue, {0.9f, 0}}, {"booster_flip", kArrow, {2.1f, 0}, kArrowSize},
          {"circle", kOrange, {3.3f, 0}}},
         std::nullopt},
        {TrIn("lesson title", "Blast a group"),
         Tr("A stone you turn joins the touching stones of its new face. A group of {blast} or more blasts."),
         {},
         std::nullopt},
        {TrIn("lesson title", "A lone stone stays"),
         Tr("A group of fewer than {blast} turns back, and costs you nothing."),
         {},
         TapPicture{{0, 3, 1}, 1}},
        {TrIn("lesson title", "Your first move"),
         Tr("Tap the stone under the hand. It turns white and joins the whites it touches: a group of {blast}, so "
            "it blasts."),
         {},
         TapPicture{{0, 1, 1}, 0}},
        {TrIn("lesson title", "Blue and orange"),
         Tr("A blue stone turns orange, an orange one blue. Up to {largest} stones, a group blasts just as it is."),
         {},
         TapPicture{{3, 2, 3, 3}, 1}},
        {TrIn("lesson title", "Chains"),
         Tr("From {flip} stones, a group turns over and takes in the touching stones of its new face. It turns again "
            "each time it takes in {again} or more."),
         ChainMarks(),
         std::nullopt},
        {TrIn("lesson title", "Now play!"),
         Tr("Meet every goal below before your moves run out."),
         {{"circle", kWhite, {-0.9f, 0}}, {"tick", kAccepted, {0.6f, 0}, 0.9f}},
         std::nullopt},
        {TrIn("lesson title", "Black or white"),
         Tr("This goal counts every black and every white stone you blast."),
         {{"circle", kBlack, {-0.7f, 0}}, {"circle", kWhite, {0.7f, 0}}},
         std::nullopt},
        {TrIn("lesson title", "Big groups"),
         Tr("This goal counts each blast as big as its badge shows."),
         {{"circle", kBlue, {-2.5f, 0}}, {"circle", kBlue, {-1.5f, 0}}, {"circle", kBlue, {-0.5f, 0}},
          {"circle", kBlue, {0.5f, 0}}, {"circle", kBlue, {1.5f, 0}}, {"circle", kButtonColor, {3.0f, 0}, 0.9f}},
         std::nullopt},
        {TrIn("lesson title", "Black stones"),
         Tr("Only black stones count for this goal: white ones do not."),
         {{"circle", kBlack, {-1.2f, 0}}, {"tick", kAccepted, {-0.2f, 0}, 0.7f}, {"circle", kWhite, {0.8f, 0}},
          {"cross", kRefused, {1.8f, 0}, 0.7f}},
         std::nullopt},
    };
    return panels;
}

// The middle black turns white between two whites, making a group of three.
const TapPicture& FlippingStones() {
    static const TapPicture tap{{1, 0, 1}, 1};
    return tap;
}

// Gives the outcome alone and drops the board; TapMarks solves again because it also needs the
// stones afterwards.
MoveResult PlayTapPicture(const TapPicture& tap, const MoveThresholds& thresholds) {
    BoardRules rules = RowBoard(tap, thresholds);
    return rules.Solve({0, tap.tapped});
}

// Draws the row before the tap, an arrow, then the row after it, with a cross at the end if the
// move is refused.
std::vector<Mark> TapMarks(const TapPicture& tap, const MoveThresholds& thresholds, float size) {
    BoardRules rules = RowBoard(tap, thresholds);
    const MoveResult move = rules.Solve({0, tap.tapped});
    const auto n = static_cast<float>(tap.stones.size());
    // In stone units; size is applied when a mark is placed. Three stones accepted give 6 + 2.4 -
    // 1 = 7.4, so centres run from -3.2 to 3.2 with the arrow at 0. A refusal adds 1.2 for the
    // cross, so the picture stays centred.
    const float width = 2 * n + 2 * kArrowGap - 1 + (move.accepted ? 0 : kArrowGap);
    float x = -width / 2 + 0.5f;
    std::vector<Mark> marks;
    for (const std::int32_t stone : tap.stones) {
        marks.push_back({"circle", kPawnColors[stone], {x * size, 0}, size});
        x += 1;
    }
    // The loop has already stepped one past the last stone, so that step is taken back.
    x += kArrowGap - 1;
    marks.push_back({"booster_flip", kArrow, {x * size, 0}, kArrowSize * size});
    x += kArrowGap;
    std::vector<bool> blasted(tap.stones.size(), false);
    if (move.accepted) {
        for (const CellPos cell : move.group.bulkTiles) blasted[static_cast<std::size_t>(cell.y)] = true;
    }
    // The glows first, so that each stone stands over its neighbours' glow.
    for (std::size_t i = 0; i < tap.stones.size(); ++i) {
        if (blasted[i]) marks.push_back({"halo", kBlast, {(x + static_cast<float>(i)) * size, 0}, kGlowSize * size});
    }
    for (std::size_t i = 0; i < tap.stones.size(); ++i) {
        // Read after Solve, so these are the colours the move left on the board, not those of the
        // picture.
        const auto color = static_cast<std::size_t>(rules.boardState[0][i].Color());
        marks.push_back({"circle", kPawnColors[color], {x * size, 0}, size});
        x += 1;
    }
    if (!move.accepted) marks.push_back({"cross", kRefused, {(x - 1 + kArrowGap) * size, 0}, kArrowSize * size});
    return marks;
}

}  // namespace game::scene
