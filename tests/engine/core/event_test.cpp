/*
 * Checks the link between an event and its listeners. Subscribe hands back a Subscription that
 * keeps the listener attached, and resetting or destroying it detaches the listener. Either side
 * may be destroyed first, and listeners may change the list while a raise is running.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, EveryListenerHearsEachRaiseInTheOrderItSubscribed) {
    Event<int> blast;
    std::vector<int> heard;
    Subscription first = blast.Subscribe([&](int n) { heard.push_back(n); });
    Subscription second = blast.Subscribe([&](int n) { heard.push_back(10 * n); });
    blast.Raise(1);
    blast.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2, 20}));
}

TEST(EventTest, AListenerStopsHearingWhenItsSubscriptionGoes) {
    Event<> arrived;
    int heard = 0;
    {
        Subscription listening = arrived.Subscribe([&] { ++heard; });
        arrived.Raise();
    }
    arrived.Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(arrived.HasListeners());
}

TEST(EventTest, AMovedSubscriptionKeepsListeningAndEndsOnce) {
    Event<> arrived;
    int heard = 0;
    Subscription kept;
    {
        Subscription made = arrived.Subscribe([&] { ++heard; });
        // `made` is destroyed at the end of this block. If the move left it attached, it would
        // detach the listener there and the next raise would go unheard.
        kept = std::move(made);
    }
    arrived.Raise();
    kept.Reset();
    arrived.Raise();
    EXPECT_EQ(heard, 1);
}

TEST(EventTest, TheEventMayGoBeforeItsSubscriptions) {
    auto saved = std::make_unique<Event<>>();
    Subscription listening = saved->Subscribe([] {});
    saved.reset();
    listening.Reset();  // must not touch the destroyed event
}

// A listener that ends another's subscription, or adds one, while the event is raised.
TEST(EventTest, ChangesDuringARaiseTakeEffectAsTheyAreMade) {
    Event<> moveSpent;
    std::vector<char> heard;
    // Optionals, so that the first listener can refer to subscriptions made after it and end one
    // with reset().
    std::optional<Subscription> later;
    std::optional<Subscription> added;
    Subscription first = moveSpent.Subscribe([&] {
        heard.push_back('a');
        later.reset();
        if (!added) added = moveSpent.Subscribe([&] { heard.push_back('c'); });
    });
    later = moveSpent.Subscribe([&] { heard.push_back('b'); });
    moveSpent.Raise();
    moveSpent.Raise();
    // In the first raise 'a' drops 'b' before its turn and adds 'c', which has to wait for the
    // second raise. That gives a, then a and c.
    EXPECT_EQ(heard, (std::vector<char>{'a', 'a', 'c'}));
}

}  // namespace
}  // namespace engine
