/*
 * Exercises the event bus through its static Add, Invoke and Remove calls: how keys are matched,
 * how channels stay apart, and what a publication does when handlers change the list under it.
 * Handlers append a name to the fixture's log, and the tests compare that log with the expected
 * sequence after publishing. Subscriptions are handed to the fixture's disposal as they are made,
 * because the bus outlives the test. The last part runs one three-handler scenario per WalkCase
 * and publishes twice, so the second log shows what lasted from the first.
 */
#include "core/events/EventManager.h"

#include "core/events/MainEnumEvent.h"
#include "core/events/MainEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tq::EventManager::DisposeContainer;
using Tq::EventManager::EventArgument;
using Tq::EventManager::EventArguments;
using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;

// The bus lives for the whole run and is shared by every test, so each test takes its
// keys from its own name and gives its subscriptions back through `disposal`.
class EventBusTest : public ::testing::Test {
protected:
    // Joins suite, test and suffix, so two suffixes give two keys within one test and the same
    // suffix does not collide between tests. In a parameterised test both names include the
    // instance parts, so each WalkCase has a key of its own.
    std::string Key(const std::string& suffix = "Key") const {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(test->test_suite_name()) + "." + test->name() + "." + suffix;
    }

    // The handler holds a raw pointer to the fixture and its own copy of the name. It must
    // therefore be unsubscribed before the fixture's log is gone.
    std::function<void()> Recorder(const std::string& name) {
        return [this, name] {
            log.push_back(name);
        };
    }

public:
    std::vector<std::string> log;
    // Declared after log, so it is destroyed first and the handlers' target still exists at that
    // moment. It is public because the WalkCase lambdas, which belong to no class, add
    // subscriptions to it.
    EventDisposal disposal;
};

// --- keys -------------------------------------------------------------------------

TEST_F(EventBusTest, EnumerationKeysAreTheMemberNameAndMeetStringKeysOfThatText) {
    // An enumeration key cannot carry the test's name, so this test counts on no other live
    // subscription under Win or Clear.
    EventManager::Add(MainEnumEvent::Win, Recorder("enum")).AddTo(disposal);
    EventManager::Add("Win", Recorder("string")).AddTo(disposal);
    EventManager::Add(MainEvents::Clear, Recorder("older Clear")).AddTo(disposal);

    // Either spelling of Win reaches both Win handlers in the order they were added, and either
    // spelling of Clear reaches the handler that was added through the other enumeration,
    // MainEvents.
    EventManager::Invoke("Win");
    EventManager::Invoke(MainEnumEvent::Win);
    EventManager::Invoke(MainEnumEvent::Clear);
    EventManager::Invoke("Clear");

    EXPECT_EQ(log,
              (std::vector<std::string>{"enum", "string", "enum", "string", "older Clear", "older Clear"}));
}

TEST_F(EventBusTest, KeysCompareByExactText) {
    EventManager::Add(Key("Win"), Recorder("Win")).AddTo(disposal);

    // Near misses in case, trailing space and length; one of them reaching the handler would mean
    // that keys are folded, trimmed or matched by prefix.
    for (const std::string& other : {Key("win"), Key("Win "), Key("WIN"), Key("Wi")}) {
        EventManager::Invoke(other);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, AnUnnamedEnumerationValueIsItsDecimalDigits) {
    // One subscription is made by digits and published by value, the other the reverse, so the
    // conversion is checked in Add and in Invoke.
    EventManager::Add("42", Recorder("42")).AddTo(disposal);
    EventManager::Add(static_cast<MainEnumEvent>(-7), Recorder("-7")).AddTo(disposal);

    EventManager::Invoke(static_cast<MainEnumEvent>(42));
    EventManager::Invoke("-7");

    EXPECT_EQ(log, (std::vector<std::string>{"42", "-7"}));
}

// --- channels ---------------------------------------------------------------------

struct Reward {
    int Money = 0;
};
// Adds nothing to Reward on purpose: only the static type can tell the two payload channels apart.
struct BossReward : Reward {};

// One subscriber per channel (and per payload type) under one key; each publication
// form must reach its own subscriber and no other.
TEST_F(EventBusTest, EachChannelAndPayloadTypeIsItsOwnEvent) {
    const std::string key = Key();
    EventManager::Add(key, Recorder("none")).AddTo(disposal);
    EventManager::Add<int>(key, [this](const int&) { log.push_back("int"); }).AddTo(disposal);
    // int and long are distinct types even on platforms where they have the same size, so they
    // must not share a channel.
    EventManager::Add<long>(key, [this](const long&) { log.push_back("long"); }).AddTo(disposal);
    EventManager::Add<Reward>(key, [this](const Reward&) { log.push_back("Reward"); }).AddTo(disposal);
    EventManager::Add<BossReward>(key, [this](const BossReward&) {
        log.push_back("BossReward");
    }).AddTo(disposal);
    EventManager::Add(key, [this](EventArguments) { log.push_back("array"); }).AddTo(disposal);

    const BossReward boss;
    const std::array<EventArgument, 1> arguments{1};
    // Pairs each publication with the single name it may log. The same boss object is sent as
    // BossReward and then as Reward, and the explicit template argument decides which handler
    // runs, not the object's real type.
    const std::vector<std::pair<std::function<void()>, std::string>> publications{
        {[&] { EventManager::Invoke(key); }, "none"},
        {[&] { EventManager::Invoke<int>(key, 1); }, "int"},
        {[&] { EventManager::Invoke<long>(key, 1); }, "long"},
        {[&] { EventManager::Invoke<BossReward>(key, boss); }, "BossReward"},
        {[&] { EventManager::Invoke<Reward>(key, boss); }, "Reward"},
        {[&] { EventManager::Invoke(key, arguments); }, "array"},
    };
    for (const auto& [publish, reached] : publications) {
        log.clear();
        publish();
        EXPECT_EQ(log, std::vector<std::string>{reached}) << "publishing for " << reached;
    }
}

TEST_F(EventBusTest, APayloadTypeNobodySubscribedPublishesNothingAndMakesNoStore) {
    // Local to this test, so no other code can have subscribed to it and created its store
    // earlier.
    struct NeverSubscribed {};
    EventManager::Invoke<NeverSubscribed>(Key(), NeverSubscribed{});
    // A null result shows that Invoke looks for the store of a payload type without creating one;
    // only this order, publish and then look, can prove it.
    EXPECT_EQ(Tq::EventManager::Events::GenericEvent<NeverSubscribed>::Find(), nullptr);
}

TEST_F(EventBusTest, TheTypedChannelGivesEveryHandlerThePublishedValue) {
    // Addresses are kept instead of values, so the checks below can tell the publisher's own
    // object from an equal copy.
    std::vector<const Reward*> seen;
    for (int i = 0; i < 2; ++i) {
        EventManager::Add<Reward>(MainEnumEvent::Fail, [&seen](const Reward& reward) {
            seen.push_back(&reward);
        }).AddTo(disposal);
    }
    const Reward reward{250};
    EventManager::Invoke<Reward>(MainEnumEvent::Fail, reward);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &reward);
    EXPECT_EQ(seen[1], &reward);
}

TEST_F(EventBusTest, TheArgumentArrayReachesEveryHandlerAsTheSameUnchangedArray) {
    const std::string key = Key();
    std::vector<EventArguments> seen;
    for (int i = 0; i < 3; ++i) {
        EventManager::Add(key, [&seen](EventArguments arguments) {
            seen.push_back(arguments);
        }).AddTo(disposal);
    }
    const std::array<EventArgument, 3> arguments{true, 7, std::string("bonus")};
    EventManager::Invoke(key, arguments);

    ASSERT_EQ(seen.size(), 3u);
    // Equal data pointers mean that the handlers saw the publisher's array itself. The stored
    // views stay valid here because the array lives until the end of the test.
    for (EventArguments received : seen) {
        EXPECT_EQ(received.data(), arguments.data());
        EXPECT_EQ(received.size(), arguments.size());
    }
    EXPECT_EQ(std::get<int>(arguments[1]), 7);
    EXPECT_EQ(std::get<std::string>(arguments[2]), "bonus");
}

// --- order, duplicates and removal ------------------------------------------------

TEST_F(EventBusTest, HandlersRunInSubscriptionOrderAndDuplicatesRunEachTime) {
    const std::string key = Key();
    // One function object is subscribed twice, with another handler between, so the log shows
    // which of the two subscriptions a removal takes.
    const std::function<void()> twice = Recorder("twice");
    EventManager::Add(key, Recorder("first")).AddTo(disposal);
    DisposeContainer firstTwice = EventManager::Add(key, twice).AddTo(disposal);
    EventManager::Add(key, Recorder("between")).AddTo(disposal);
    EventManager::Add(key, twice).AddTo(disposal);

    EventManager::Invoke(key);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "twice", "between", "twice"}));

    log.clear();
    // Removal goes by subscription, not by handler: the entry at the second position leaves and
    // the equal one at the end stays, giving first, between, twice.
    firstTwice.Invoke();
    EventManager::Invoke(key);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "twice"}));
}

TEST_F(EventBusTest, AnEmptyHandlerIsKeptAndSkipped) {
    const std::string key = Key();
    EventManager::Add(key, Recorder("before")).AddTo(disposal);
    // Calling an empty std::function throws std::bad_function_call, so the walk has to pass over
    // this entry for "after" to be logged.
    DisposeContainer empty = EventManager::Add(key, std::function<void()>{}).AddTo(disposal);
    EventManager::Add(key, Recorder("after")).AddTo(disposal);

    EventManager::Invoke(key);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    // The empty handler takes a place in the list like the other two, so the count is 3 until its
    // own subscription is disposed of.
    EXPECT_EQ(Tq::EventManager::Events::SingleEvent::Get().GetList(key).Count(), 3u);
    empty.Invoke();
    EXPECT_EQ(Tq::EventManager::Events::SingleEvent::Get().GetList(key).Count(), 2u);
}

TEST_F(EventBusTest, RemoveTakesOutTheSubscriptionOnlyUnderItsOwnKey) {
    const std::string key = Key();
    DisposeContainer subscription = EventManager::Add(key, Recorder("handler")).AddTo(disposal);

    // A subscription offered under a wrong key, string or enumeration, must be left in place under
    // the right one.
    EventManager::Remove(Key("Other"), subscription);
    EventManager::Remove(MainEnumEvent::Win, subscription);
    EventManager::Invoke(key);
    EXPECT_EQ(log, std::vector<std::string>{"handler"});

    log.clear();
    EventManager::Remove(key, subscription);
    EventManager::Invoke(key);
    EXPECT_TRUE(log.empty());
}

// --- the walk ---------------------------------------------------------------------

// Three handlers A, B, C under one key; B does something once, in its first call, and
// the two publications that follow show what the walk made of it.
class WalkTest;

struct WalkCase {
    const char* Name;
    std::function<void(WalkTest&)> Action;
    std::vector<std::string> FirstPublication;
    std::vector<std::string> SecondPublication;
    // True when Action throws; the first publication is then expected to let the
    // std::runtime_error out to the publisher.
    bool FirstThrows = false;
};

class WalkTest : public EventBusTest, public ::testing::WithParamInterface<WalkCase> {
public:
    // A handler that logs its letter after running `action` (B's, once). The letter is
    // read from a heap-allocated capture, so a handler freed while it runs would show
    // up in the sanitizer build.
    std::function<void()> Handler(std::string letter, std::function<void(WalkTest&)> action = {}) {
        // The label is 49 characters, more than a std::string usually holds inline, which is what
        // puts it on the heap. The lambda is mutable because done has to change between calls.
        return [this, label = letter + std::string(48, '.'), action, done = false]() mutable {
            if (action && !done) {
                // Set before the action runs: in PublishesTheSameKey the action calls B again, and
                // with done still false that would recurse without end.
                done = true;
                action(*this);
            }
            // Logged after the action, so a nested publication's letters come before B's own:
            // outer A, nested A B C, then outer B and C. A throwing action leaves no B in the log
            // at all.
            log.push_back(label.substr(0, label.find('.')));
        };
    }

    // Key can be called in this initialiser because the current test is already set when its
    // fixture is constructed.
    std::string key = Key();
    DisposeContainer a, b, c;
};

TEST_P(WalkTest, HandlersChangingTheListDuringAPublicationFollowTheWalkRules) {
    const WalkCase& scenario = GetParam();
    a = EventManager::Add(key, Handler("A")).AddTo(disposal);
    b = EventManager::Add(key, Handler("B", scenario.Action)).AddTo(disposal);
    c = EventManager::Add(key, Handler("C")).AddTo(disposal);

    if (scenario.FirstThrows) {
        EXPECT_THROW(EventManager::Invoke(key), std::runtime_error);
    } else {
        EventManager::Invoke(key);
    }
    EXPECT_EQ(log, scenario.FirstPublication) << "first publication";

    log.clear();
    EventManager::Invoke(key);
    EXPECT_EQ(log, scenario.SecondPublication) << "second publication";
}

// The expected logs fit a walk by position over the live list. When B removes itself or A, C moves
// into the position being run and is skipped for that publication; when B adds D, the walk still
// reaches it at the end.
INSTANTIATE_TEST_SUITE_P(
    EventBus, WalkTest,
    ::testing::Values(
        WalkCase{"RemovesItself", [](WalkTest& walk) { walk.b.Invoke(); }, {"A", "B"}, {"A", "C"}},
        WalkCase{"RemovesTheOneBefore", [](WalkTest& walk) { walk.a.Invoke(); }, {"A", "B"}, {"B", "C"}},
        WalkCase{"RemovesTheOneAfter", [](WalkTest& walk) { walk.c.Invoke(); }, {"A", "B"}, {"A", "B"}},
        WalkCase{"AddsOne",
                 [](WalkTest& walk) { EventManager::Add(walk.key, walk.Handler("D")).AddTo(walk.disposal); },
                 {"A", "B", "C", "D"},
                 {"A", "B", "C", "D"}},
        WalkCase{"RemovesItselfAndAddsOne",
                 [](WalkTest& walk) {
                     // At position 1 the list A B C becomes A C and then A C D. The walk goes on
                     // at position 2, so it runs D and passes over C, which only the second
                     // publication reaches.
                     walk.b.Invoke();
                     EventManager::Add(walk.key, walk.Handler("D")).AddTo(walk.disposal);
                 },
                 {"A", "B", "D"},
                 {"A", "C", "D"}},
        WalkCase{"PublishesTheSameKey",
                 [](WalkTest& walk) { EventManager::Invoke(walk.key); },
                 {"A", "A", "B", "C", "B", "C"},
                 {"A", "B", "C"}},
        WalkCase{"Throws",
                 [](WalkTest&) { throw std::runtime_error("handler failed"); },
                 {"A"},
                 {"A", "B", "C"},
                 true}),
    [](const ::testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.Name); });

} // namespace
