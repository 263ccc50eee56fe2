/*
 * Checks the input state of one frame: which keys were pressed and how often, and whether the
 * pointer was used. Presses gather through PressKey, TakeKey removes a key that has been dealt
 * with so that later readers do not see it, and EndFrame clears the presses and the pointer's mark
 * for the next frame. Two free functions are checked as well, one that finds a key by its name and
 * one that tells which keys repeat.
 */
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Input, KeysAreNamedAsScriptsWriteThem) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    // Letters are taken in small or capital form, as a and Z show, but longer names must match
    // exactly: left, Return and a Tab with a space after it name no key, nor does an empty name.
    const Case cases[] = {
        {"Escape", Key::Escape}, {"Space", Key::Space},   {"Left", Key::Left},   {"Right", Key::Right},
        {"Up", Key::Up},         {"Down", Key::Down},     {"Tab", Key::Tab},     {"ShiftTab", Key::ShiftTab},
        {"Enter", Key::Enter},   {"1", Key::Digit1},      {"2", Key::Digit2},    {"3", Key::Digit3},
        {"a", Key::A},           {"Z", Key::Z},           {"0", std::nullopt},   {"4", std::nullopt},
        {"left", std::nullopt},  {"Return", std::nullopt}, {"", std::nullopt},  {"Tab ", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make an empty name or a trailing space visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        EXPECT_EQ(KeyNamed(c.name), c.key);
    }
}

TEST(Input, OnlyTheKeysThatStepRepeatWhileHeld) {
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab, Key::ShiftTab}) {
        EXPECT_TRUE(RepeatsWhenHeld(key));
    }
    for (const Key key : {Key::Enter, Key::Space, Key::Escape, Key::Digit1, Key::Digit3, Key::R}) {
        EXPECT_FALSE(RepeatsWhenHeld(key)) << "one press, one act";
    }
}

TEST(Input, ATakenKeyIsGoneForTheRestOfTheFrame) {
    Input input;
    input.PressKey(Key::Enter);
    input.PressKey(Key::Digit1);
    input.TakeKey(Key::Enter);
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
    EXPECT_TRUE(input.GetKeyDown(Key::Digit1));
    input.TakeKey(Key::Space);  // not pressed: nothing changes
    EXPECT_TRUE(input.GetKeyDown(Key::Digit1));
}

TEST(Input, EveryPressInAFrameCounts) {
    Input input;
    EXPECT_EQ(input.KeyPresses(Key::Tab), 0);
    input.PressKey(Key::Tab);
    input.PressKey(Key::Left);
    input.PressKey(Key::Tab);
    EXPECT_EQ(input.KeyPresses(Key::Tab), 2);
    EXPECT_EQ(input.KeyPresses(Key::Left), 1);
    // One call drops both Tab presses, not just the latest; the Left press stays until the frame
    // ends.
    input.TakeKey(Key::Tab);
    EXPECT_EQ(input.KeyPresses(Key::Tab), 0) << "taken, every press of it goes";
    input.EndFrame();
    EXPECT_EQ(input.KeyPresses(Key::Left), 0);
}

// The keys' marks go when the player takes the pointer again, not when a finger's press clears the mouse's rest.
TEST(Input, ThePointerIsUsedByAPressAMoveAReleaseOrARestElsewhere) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*act)(Input&);
        bool used;
    };
    const Case cases[] = {
        {"nothing", [](Input&) {}, false},
        {"a press", [](Input& in) { in.Press({1, 1}); }, true},
        {"a drag", [](Input& in) { in.Move({1, 1}); }, true},
        {"a release", [](Input& in) { in.Release({1, 1}); }, true},
        {"the mouse at rest elsewhere", [](Input& in) { in.Hover(Vec2{50, 60}); }, true},
        {"the mouse at rest where it was", [](Input& in) { in.Hover(Vec2{10, 20}); }, false},
        {"the mouse off the window", [](Input& in) { in.Hover(std::nullopt); }, false},
        {"a key", [](Input& in) { in.PressKey(Key::Left); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input input;
        // The mouse is first put at rest at {10, 20} and the frame ended, which clears the mark
        // that this rest may leave. Only then can the same place count as no use and {50, 60} as a
        // use.
        input.Hover(Vec2{10, 20});
        input.EndFrame();
        c.act(input);
        EXPECT_EQ(input.pointerUsed, c.used);
        input.EndFrame();
        EXPECT_FALSE(input.pointerUsed);
    }
}

}  // namespace
}  // namespace engine
