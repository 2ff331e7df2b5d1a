/*
 * Pins down the contract between Event and Subscription. Subscribing returns a handle that owns
 * one registration: resetting or destroying it unsubscribes, releasing it leaves the handler in
 * place. The harder tests change the handler list, or destroy the event itself, from inside a
 * running handler and compare the recorded order of calls. The others cover handles that outlive
 * their event, moved events and arguments passed by reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Event<int> event;
    std::vector<std::string> calls;
    // Builds a handler that appends its name and the raised value, so "a" with 1 gives "a1". The
    // name is captured by value because the returned lambda outlives this call.
    auto record = [&](const char* name) {
        return [&calls, name](int value) { calls.push_back(name + std::to_string(value)); };
    };
    Subscription a = event.Subscribe(record("a"));
    Subscription b = event.Subscribe(record("b"));
    Subscription againA = event.Subscribe(record("a"));
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
    EXPECT_EQ(event.SubscriberCount(), 3u);
}

TEST(EventTest, ResettingRemovesExactlyOneRegistration) {
    Event<> event;
    int calls = 0;
    auto handler = [&] { ++calls; };
    Subscription first = event.Subscribe(handler);
    Subscription second = event.Subscribe(handler);
    // Both registrations hold the same handler, so removal has to go by registration and not by
    // comparing handlers.
    first.Reset();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    event.Raise();
    EXPECT_EQ(calls, 1);
    first.Reset();  // already reset: nothing happens
    event.Raise();
    EXPECT_EQ(calls, 2);
    {
        Subscription scoped = event.Subscribe(handler);
        event.Raise();
        // The second and the scoped registration both run, taking the count from 2 to 4.
        EXPECT_EQ(calls, 4);
    }
    event.Raise();
    EXPECT_EQ(calls, 5) << "a destroyed subscription unsubscribes";
}

TEST(EventTest, UnsubscribingAnUnknownHandlerDoesNothing) {
    Event<> event;
    int calls = 0;
    Subscription kept = event.Subscribe([&] { ++calls; });
    Subscription never;
    never.Reset();
    Event<> other;
    Subscription elsewhere = other.Subscribe([] {});
    elsewhere.Reset();
    // Declared outside the block so that the event dies first. The handle must notice this and not
    // reach into the dead event on reset.
    Subscription outlived;
    {
        Event<> shortLived;
        outlived = shortLived.Subscribe([] {});
    }
    EXPECT_FALSE(outlived.IsActive());
    outlived.Reset();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(EventTest, ReleasedSubscriptionsStayForTheLifeOfTheEvent) {
    Event<> event;
    int calls = 0;
    {
        Subscription subscription = event.Subscribe([&] { ++calls; });
        // After this the handle's destructor no longer unsubscribes, so the handler still runs
        // once the block has ended.
        subscription.Release();
    }
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, AHandlerMayUnsubscribeItselfWhileItRuns) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of its subscription because the handler captures it by reference and resets
    // it.
    Subscription self;
    Subscription before = event.Subscribe([&] { calls.push_back("before"); });
    self = event.Subscribe([&] {
        calls.push_back("self");
        self.Reset();
        // Uses a capture after the reset: the event must keep the handler object alive until the
        // call returns, even though its registration is gone.
        calls.push_back("self still running");
    });
    Subscription after = event.Subscribe([&] { calls.push_back("after"); });
    event.Raise();
    event.Raise();
    const std::vector<std::string> expected = {"before", "self",   "self still running",
                                               "after",  "before", "after"};
    EXPECT_EQ(calls, expected);
}

TEST(EventTest, ChangesDuringARaiseApplyToLaterHandlersAndLaterRaises) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription added;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();  // a later handler is skipped at once
        // Without the check, the second raise would subscribe again and replace the handle.
        if (!added.IsActive()) added = event.Subscribe([&] { calls.push_back("added"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}))
        << "a new handler waits for the next raise";
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(EventTest, AHandlerMayDestroyTheEventsOwnerWhileItRuns) {
    struct Window {
        Event<Window&> Closed;
        std::vector<std::string>* calls = nullptr;
        // Declared after the event, so it is destroyed before it and unsubscribes while the event
        // still exists.
        Subscription ownHandler;  // reset when the window goes
    };
    std::vector<std::string> calls;
    auto window = std::make_unique<Window>();
    window->calls = &calls;
    Subscription destroyer = window->Closed.Subscribe([&](Window&) {
        calls.push_back("destroy");
        // Destroys the event in the middle of its own raise. From here on the raise must not touch
        // the event's members.
        window.reset();
    });
    window->ownHandler =
        window->Closed.Subscribe([&](Window& sender) { sender.calls->push_back("own handler"); });
    Subscription outside = window->Closed.Subscribe([&](Window&) { calls.push_back("outside"); });
    window->Closed.Raise(*window);
    EXPECT_EQ(window, nullptr);
    // The window's own handler is skipped because its subscription died with the window, and its
    // sender would now dangle. The outside handler is still called, and it ignores its argument
    // for the same reason.
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy", "outside"}));
    outside.Reset();  // the event is gone; resetting does nothing
    EXPECT_FALSE(destroyer.IsActive());
}

TEST(EventTest, SubscriptionsFollowAMovedEvent) {
    Event<int> original;
    int sum = 0;
    Subscription subscription = original.Subscribe([&](int value) { sum += value; });
    Event<int> moved(std::move(original));
    EXPECT_FALSE(original.HasSubscribers());
    // The moved-from event stays usable but empty, so the 100 reaches nobody.
    original.Raise(100);
    moved.Raise(2);
    EXPECT_EQ(sum, 2);
    // The handle was made by the original event and must now unsubscribe from the one that took
    // over its handlers.
    subscription.Reset();
    EXPECT_FALSE(moved.HasSubscribers());
}

TEST(EventTest, ReferenceArgumentsReachTheHandler) {
    Event<int&> event;
    Subscription twice = event.Subscribe([](int& value) { value *= 2; });
    Subscription plusOne = event.Subscribe([](int& value) { value += 1; });
    int value = 5;
    event(value);
    // Both handlers work on the caller's variable, in order: 5 * 2 = 10, then 10 + 1 = 11. The
    // reverse order would give 12.
    EXPECT_EQ(value, 11);
}

}  // namespace
}  // namespace engine
