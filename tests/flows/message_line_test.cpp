/*
 * Runs the message line through timed frames. A message stays up for about one second from its own
 * ShowMessage call, at the height passed in, and a newer call takes over text, place and time.
 */
#include <gtest/gtest.h>

#include "game/interface/message_manager.h"
#include "tests/flows/flow_fixture.h"

namespace game {
namespace {

TEST_F(FlowTest, AMessageShowsForOneSecondAtItsHeight) {
    Start();
    MessageManager& messages = *MessageManager::instance;
    EXPECT_FALSE(messages.IsShowing());
    messages.ShowMessage(Tr("Not enough coins!"), 0);
    EXPECT_TRUE(messages.IsShowing());
    EXPECT_EQ(messages.messageTxt->text, "Not enough coins!");
    EXPECT_EQ(messages.parentRect->anchoredPosition, (engine::Vec2{0, 0}));
    Advance(0.95f);
    EXPECT_TRUE(messages.IsShowing());
    Advance(0.1f);
    EXPECT_FALSE(messages.IsShowing());
}

TEST_F(FlowTest, ASecondMessageReplacesTheFirstAtOnceAndGetsItsOwnSecond) {
    Start();
    MessageManager& messages = *MessageManager::instance;
    messages.ShowMessage(Tr("Get more yellow stars!"), -200);
    Advance(0.6f);
    messages.ShowMessage(Tr("Out of boosters!"), -525);
    EXPECT_EQ(messages.messageTxt->text, "Out of boosters!");
    EXPECT_EQ(messages.parentRect->anchoredPosition, (engine::Vec2{0, -525}));
    // 1.2 s after the first call its second would be over, so a line still showing proves the
    // second call got its own.
    Advance(0.6f);
    EXPECT_TRUE(messages.IsShowing());
    Advance(0.45f);
    EXPECT_FALSE(messages.IsShowing());
}

}  // namespace
}  // namespace game
