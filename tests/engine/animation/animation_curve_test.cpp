/*
 * Evaluates curves at chosen times and compares them with values worked out by hand. A table of
 * named cases drives one parameterized test, covering straight and eased curves, explicit
 * tangents, times outside the keys, and curves with one key or none. A separate test adds keys to
 * an existing curve and checks that they stay sorted by time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"

namespace engine {
namespace {

struct CurveCase {
    std::string name;
    AnimationCurve curve;
    float time;
    float expected;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

// Expected values worked by hand from the Hermite basis at s: h00 = 2s³ - 3s² + 1, h10 = s³ - 2s² + s,
// h01 = -2s³ + 3s², h11 = s³ - s².
std::vector<CurveCase> CurveCases() {
    // A key is time, value, incoming tangent, outgoing tangent. The segment between these two uses
    // the outgoing 1 of the first and the incoming 2 of the second.
    const AnimationCurve sloped({{0, 0, 0, 1}, {2, 1, 2, 0}});
    const AnimationCurve threeKeys({{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 4, 0, 0}});
    // With flat tangents, s = 0.25 gives 3 / 16 - 2 / 64 = 0.15625; the scaled ease runs from 1 to
    // 3, so the same s gives 1 + 2 * 0.15625 = 1.3125. The second segment of threeKeys is halfway
    // from 10 to 4, which is 7.
    return {
        {"LinearMidway", AnimationCurve::Linear(0, 0, 2, 4), 1, 2},
        {"LinearQuarter", AnimationCurve::Linear(1, 2, 3, -2), 1.5f, 1},
        {"ClampsBeforeFirstKey", AnimationCurve::Linear(0, 0, 2, 4), -1, 0},
        {"ClampsAfterLastKey", AnimationCurve::Linear(0, 0, 2, 4), 3, 4},
        {"EaseMidway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"EaseQuarterIsSlowerThanLinear", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"EaseScaledToItsKeys", AnimationCurve::EaseInOut(2, 1, 4, 3), 2.5f, 1.3125f},
        // s = 0.5, d = 2: 0.125 * 2 * 1 + 0.5 * 1 - 0.125 * 2 * 2
        {"HermiteWithTangents", sloped, 1, 0.25f},
        // s = 0.75, d = 2: 0.046875 * 2 * 1 + 0.84375 * 1 - 0.140625 * 2 * 2
        {"HermiteWithTangentsLate", sloped, 1.5f, 0.375f},
        {"PassesThroughInnerKey", threeKeys, 1, 10},
        {"SecondSegment", threeKeys, 2, 7},
        {"SingleKeyBefore", AnimationCurve::Constant(3), -5, 3},
        {"SingleKeyAfter", AnimationCurve::Constant(3), 5, 3},
        {"NoKeysIsZero", AnimationCurve(), 0.5f, 0},
        {"UnsortedKeysAreSorted", AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}), 0.5f, 1},
    };
}

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, Evaluate) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(AnimationCurve, CurveValues, ::testing::ValuesIn(CurveCases()),
                         [](const auto& info) { return info.param.name; });

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 0);
    curve.AddKey({1, 5, 0, 0});
    curve.AddKey({-1, 7, 0, 0});
    ASSERT_EQ(curve.keys().size(), 4u);
    for (std::size_t i = 1; i < curve.keys().size(); ++i) EXPECT_LT(curve.keys()[i - 1].time, curve.keys()[i].time);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    // Time -2 lies before the first key, so 7 shows that the key added last, at -1, now leads the
    // curve.
    EXPECT_FLOAT_EQ(curve.Evaluate(-2), 7);
}

}  // namespace
}  // namespace engine
