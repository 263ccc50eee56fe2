/*
 * Makes the four marks drawn on the stones' faces, as coloured polygon pieces measured in shares
 * of the face's radius, and hands out one shared set. The marks stand in the order of
 * kFaceSymbols, so one face value indexes both tables.
 */
#include "game/scene/symbol_values.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace game::scene {
namespace {

using Points = std::vector<engine::Vec2>;

// Every shape stands within this share of the face's radius: clear of the rim as the stone tilts.
constexpr float kReach = 0.5f;

// Runs counter-clockwise from angle 0 without repeating the start: the last of the 28 points
// stands at 27/28 of the turn.
Points Circle(float radius) {
    Points points;
    constexpr int kSegments = 28;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

Points Box(float halfX, float halfY) { return {{-halfX, -halfY}, {halfX, -halfY}, {halfX, halfY}, {-halfX, halfY}}; }

std::array<std::shared_ptr<const engine::FaceMark>, 4> MakeFaceMarks() {
    const auto mark = [](std::vector<engine::FaceMark::Piece> pieces) {
        return std::make_shared<const engine::FaceMark>(engine::FaceMark{std::move(pieces)});
    };
    // The symbol colours come from kFaceSymbols, so a mark on a stone and its picture elsewhere
    // stay the same colour.
    const Color onBlack = kFaceSymbols[0].color, onWhite = kFaceSymbols[1].color;
    const Color onBlue = kFaceSymbols[2].color, onOrange = kFaceSymbols[3].color;
    // The ring's hole is the face again.
    return {mark({{Circle(kReach * 0.95f), onBlack}, {Circle(kReach * 0.55f), kPawnColors[0]}}),
            mark({{Box(kReach * 0.72f, kReach * 0.72f), onWhite}}),
            mark({{{{0, kReach}, {-kReach * 0.92f, -kReach * 0.68f}, {kReach * 0.92f, -kReach * 0.68f}}, onBlue}}),
            mark({{Box(kReach, kReach * 0.26f), onOrange}, {Box(kReach * 0.26f, kReach), onOrange}})};
}

}  // namespace

const std::array<std::shared_ptr<const engine::FaceMark>, 4>& FaceMarks() {
    // Built on the first call; later calls return the same array, so the reference stays good.
    static const std::array<std::shared_ptr<const engine::FaceMark>, 4> marks = MakeFaceMarks();
    return marks;
}

}  // namespace game::scene
