/*
 * Checks what an event list does when its handlers change it or throw while it is being raised.
 * Raiser is the owner type through which the tests raise the event, since the event is tied to its
 * owner.
 */
#include "core/behaviours/Multicast.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Core::Behaviours::Multicast;

// Stands in for the registry that owns the event and may raise it.
struct Raiser {
    using Event = Multicast<Raiser, int>;
    static void Raise(Event& event, int value) { event.Raise(value); }
};

TEST(RegistryEvents, ChangesDuringARaiseTakeEffectAsPromised) {
    Raiser::Event event;
    std::vector<std::string> heard;
    // Zero can stand for "no subscription" because Subscribe returns it only for a handler it did
    // not keep, as the last test checks.
    int second = 0;
    int late = 0;
    event.Subscribe([&](int value) {
        heard.push_back("first " + std::to_string(value));
        // Runs again in the second raise, when that id is already gone, so removing an unknown id
        // must do nothing.
        event.Unsubscribe(second);
        if (late == 0) {
            late = event.Subscribe([&heard](int v) { heard.push_back("late " + std::to_string(v)); });
        }
    });
    second = event.Subscribe([&heard](int value) { heard.push_back("second " + std::to_string(value)); });

    Raiser::Raise(event, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1"})) << "removed before its turn; added too late";
    // The handler added during the first raise is heard from this one on.
    Raiser::Raise(event, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(RegistryEvents, AThrowingHandlerEndsTheRaiseAndLeavesTheListWorking) {
    Raiser::Event event;
    int calls = 0;
    int thrower = event.Subscribe([](int) { throw std::runtime_error("handler failed"); });
    event.Subscribe([&calls](int) { ++calls; });
    // The exception reaches the caller and the handlers after the thrower are skipped, so the
    // counter stays at zero.
    EXPECT_THROW(Raiser::Raise(event, 1), std::runtime_error);
    EXPECT_EQ(calls, 0);
    event.Unsubscribe(thrower);
    Raiser::Raise(event, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.HasSubscribers());
    EXPECT_EQ(event.Subscribe(nullptr), 0) << "an empty handler is not kept";
}

} // namespace
} // namespace RampartTests
