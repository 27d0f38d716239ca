/*
 * Covers plain function handlers on a typed event. The event keeps them in a list of their own,
 * and that list takes a single place in the set of listeners for as long as it has a handler.
 * Adding returns an id, which is what removal needs later.
 */
#include "core/scriptable/TypedGameEvent.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Rampart::Core::Scriptable;

class NumberEvent final : public TypedGameEvent<int> {};

TEST(TypedGameEventTest, HandlersStandInTheListenerSetAsOneWhileAnyIsAdded) {
    auto event = std::make_shared<NumberEvent>();
    std::vector<int> heard;
    const Engine::UiListenerId first = event->AddListener([&](int value) { heard.push_back(value); });
    const Engine::UiListenerId second = event->AddListener([&](int value) { heard.push_back(-value); });
    EXPECT_EQ(event->ListenerCount(), 1);
    EXPECT_EQ(event->HandlerCount(), 2);
    // Handlers run in the order they were added, so one raise of 3 records 3 and then -3.
    event->Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{3, -3}));

    event->RemoveListener(first);
    EXPECT_EQ(event->ListenerCount(), 1);
    event->RemoveListener(second);
    // Removing an id that is already gone changes nothing.
    event->RemoveListener(second);
    EXPECT_EQ(event->ListenerCount(), 0);
    event->Invoke(4);
    EXPECT_EQ(heard.size(), 2u);

    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    // An empty handler is refused with the id 0.
    EXPECT_EQ(event->AddListener(NumberEvent::Handler()), 0u);
    EXPECT_EQ(event->ListenerCount(), 0) << "a refused handler must not put the handlers into the set";
}

// The last handler removing itself takes the handlers out of the set in the middle of
// their own call; a handler added by it is first heard by the next raise.
TEST(TypedGameEventTest, AHandlerMayRemoveItselfAndAddAnotherDuringARaise) {
    auto event = std::make_shared<NumberEvent>();
    std::vector<int> heard;
    // Declared ahead of the lambda and captured by reference, so the handler sees the id that
    // AddListener returns only after the lambda was built.
    Engine::UiListenerId self = 0;
    self = event->AddListener([&](int value) {
        heard.push_back(value);
        event->RemoveListener(self);
        event->AddListener([&](int later) { heard.push_back(10 * later); });
    });
    event->Invoke(1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    event->Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 20}));
    EXPECT_EQ(event->ListenerCount(), 1);
}

} // namespace
