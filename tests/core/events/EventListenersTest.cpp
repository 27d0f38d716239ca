/*
 * Runs the listener and sender components against the event bus. Listeners subscribe when enabled
 * and pass what they hear to their wired callbacks, which append to a shared list of strings;
 * senders publish under their configured key. The tests compare that list after publications made
 * through senders or directly on the bus, so it records both who heard an event and in what order.
 */
#include "core/events/CompositeCustomVoidListener.h"
#include "core/events/CustomBoolListener.h"
#include "core/events/CustomBoolSender.h"
#include "core/events/CustomIntListener.h"
#include "core/events/CustomVoidListener.h"
#include "core/events/CustomVoidSender.h"
#include "core/events/EventManager.h"
#include "core/events/MainEventListener.h"
#include "core/events/MainEventSender.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rampart::Core::Scriptable::Void;
using Tq::EventManager::EventManager;
using namespace Tq::EventManager::Listeners;
using namespace Tq::EventManager::Senders;

class EventListenersTest : public RampartTests::EngineFixture {
protected:
    // Made on an inactive object so that the builder's fields are set before the first
    // enable, as a scene builder does; `setUp` sets them.
    template <class C, class SetUp>
    C& Make(SetUp&& setUp) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Events");
        object.SetActive(false);
        C& component = object.AddComponent<C>();
        setUp(component);
        object.SetActive(true);
        return component;
    }

    // The test name in the key keeps listeners of one test from hearing another's events.
    std::string Key(const char* suffix) const {
        return std::string("EventListenersTest.") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + suffix;
    }

    std::vector<std::string> heard;
};

TEST_F(EventListenersTest, MainEventListenerHearsOnlyThePayloadLessKey) {
    MainEventListener& listener = Make<MainEventListener>([this](MainEventListener& made) {
        made.Event = MainEnumEvent::Win;
        made.Callback.AddPersistentListener([this] { heard.push_back("win"); });
    });
    // The name matches but the publication carries an int, which is a different channel, so the
    // listener must stay silent.
    EventManager::Invoke<int>(MainEnumEvent::Win, 3);
    EXPECT_TRUE(heard.empty());

    MainEventSender& sender =
        Make<MainEventSender>([](MainEventSender& made) { made.Event = MainEnumEvent::Win; });
    sender.Send();
    // The text "Win" and the enumeration member are the same key, so this adds a second entry
    // after the sender's.
    EventManager::Invoke("Win");
    EXPECT_EQ(heard, (std::vector<std::string>{"win", "win"}));

    // Off and on again: still one subscription.
    listener.SetEnabled(false);
    EventManager::Invoke("Win");
    listener.SetEnabled(true);
    EventManager::Invoke("Win");
    // Two entries from before plus one after re-enabling make 3. The publication while disabled
    // adds nothing, and a leftover subscription would have made it more.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventListenersTest, CompositeListenerSubscribesEveryRecordInOrderWhileEnabled) {
    const std::string key = Key("Shared");
    auto& listener = Make<CompositeCustomVoidListener>([&](CompositeCustomVoidListener& made) {
        // The three records share one key, so a single publication reaches them all and shows
        // their order.
        for (const char* name : {"one", "two", "three"}) {
            auto& record = made.Events.emplace_back();
            record.EventName = key;
            record.Callback.AddPersistentListener([this, name] { heard.push_back(name); });
        }
    });
    EventManager::Invoke(key);
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three"}));

    listener.SetEnabled(false);
    EventManager::Invoke(key);
    // The size is unchanged from the first publication, so disabling released all three records
    // and not just one.
    EXPECT_EQ(heard.size(), 3u);
    listener.SetEnabled(true);
    heard.clear();
    EventManager::Invoke(key);
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(EventListenersTest, CompositeListenerSurvivesRecordsRemovedWhileEnabled) {
    const std::string key = Key("Removed");
    auto& listener = Make<CompositeCustomVoidListener>([&](CompositeCustomVoidListener& made) {
        for (int i = 0; i < 2; ++i) {
            auto& record = made.Events.emplace_back();
            record.EventName = key;
            record.Callback.AddPersistentListener([this] { heard.push_back("kept"); });
        }
    });
    // Both records were subscribed when the component was enabled, so the bus may still call for
    // the one removed here. The remaining record must run once and the missing one must be passed
    // over.
    listener.Events.pop_back();
    EventManager::Invoke(key);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
}

TEST_F(EventListenersTest, TypedListenersHearTheirChannelAndSendersPublishOnIt) {
    // The bool, int and Void listeners all use this one key, so only the payload type keeps them
    // apart.
    const std::string key = Key("Typed");
    Make<CustomBoolListener>([&](CustomBoolListener& made) {
        made.EventName = key;
        made.Callback.AddPersistentListener([this](bool flag) { heard.push_back(flag ? "true" : "false"); });
    });
    Make<CustomIntListener>([&](CustomIntListener& made) {
        made.EventName = key;
        made.Callback.AddPersistentListener([this](int value) { heard.push_back(std::to_string(value)); });
    });
    Make<CustomVoidListener>([&](CustomVoidListener& made) {
        made.EventName = key;
        made.Callback.AddPersistentListener([this](Void) { heard.push_back("void"); });
    });
    auto& boolSender = Make<CustomBoolSender>([&](CustomBoolSender& made) { made.EventName = key; });
    auto& voidSender = Make<CustomVoidSender>([&](CustomVoidSender& made) { made.EventName = key; });

    // Without an argument the bool sender publishes true, which is the first entry expected below.
    boolSender.Send();
    boolSender.Send(false);
    voidSender.Send();
    EventManager::Invoke<int>(key, 4);
    EventManager::Invoke<Void>(key, Void{});
    // There is a single "void", and it comes after "4", so it stems from the direct Void
    // publication. The void sender's Send adds no entry to the list.
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "false", "4", "void"}));
}

TEST_F(EventListenersTest, AListenerWithoutWiredTargetsStillSubscribesHarmlessly) {
    const std::string key = Key("Unwired");
    // Only the key is set; the callback has no targets, so hearing the event must do nothing.
    auto& listener = Make<CustomIntListener>([&](CustomIntListener& made) { made.EventName = key; });
    EventManager::Invoke<int>(key, 1);
    Engine::Object::Destroy(listener.GetSceneObject());
    Frames(1);
    // There is no expectation to check: the test passes if publishing is harmless both with the
    // unwired listener alive and after its object is destroyed.
    EventManager::Invoke<int>(key, 1);
}

} // namespace
