/*
 * Exercises event assets together with the listener components that register on them and the
 * sender that raises them. The fixture builds a listener on an inactive object and then activates
 * it, so registration happens on enabling with the asset already assigned. From there a raise goes
 * from Invoke on the asset, through the registered listeners, to their responses, which write into
 * a vector that the test reads back. ListenerCount shows whether disabling, swapping the asset or
 * destroying the object has left the registrations in step.
 */
#include "core/scriptable/GameEventListenerBase.h"

#include "core/scriptable/IntEvent.h"
#include "core/scriptable/IntListener.h"
#include "core/scriptable/VoidEvent.h"
#include "core/scriptable/VoidListener.h"
#include "core/scriptable/VoidSender.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Rampart::Core::Scriptable;

// The responses keep the raw pointer to the caller's vector, so that vector must still exist
// whenever the event is raised. With a null pointer the listener gets no response at all but is
// still activated.
class GameEventListenerBaseTest : public RampartTests::EngineFixture {
protected:
    // A listener made on an inactive object, so the builder's fields are set before it
    // is first enabled, as a scene builder does.
    template <class L, class E>
    L& MakeListener(const std::shared_ptr<E>& event, std::vector<int>* heard = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Listener");
        object.SetActive(false);
        L& listener = object.AddComponent<L>();
        listener.GameEvent = event;
        if (heard != nullptr) {
            // The choice must be made at compile time, since a response takes either Void or int
            // and the other lambda would not fit the event. A raise without a value is recorded as
            // 0, so the vector's size counts the raises heard.
            if constexpr (std::is_same_v<E, VoidEvent>) {
                listener.OrinEventResponse.AddPersistentListener([heard](Void) { heard->push_back(0); });
            } else {
                listener.OrinEventResponse.AddPersistentListener(
                    [heard](int value) { heard->push_back(value); });
            }
        }
        object.SetActive(true);
        return listener;
    }
};

TEST_F(GameEventListenerBaseTest, IntListenersHearTheAssetsValueAtEveryRaise) {
    auto event = std::make_shared<IntEvent>();
    event->Value = 5;
    std::vector<int> first, second;
    MakeListener<IntListener>(event, &first);
    MakeListener<IntListener>(event, &second);
    // Invoke without an argument passes on the asset's stored Value, so two raises to two
    // listeners leave 5, 5 in both vectors.
    event->Invoke();
    event->Invoke();
    EXPECT_EQ(first, (std::vector<int>{5, 5}));
    EXPECT_EQ(second, (std::vector<int>{5, 5}));
}

TEST_F(GameEventListenerBaseTest, RegisteredExactlyWhileEnabled) {
    auto event = std::make_shared<VoidEvent>();
    std::vector<int> heard;
    VoidListener& listener = MakeListener<VoidListener>(event, &heard);
    listener.SetEnabled(false);
    event->Invoke();
    EXPECT_TRUE(heard.empty());
    listener.SetEnabled(true);
    // Switching the object off and on takes the same path as switching the component. One entry
    // after the second raise, and a count of 1, show that coming back did not register the
    // listener twice.
    listener.GetSceneObject().SetActive(false);
    listener.GetSceneObject().SetActive(true);
    event->Invoke();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(event->ListenerCount(), 1);
}

TEST_F(GameEventListenerBaseTest, WithoutAnAssetOrAResponseItIsHarmless) {
    // The empty pointer is spelled with its type because the template deduces the event type from
    // it; a plain nullptr would not compile.
    VoidListener& noAsset = MakeListener<VoidListener>(std::shared_ptr<VoidEvent>());
    EXPECT_EQ(noAsset.RegisteredOn(), nullptr);
    auto event = std::make_shared<VoidEvent>();
    // No response is attached here, yet the listener still registers and counts as 1. The raise
    // below passes simply by returning.
    MakeListener<VoidListener>(event);
    EXPECT_EQ(event->ListenerCount(), 1);
    event->Invoke();
}

TEST_F(GameEventListenerBaseTest, DisablingAnotherListenerDuringARaiseSkipsOnlyThatOne) {
    auto event = std::make_shared<IntEvent>();
    std::vector<int> heard;
    IntListener& first = MakeListener<IntListener>(event, &heard);
    IntListener* others[3] = {};
    for (IntListener*& other : others) {
        other = &MakeListener<IntListener>(event, &heard);
    }
    // This second response on the first listener runs after the one that records the value. Four
    // listeners are registered: the first records 7 and disables others[1], then others[0] and
    // others[2] record theirs, giving three entries and three remaining registrations.
    first.OrinEventResponse.AddPersistentListener([&](int) { others[1]->SetEnabled(false); });
    event->Invoke(7);
    EXPECT_EQ(heard, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(event->ListenerCount(), 3);
}

TEST_F(GameEventListenerBaseTest, UnregistersFromTheAssetItRegisteredOnEvenAfterTheFieldChanged) {
    auto old = std::make_shared<VoidEvent>();
    VoidListener& listener = MakeListener<VoidListener>(old);
    // The field now names a new asset while the registration still sits on the old one. Disabling
    // has to clear the old asset, or its count would stay at 1; enabling again then registers on
    // the new one. The local pointer keeps the old asset readable after the field has let go of
    // it.
    listener.GameEvent = std::make_shared<VoidEvent>();
    listener.SetEnabled(false);
    EXPECT_EQ(old->ListenerCount(), 0);
    EXPECT_EQ(listener.GameEvent->ListenerCount(), 0);
    listener.SetEnabled(true);
    EXPECT_EQ(listener.GameEvent->ListenerCount(), 1);
    EXPECT_EQ(old->ListenerCount(), 0);
}

TEST_F(GameEventListenerBaseTest, ADestroyedListenerLeavesNoRegistrationBehind) {
    auto event = std::make_shared<VoidEvent>();
    VoidListener& listener = MakeListener<VoidListener>(event);
    Engine::Object::Destroy(listener.GetSceneObject());
    // The count is read after a frame has run, so that the destruction has been carried out by
    // then.
    Frames(1);
    EXPECT_EQ(event->ListenerCount(), 0);
    event->Invoke();
}

TEST_F(GameEventListenerBaseTest, VoidSenderRaisesItsAssetAndRefusesWithoutOne) {
    auto event = std::make_shared<VoidEvent>();
    std::vector<int> heard;
    MakeListener<VoidListener>(event, &heard);
    VoidSender& sender = Engine::SceneObject::Create("Sender").AddComponent<VoidSender>();
    sender.Event = event;
    sender.Send(Void{});
    EXPECT_EQ(heard.size(), 1u);

    sender.Event = nullptr;
    // Sending without an asset breaks a contract. While this object lives the failure does not
    // abort, so the test can go on to read the logged error and see that the listener heard
    // nothing more.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    sender.Send(Void{});
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "VoidSender on 'Sender' has no event asset"));
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
