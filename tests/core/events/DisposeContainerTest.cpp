/*
 * Exercises the handle that adding a subscription yields: invoking it removes that one
 * subscription, and AddTo also stores it in a disposal. The fixture subscribes two equal handlers
 * under a key unique to the test, and each test then counts how many still run on one publication.
 */
#include "core/events/DisposeContainer.h"

#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tq::EventManager::DisposeContainer;
using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;

std::string Key(const std::string& suffix) {
    return std::string("DisposeContainerTest.") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + suffix;
}

// One handler subscribed twice: a handle that removed something it should not have
// would take the other entry with it.
class DisposeContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        first = EventManager::Add(key, [this] { ++runs; }).AddTo(disposal);
        second = EventManager::Add(key, [this] { ++runs; }).AddTo(disposal);
    }

    int RunsOfOnePublication() {
        // Starting from zero makes the result the count of this publication alone.
        runs = 0;
        EventManager::Invoke(key);
        return runs;
    }

    std::string key = Key("Key");
    int runs = 0;
    // Members are destroyed in reverse order, so the disposal releases the handlers while the
    // counter they write to still exists.
    EventDisposal disposal;
    DisposeContainer first, second;
};

TEST_F(DisposeContainerTest, InvokingTwiceRemovesTheSubscriptionOnce) {
    first.Invoke();
    first.Invoke();
    EXPECT_EQ(RunsOfOnePublication(), 1);
}

TEST_F(DisposeContainerTest, CopiesNameTheSameSubscription) {
    DisposeContainer copy = first;
    copy.Invoke();
    EXPECT_EQ(RunsOfOnePublication(), 1);
    first.Invoke();
    EXPECT_EQ(RunsOfOnePublication(), 1);
}

TEST_F(DisposeContainerTest, AddToKeepsTheHandleAndReturnsTheSameSubscription) {
    DisposeContainer returned = EventManager::Add(key, [this] { runs += 10; }).AddTo(disposal);
    EXPECT_EQ(disposal.Count(), 3u);
    // Two handlers add 1 each and the new one adds 10, so 12 shows that each ran once; after its
    // removal 2 remain.
    EXPECT_EQ(RunsOfOnePublication(), 12);

    returned.Invoke();
    EXPECT_EQ(RunsOfOnePublication(), 2);
}

TEST_F(DisposeContainerTest, ADefaultHandleAndAStaleOneDoNothing) {
    DisposeContainer none;
    none.Invoke();
    disposal.Dispose();
    first.Invoke();
    second.Invoke();

    // The old handle in first must not match this newer subscription under the same key, so one
    // run is still expected after it is invoked.
    second = EventManager::Add(key, [this] { ++runs; }).AddTo(disposal);
    first.Invoke();
    EXPECT_EQ(RunsOfOnePublication(), 1);
}

} // namespace
