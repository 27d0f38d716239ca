#include "core/events/EventChannel.h"

#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using Tq::EventManager::EventArgument;
using Tq::EventManager::EventArguments;
using Tq::EventManager::EventChannel;
using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;

std::string Key(const std::string& suffix) {
    return std::string("EventChannelTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
           "." + suffix;
}

// The bus keeps its lists for the run, so the test's subscriptions go back at its end.
class EventChannelTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    EventDisposal disposal;
};

// Every channel is resolved before anything subscribed, then one subscriber per
// channel (and payload type) under the same key: each channel must reach its own
// subscriber only, as the key does.
TEST_F(EventChannelTest, AChannelResolvedBeforeAnySubscriptionReachesItsOwnChannelOnly) {
    const std::string key = Key("Key");
    const EventChannel<> none = EventManager::Resolve(key);
    const EventChannel<const int&> typed = EventManager::Resolve<int>(key);
    const EventChannel<const long&> otherType = EventManager::Resolve<long>(key);
    const EventChannel<EventArguments> array = EventManager::ResolveArguments(key);

    EventManager::Add(key, [this] { log.push_back("none"); }).AddTo(disposal);
    EventManager::Add<int>(key, [this](const int& value) {
        log.push_back("int " + std::to_string(value));
    }).AddTo(disposal);
    EventManager::Add<long>(key, [this](const long&) { log.push_back("long"); }).AddTo(disposal);
    EventManager::Add(key, [this](EventArguments arguments) {
        log.push_back("array of " + std::to_string(arguments.size()));
    }).AddTo(disposal);

    const std::array<EventArgument, 2> arguments{1, true};
    const std::vector<std::pair<std::function<void()>, std::string>> publications{
        {[&] { none.Invoke(); }, "none"},
        {[&] { typed.Invoke(7); }, "int 7"},
        {[&] { otherType.Invoke(7); }, "long"},
        {[&] { array.Invoke(arguments); }, "array of 2"},
    };
    for (const auto& [publish, reached] : publications) {
        log.clear();
        publish();
        EXPECT_EQ(log, std::vector<std::string>{reached}) << "publishing for " << reached;
    }
}

// A channel, the key it was resolved from, and the enumeration member of that name are
// one event: the same handlers, in subscription order, changes shown at once.
TEST_F(EventChannelTest, AChannelAndItsKeyPublishToTheSameHandlers) {
    const EventChannel<> byMember = EventManager::Resolve(MainEnumEvent::Pause);
    const EventChannel<> byText = EventManager::Resolve("Pause");
    EventManager::Add("Pause", [this] { log.push_back("first"); }).AddTo(disposal);
    auto second = EventManager::Add(MainEnumEvent::Pause, [this] { log.push_back("second"); }).AddTo(disposal);

    byMember.Invoke();
    byText.Invoke();
    EventManager::Invoke(MainEnumEvent::Pause);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second", "first", "second"}));

    log.clear();
    second.Invoke();
    byMember.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

} // namespace
