/*
 * Publishes dynamically typed payloads by key and checks who hears them. Handlers take either a
 * single value or an array of values, and the parameter type of the lambda selects the channel, as
 * the argument type does on Invoke. Most tests tie their subscriptions to a local disposal,
 * because the bus is shared by the whole process and the lambdas capture locals by reference.
 */
#include "core/events/DynamicEventManager.h"

#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tq::EventManager::DynamicEventManager;
using Tq::EventManager::DynamicValue;
using Tq::EventManager::DynamicValues;
using Tq::EventManager::EventManager;
using Tq::EventManager::Events::Dispose::EventDisposal;

// The running test's name is part of the key, so tests that use the same suffix do not hear each
// other.
std::string Key(const char* suffix) {
    return std::string("DynamicEventManagerTest.") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + suffix;
}

TEST(DynamicEventManagerTest, AValueReachesEveryHandlerUnchangedInSubscriptionOrder) {
    const std::string key = Key("Value");
    // Publishing before anything has subscribed must pass quietly.
    DynamicEventManager::Invoke(key, DynamicValue(1));

    EventDisposal disposal;
    std::vector<std::string> heard;
    const DynamicValue* seen = nullptr;
    DynamicEventManager::Add(key, [&](const DynamicValue& value) {
        seen = &value;
        // TryGet gives a null pointer when the stored type differs, so a payload that arrived
        // altered would show up as "first:?" instead of crashing the test.
        heard.push_back(value.TryGet<std::string>() ? "first:" + *value.TryGet<std::string>() : "first:?");
    }).AddTo(disposal);
    DynamicEventManager::Add(key, [&](const DynamicValue& value) {
        heard.push_back(value.TryGet<int>() ? "second:int" : "second:other");
    }).AddTo(disposal);

    const DynamicValue text(std::string("hello"));
    DynamicEventManager::Invoke(key, text);
    // Comparing addresses proves that the handler was given the caller's own object and not a
    // copy.
    EXPECT_EQ(seen, &text);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:hello", "second:other"}));

    disposal.Dispose();
    heard.clear();
    DynamicEventManager::Invoke(key, text);
    EXPECT_TRUE(heard.empty());
}

TEST(DynamicEventManagerTest, AnArrayReachesEveryHandlerAsTheSameArray) {
    const std::string key = Key("Array");
    EventDisposal disposal;
    std::vector<const DynamicValue*> seen;
    // Two handlers are needed here: equal data pointers from both show that the array is not
    // copied per handler either.
    for (int i = 0; i < 2; ++i) {
        DynamicEventManager::Add(key, [&](DynamicValues values) {
            seen.push_back(values.data());
        }).AddTo(disposal);
    }
    const std::vector<DynamicValue> values{DynamicValue(1), DynamicValue(2.5f)};
    DynamicEventManager::Invoke(key, values);
    EXPECT_EQ(seen, (std::vector<const DynamicValue*>{values.data(), values.data()}));
}

TEST(DynamicEventManagerTest, AnEnumerationKeyAndItsTextAreOneKey) {
    EventDisposal disposal;
    int byEnum = 0;
    int byText = 0;
    DynamicEventManager::Add(MainEnumEvent::SetFinishPoint, [&](const DynamicValue&) {
        ++byEnum;
    }).AddTo(disposal);
    DynamicEventManager::Add("SetFinishPoint", [&](const DynamicValue&) { ++byText; }).AddTo(disposal);
    // Each of the two publications must reach both handlers, whichever form of the key was used,
    // so both counters end at 2.
    DynamicEventManager::Invoke("SetFinishPoint", DynamicValue(0));
    DynamicEventManager::Invoke(MainEnumEvent::SetFinishPoint, DynamicValue(0));
    EXPECT_EQ(byEnum, 2);
    EXPECT_EQ(byText, 2);
}

TEST(DynamicEventManagerTest, ChannelsStayApartUnderOneKey) {
    // Three subscribers share this key: a single value, an array, and the plain event bus. A leak
    // between channels would add an extra entry to the list.
    const std::string key = Key("Shared");
    EventDisposal disposal;
    std::vector<std::string> heard;
    DynamicEventManager::Add(key, [&](const DynamicValue&) { heard.push_back("value"); }).AddTo(disposal);
    DynamicEventManager::Add(key, [&](DynamicValues) { heard.push_back("array"); }).AddTo(disposal);
    EventManager::Add(key, [&](Tq::EventManager::EventArguments) {
        heard.push_back("bus array");
    }).AddTo(disposal);

    const std::vector<DynamicValue> values{DynamicValue(1)};
    // The vector converts to the array view, so this call takes the array channel even though it
    // holds just one value; the next call passes a bare value.
    DynamicEventManager::Invoke(key, values);
    DynamicEventManager::Invoke(key, DynamicValue(1));
    EventManager::Invoke(key, Tq::EventManager::EventArguments{});
    EXPECT_EQ(heard, (std::vector<std::string>{"array", "value", "bus array"}));
}

TEST(DynamicEventManagerTest, RemoveTakesOnlyTheSubscriptionMadeUnderTheKey) {
    const std::string key = Key("Remove");
    int runs = 0;
    // No disposal is used, since Remove itself is under test; the subscription has to be gone
    // before the captured counter leaves scope.
    const auto subscription = DynamicEventManager::Add(key, [&](const DynamicValue&) { ++runs; });
    // The subscription is real but the key is not its own, so nothing is removed and the handler
    // still runs once.
    DynamicEventManager::Remove(Key("Other"), subscription);
    DynamicEventManager::Invoke(key, DynamicValue());
    EXPECT_EQ(runs, 1);
    DynamicEventManager::Remove(key, subscription);
    // Removing a second time must have no effect.
    DynamicEventManager::Remove(key, subscription);
    DynamicEventManager::Invoke(key, DynamicValue());
    EXPECT_EQ(runs, 1);
}

TEST(DynamicEventManagerTest, AThrowingHandlerEndsThePublicationOnly) {
    const std::string key = Key("Throw");
    EventDisposal disposal;
    int later = 0;
    // Captured by reference, so the first handler can be made to succeed later without subscribing
    // again.
    bool fail = true;
    DynamicEventManager::Add(key, [&](DynamicValues) {
        if (fail) {
            throw std::runtime_error("handler failed");
        }
    }).AddTo(disposal);
    DynamicEventManager::Add(key, [&](DynamicValues) { ++later; }).AddTo(disposal);
    // The exception reaches the publisher and the handler after it is skipped. The second
    // publication then shows that both subscriptions survived and that the channel is usable
    // again.
    EXPECT_THROW(DynamicEventManager::Invoke(key, DynamicValues{}), std::runtime_error);
    EXPECT_EQ(later, 0);
    fail = false;
    DynamicEventManager::Invoke(key, DynamicValues{});
    EXPECT_EQ(later, 1);
}

} // namespace
