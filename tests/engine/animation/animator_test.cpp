/*
 * Drives an Animator on a node through whole scene frames and checks what it writes to the node,
 * which events it fires and whether it still asks for frames. The fixture shares a scene, a node
 * with a Graphic, and a controller of small states; a test plays a state and then steps the scene.
 * The first frame after Play shows the start time without advancing, which is why many counts are
 * written as 1 + n. Several tests add a second layer, whose states are applied after those of
 * layer 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// With this step and a state of one second, 15 frames are a quarter of the cycle and 60 the whole
// of it.
constexpr float kFrame = 1.0f / 60.0f;
// Allows for the rounding that builds up when 1/60 is added many times.
constexpr float kNear = 1e-4f;

using P = AnimatedProperty;

std::shared_ptr<const AnimatorController> TestController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "test";
    // A row is name, duration in seconds, whether it loops, tracks, events. Curves and events run
    // on normalized time, not seconds: "once" lasts 0.5 s, yet its alpha reaches 0 and "done"
    // fires at 1. The events of "beat" are listed out of time order on purpose, so that a test can
    // see them fire in order.
    controller->states = {
        {"idle", 1, true, {}, {}},
        {"grow", 1, false, {{P::ScaleX, AnimationCurve::Linear(0, 1, 1, 3)}}, {}},
        {"spin", 1, true, {{P::RotationZ, AnimationCurve::Linear(0, 0, 1, 360)}}, {}},
        {"wide", 1, true, {{P::ScaleX, AnimationCurve::Constant(3)}}, {}},
        {"tall", 1, true, {{P::ScaleX, AnimationCurve::Constant(1)}, {P::ScaleY, AnimationCurve::Constant(5)}}, {}},
        {"big", 1, true, {{P::Scale, AnimationCurve::Constant(2)}}, {}},
        {"squash", 1, true, {{P::ScaleY, AnimationCurve::Constant(0.5f)}}, {}},
        {"beat", 1, true, {{P::ScaleZ, AnimationCurve::EaseInOut(0, 1, 1, 2)}}, {{0.5f, "half"}, {0, "start"}}},
        {"once", 0.5f, false, {{P::Alpha, AnimationCurve::Linear(0, 1, 1, 0)}}, {{0.5f, "half"}, {1, "done"}}},
    };
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        animator.controller = TestController();
        // The name arrives as a view, so it is copied into a string that stays valid after the
        // handler returns.
        animator.onEvent = [this](std::string_view name) { events.emplace_back(name); };
    }
    // Returns what the last frame reported; the reports of earlier frames are dropped.
    Activity Frames(int count) {
        Activity last;
        for (int i = 0; i < count; ++i) last = scene.Frame(kFrame);
        return last;
    }

    // The scene has to stay declared first: the references below are initialised from it in this
    // order, and the constructor body then uses the animator.
    Scene scene;
    Node& node = scene.root().CreateChild("pawn");
    Graphic& graphic = node.AddComponent<Graphic>();
    Animator& animator = node.AddComponent<Animator>();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlayStartsFromTheGivenNormalizedTime) {
    animator.Play("grow", 0, 0.5f);
    Frames(1);
    // "grow" runs from 1 to 3, so 0.5 gives 1 + 2 * 0.5 = 2. Fifteen more frames add 0.25 to the
    // time and 0.5 to the scale.
    EXPECT_FLOAT_EQ(node.localScale.x, 2);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    Frames(15);
    EXPECT_NEAR(node.localScale.x, 2.5f, kNear);
    EXPECT_NEAR(animator.NormalizedTime(), 0.75f, kNear);
}

// Calls Play from inside a component's Update on one chosen frame, as game code would, rather than
// between frames.
struct PlayOnFrame : Component {
    Animator* animator = nullptr;
    std::int64_t frame = 0;
    void Update(float) override {
        if (scene().frameCount() == frame) animator->Play("grow", 0, 0.25f);
    }
};

TEST_F(AnimatorTest, PlayFromAnUpdateShowsInThatFrameAndAdvancesFromTheNext) {
    auto& driver = scene.root().CreateChild("driver").AddComponent<PlayOnFrame>();
    driver.animator = &animator;
    driver.frame = 3;
    Frames(3);
    // Already 1 + 2 * 0.25 = 1.5 in the frame of the call, so the state is applied after that
    // Update but not yet advanced. The next frame adds 1/60 of the cycle, which is 2/60 of scale.
    EXPECT_FLOAT_EQ(node.localScale.x, 1.5f);
    Frames(1);
    EXPECT_NEAR(node.localScale.x, 1.5f + 2.0f / 60, kNear);
}

TEST_F(AnimatorTest, UnknownStateNameChangesNothing) {
    animator.Play("grow");
    Frames(1);
    animator.Play("nope");
    animator.CrossFade("nope", 0.2f);
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(), "grow");
    // Thirty frames after the first give exactly half the cycle. Had an unknown name restarted the
    // state, one of them would have gone into showing its start.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, kNear);
    // Layer 3 was not played, so its state name is empty.
    EXPECT_EQ(animator.CurrentStateName(3), "");
}

struct SpeedCase {
    float speed;
    int frames;
    float normalizedTime;
};

// WithParamInterface adds a parameter to the existing fixture, which has no parameter of its own.
class AnimatorSpeed : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeed, ScalesTheStatesTime) {
    animator.speed = GetParam().speed;
    animator.Play("grow");
    // The extra frame shows the start. After it the time is frames / 60 * speed: 30 frames at 0.5
    // give 0.25, 15 frames at 2 give 0.5, and speed 0 stays at the start.
    Frames(1 + GetParam().frames);
    EXPECT_NEAR(animator.NormalizedTime(), GetParam().normalizedTime, kNear);
    EXPECT_NEAR(node.localScale.x, 1 + 2 * GetParam().normalizedTime, kNear);
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorSpeed,
                         ::testing::Values(SpeedCase{1, 30, 0.5f}, SpeedCase{0.5f, 30, 0.25f}, SpeedCase{2, 15, 0.5f},
                                           SpeedCase{0, 30, 0}));

TEST_F(AnimatorTest, LoopingStateWrapsToTheStartOfItsCycle) {
    animator.Play("spin", 0, 0.75f);
    Frames(1 + 30);
    // 0.75 + 30 / 60 = 1.25, which wraps to 0.25, a quarter of 360 degrees.
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, kNear);
    // Looser than kNear because the track multiplies an error in time by 360.
    EXPECT_NEAR(node.localEulerAngles.z, 90, 0.05f);
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(AnimatorTest, NonLoopingStateEndsAfterItsDurationAndHoldsItsLastValue) {
    animator.Play("grow");
    // After the start frame, 59 steps reach 59/60 of the cycle, so the state still plays; the next
    // step ends it.
    Frames(1 + 59);
    EXPECT_TRUE(animator.IsPlaying());
    Frames(1);
    EXPECT_FALSE(animator.IsPlaying());
    Frames(30);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1);
    EXPECT_FLOAT_EQ(node.localScale.x, 3);
    EXPECT_EQ(animator.CurrentStateName(), "grow");
}

TEST_F(AnimatorTest, CrossFadeBlendsFromWhatTheLayerShowedIntoTheNewState) {
    animator.Play("wide");
    Frames(1);
    animator.CrossFade("tall", 0.5f);
    // The target state is current as soon as the fade is asked for, before a frame has shown it.
    EXPECT_EQ(animator.CurrentStateName(), "tall");
    Frames(1);
    // The first frame of the fade has weight 0 and still shows the old 3.
    EXPECT_FLOAT_EQ(node.localScale.x, 3);
    EXPECT_FLOAT_EQ(node.localScale.y, 1);  // "wide" left y alone: the fade starts from the node's own value
    Frames(15);
    // 15 frames are 0.25 s, half of the fade: x = (3 + 1) / 2 = 2 and y = (1 + 5) / 2 = 3.
    EXPECT_NEAR(node.localScale.x, 2, kNear);
    EXPECT_NEAR(node.localScale.y, 3, kNear);
    Frames(15);
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    EXPECT_FLOAT_EQ(node.localScale.y, 5);
}

TEST_F(AnimatorTest, CrossFadeStartsFromItsOwnLayerEvenWhereALaterLayerWins) {
    animator.Play("wide", 0);
    animator.Play("grow", 1);
    Frames(1);
    // Layer 1 writes the starting 1 of "grow" over the 3 that "wide" gives on layer 0.
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    animator.CrossFade("tall", 0.5f, 0);
    // "idle" has no tracks, so layer 1 stops covering layer 0 and the fade can be seen on the
    // node.
    animator.Play("idle", 1);
    Frames(1 + 15);
    EXPECT_NEAR(node.localScale.x, 2, kNear);  // halfway from "wide" at 3, not from the 1 on screen
}

TEST_F(AnimatorTest, LaterLayerWinsWhereBothAnimate) {
    animator.Play("big", 0);
    animator.Play("squash", 1);
    Frames(1);
    // "big" sets all three axes to 2, then "squash" replaces y alone.
    EXPECT_EQ(node.localScale, (Vec3{2, 0.5f, 2}));
    animator.Play("squash", 0);
    animator.Play("big", 1);
    Frames(1);
    // With the layers swapped, "big" comes last and its uniform scale overwrites the 0.5 of
    // "squash".
    EXPECT_EQ(node.localScale, (Vec3{2, 2, 2}));
}

TEST_F(AnimatorTest, WritesOnlyWhatItsPlayingStatesAnimate) {
    // "spin" has a track for z alone, so the values given to x and to the scale must outlast its
    // frames.
    node.localEulerAngles.x = 180;
    animator.Play("spin", 1);
    Frames(10);
    EXPECT_EQ(node.localEulerAngles.x, 180);
    node.localEulerAngles.x = 90;  // as a flip sequence turns the stone mid-spin
    node.localScale = {1.5f, 1.5f, 1.5f};
    Frames(10);
    EXPECT_EQ(node.localEulerAngles.x, 90);
    EXPECT_EQ(node.localScale, (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_GT(node.localEulerAngles.z, 0);

    animator.Play("idle", 1);
    Frames(1);
    node.localEulerAngles.z = 7;
    Frames(5);
    // "idle" animates nothing, so the rotation that "spin" used to write is free again and keeps
    // the 7.
    EXPECT_EQ(node.localEulerAngles.z, 7);
}

// Gathers the node and graphic values that the tracks under test can write. Comparing the whole
// set catches a track that also touches a neighbouring field.
struct Snapshot {
    Vec3 position, rotation, scale;
    Color color;
    // Compares floats exactly, which holds because the expected results, such as 0.5 and 1.5, have
    // exact binary forms.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
    friend void PrintTo(const Snapshot& s, std::ostream* os) {
        *os << "pos(" << s.position.x << "," << s.position.y << "," << s.position.z << ") rot(" << s.rotation.x << ","
            << s.rotation.y << "," << s.rotation.z << ") scale(" << s.scale.x << "," << s.scale.y << "," << s.scale.z
            << ") color(" << s.color.r << "," << s.color.g << "," << s.color.b << "," << s.color.a << ")";
    }
};

struct PropertyCase {
    std::string name;
    AnimatedProperty property;
    std::function<void(Snapshot&)> expect;  // from the untouched node, with the track at 0.5
};

// Test lists show the case by name; the default printer would dump its bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

class AnimatedPropertyTarget : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(AnimatedPropertyTarget, TrackWritesItsOwnFieldOnly) {
    Scene scene;
    Node& node = scene.root().CreateChild("target");
    // Position tracks add to the node's place, so x goes from 1 to 1.5, while rotation and colour
    // tracks replace the value, so 10 degrees becomes 0.5. The scale is not assigned below and
    // relies on a new node starting at 1.
    const Snapshot before{{1, 2, 3}, {10, 20, 30}, {1, 1, 1}, {0.2f, 0.4f, 0.6f, 0.8f}};
    node.localPosition = before.position;
    node.localEulerAngles = before.rotation;
    auto& graphic = node.AddComponent<Graphic>();
    graphic.color = before.color;
    auto& animator = node.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"only", 1, false, {{GetParam().property, AnimationCurve::Constant(0.5f)}}, {}}};
    animator.controller = controller;

    animator.Play("only");
    scene.Frame(kFrame);
    Snapshot expected = before;
    GetParam().expect(expected);
    EXPECT_EQ((Snapshot{node.localPosition, node.localEulerAngles, node.localScale, graphic.color}), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatedPropertyTarget,
    ::testing::Values(PropertyCase{"ScaleX", P::ScaleX, [](Snapshot& s) { s.scale.x = 0.5f; }},
                      PropertyCase{"ScaleY", P::ScaleY, [](Snapshot& s) { s.scale.y = 0.5f; }},
                      PropertyCase{"ScaleZ", P::ScaleZ, [](Snapshot& s) { s.scale.z = 0.5f; }},
                      PropertyCase{"Scale", P::Scale, [](Snapshot& s) { s.scale = {0.5f, 0.5f, 0.5f}; }},
                      PropertyCase{"RotationX", P::RotationX, [](Snapshot& s) { s.rotation.x = 0.5f; }},
                      PropertyCase{"RotationY", P::RotationY, [](Snapshot& s) { s.rotation.y = 0.5f; }},
                      PropertyCase{"RotationZ", P::RotationZ, [](Snapshot& s) { s.rotation.z = 0.5f; }},
                      PropertyCase{"PositionX", P::PositionX, [](Snapshot& s) { s.position.x = 1.5f; }},
                      PropertyCase{"PositionY", P::PositionY, [](Snapshot& s) { s.position.y = 2.5f; }},
                      PropertyCase{"PositionZ", P::PositionZ, [](Snapshot& s) { s.position.z = 3.5f; }},
                      PropertyCase{"Alpha", P::Alpha, [](Snapshot& s) { s.color.a = 0.5f; }},
                      PropertyCase{"ColorR", P::ColorR, [](Snapshot& s) { s.color.r = 0.5f; }},
                      PropertyCase{"ColorG", P::ColorG, [](Snapshot& s) { s.color.g = 0.5f; }},
                      PropertyCase{"ColorB", P::ColorB, [](Snapshot& s) { s.color.b = 0.5f; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOncePerCycleInTimeOrder) {
    animator.Play("beat");
    Frames(1);
    // An event at time 0 fires in the frame that first shows the state.
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    Frames(110);  // to 1.83 cycles
    // 110 / 60 = 1.83 cycles pass 0.5, 1 and 1.5. The next "start" would come at 2.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "half", "start", "half"}));
}

TEST_F(AnimatorTest, OneLongFrameFiresTheEventsOfEveryCycleItCrosses) {
    animator.Play("beat");
    Frames(1);
    scene.Frame(2.25f);
    // 2.25 s cross 0.5, 1, 1.5 and 2, which adds four events to the first "start" and leaves the
    // time at 0.25.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "half", "start", "half", "start"}));
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, kNear);
}

TEST_F(AnimatorTest, NonLoopingStateFiresEachEventOnceAndNothingAfterItsEnd) {
    animator.Play("once");
    // Thirty steps end this half-second state; the thirty after them must fire nothing more.
    Frames(1 + 30 + 30);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "done"}));

    events.clear();
    // Starting at 0.75 skips "half" at 0.5, which lies before the start, and leaves "done" to
    // come.
    animator.Play("once", 0, 0.75f);
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(AnimatorTest, EventHandlerMayPlayTheNextStateWhichShowsInTheSameFrame) {
    // Replaces the fixture's handler, so this test does not record events.
    animator.onEvent = [this](std::string_view name) {
        if (name == "done") animator.Play("grow");
    };
    animator.Play("once");
    Frames(1 + 30);
    EXPECT_EQ(animator.CurrentStateName(), "grow");
    // The state played by the handler shows its start at once and takes its first step in the next
    // frame, like one played from outside.
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    Frames(1);
    EXPECT_NEAR(node.localScale.x, 1 + 2.0f / 60, kNear);
}

TEST_F(AnimatorTest, NonLoopingStateAsksForFramesUntilItsEnd) {
    animator.Play("grow");
    int framesAsked = 0;
    while (!Frames(1).Idle() && framesAsked < 1000) ++framesAsked;
    // The start frame and the 59 steps after it ask for more, which makes 60; the step that
    // reaches the end reports idle. The cap of 1000 keeps a state that does not end from hanging
    // the test.
    EXPECT_EQ(framesAsked, 60);
    EXPECT_FALSE(animator.IsPlaying());

    // Between frames, even at its very end: the next frame must show it.
    animator.Play("once", 0, 1);
    Activity activity;
    // Asked directly, without a frame in between, because running one would already show the new
    // state and settle the request.
    animator.ReportActivity(activity);
    EXPECT_TRUE(activity.needsFrame);
    EXPECT_TRUE(Frames(1).Idle());
    EXPECT_FLOAT_EQ(graphic.color.a, 0);
}

// Hidden, a loop would change no pixel; a state that ends must still reach its end, seen or not.
TEST_F(AnimatorTest, AHiddenLoopSleepsAndAHiddenStateThatEndsRunsOn) {
    node.AddComponent<CanvasGroup>().alpha = 0;
    animator.Play("spin");
    // The loop is hidden by the group's zero alpha, so it asks for nothing.
    EXPECT_TRUE(Frames(1).Idle());
    animator.Play("grow", 1);
    EXPECT_FALSE(Frames(1).Idle());
    node.GetComponent<CanvasGroup>()->alpha = 1;
    // 100 frames outlast the one-second "grow", so the request now comes from the loop, which is
    // visible again.
    EXPECT_FALSE(Frames(100).Idle());
}

// Pairs a way of setting up the animator with whether it should still want frames long afterwards.
// setUp runs before the first frame.
struct ActivityCase {
    std::string name;
    std::function<void(Animator&)> setUp;
    bool asksForFrames;
};

void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.name; }

class AnimatorActivity : public AnimatorTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(AnimatorActivity, AfterManyFrames) {
    GetParam().setUp(animator);
    // 200 frames are over three seconds, longer than the states here last, so what remains is a
    // lasting request and not the end of a finite one.
    EXPECT_EQ(Frames(200).needsFrame, GetParam().asksForFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorActivity,
    ::testing::Values(ActivityCase{"NothingPlayed", [](Animator&) {}, false},
                      ActivityCase{"LoopingStateWithTracks", [](Animator& a) { a.Play("spin"); }, true},
                      ActivityCase{"IdleState", [](Animator& a) { a.Play("idle"); }, false},
                      ActivityCase{"LoopFadedOut",
                                   [](Animator& a) {
                                       a.node().AddComponent<CanvasGroup>().alpha = 0;
                                       a.Play("spin");
                                   },
                                   false},
                      ActivityCase{"LoopUnderAShrunkParent",
                                   [](Animator& a) {
                                       // The parent is the scene's root; at zero scale the node
                                       // covers no pixels, so the loop counts as hidden, as it
                                       // does at zero alpha.
                                       a.node().parent()->localScale = {0, 0, 0};
                                       a.Play("spin");
                                   },
                                   false},

                      ActivityCase{"LoopOnALaterLayer",
                                   [](Animator& a) {
                                       a.Play("idle");
                                       // The request must be found on a later layer even though
                                       // layer 0 holds a state that asks for nothing.
                                       a.Play("spin", 2);
                                   },
                                   true},
                      ActivityCase{"Paused",
                                   [](Animator& a) {
                                       a.Play("spin");
                                       // At speed 0 the loop would show the same picture in each
                                       // frame, so there is nothing to ask for.
                                       a.speed = 0;
                                   },
                                   false},
                      ActivityCase{"Disabled",
                                   [](Animator& a) {
                                       a.Play("spin");
                                       a.enabled = false;
                                   },
                                   false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
