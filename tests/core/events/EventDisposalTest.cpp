/*
 * Shows that a disposal owns the subscriptions added to it and releases them on Dispose or on its
 * own destruction. The first tests count handler runs on a bare bus. The later ones place a
 * disposal inside engine components and follow it through enabling, disabling and destruction.
 */
#include "core/events/EventDisposal.h"

#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Tq::EventManager::DisposeContainer;
using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;

std::string Key(const std::string& suffix) {
    return std::string("EventDisposalTest.") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + suffix;
}

class EventDisposalTest : public ::testing::Test {
protected:
    int Publish() {
        runs = 0;
        EventManager::Invoke(key);
        return runs;
    }

    std::string key = Key("Key");
    int runs = 0;
};

TEST_F(EventDisposalTest, DisposeReleasesEverySubscriptionAndLeavesTheDisposalReusable) {
    EventDisposal disposal;
    // Disposing an empty disposal is allowed and leaves the count at zero.
    disposal.Dispose();
    EXPECT_EQ(disposal.Count(), 0u);

    for (int i = 0; i < 3; ++i) {
        EventManager::Add(key, [this] { ++runs; }).AddTo(disposal);
    }
    EXPECT_EQ(Publish(), 3);
    disposal.Dispose();
    EXPECT_EQ(disposal.Count(), 0u);
    EXPECT_EQ(Publish(), 0);

    // A disposal is not used up by Dispose: it takes new subscriptions and releases them the same
    // way.
    EventManager::Add(key, [this] { ++runs; }).AddTo(disposal);
    EXPECT_EQ(Publish(), 1);
    disposal.Dispose();
}

TEST_F(EventDisposalTest, ADisposalDisposesItselfWhenDestroyed) {
    {
        EventDisposal disposal;
        EventManager::Add(key, [this] { ++runs; }).AddTo(disposal);
        EXPECT_EQ(Publish(), 1);
    }
    EXPECT_EQ(Publish(), 0);
}

// Releasing a subscription frees its handler; here the handler's capture adds a new
// subscription to the same disposal while it is destroyed, in the middle of Dispose.
TEST_F(EventDisposalTest, AHandleAddedWhileDisposingIsDisposedInTheSameCall) {
    // Runs a callback from its destructor, which lets the test act at the moment a handler's
    // captures are freed.
    struct AddsOnDestruction {
        std::function<void()> Then;
        ~AddsOnDestruction() { Then(); }
    };
    EventDisposal disposal;
    auto hook = std::make_shared<AddsOnDestruction>();
    hook->Then = [this, &disposal] {
        EventManager::Add(key, [this] { runs += 100; }).AddTo(disposal);
    };
    EventManager::Add(key, [this, hook] { ++runs; }).AddTo(disposal);
    // Dropping the local reference leaves the one in the handler's capture, so the hook is
    // destroyed when the subscription is released and not at the end of the test.
    hook.reset();
    // Only the original handler exists so far; the one worth 100 is added during Dispose.
    EXPECT_EQ(Publish(), 1);

    disposal.Dispose();
    EXPECT_EQ(disposal.Count(), 0u);
    // A result of 100 here would mean that the late subscription had escaped the disposal.
    EXPECT_EQ(Publish(), 0);
}

// A component that subscribes while enabled, the way owners are expected to.
class StartGameListener : public Engine::Behaviour {
public:
    int Heard = 0;
    void OnEnable() override {
        EventManager::Add(GameStatesEM::StartGame, [this] { ++Heard; }).AddTo(_disposal);
    }
    // Pairs with OnEnable: without this release, each re-enable would add another handler and one
    // publication would be counted several times.
    void OnDisable() override { _disposal.Dispose(); }

private:
    EventDisposal _disposal;
};

// One that subscribes at creation and never disposes by hand.
class ForgetfulListener : public Engine::Behaviour {
public:
    // Held through a shared pointer so that a test can keep the count after the component is gone.
    std::shared_ptr<int> Heard = std::make_shared<int>(0);
    void Awake() override {
        EventManager::Add(GameStatesEM::EndGame, [this] { ++*Heard; }).AddTo(_disposal);
    }

private:
    EventDisposal _disposal;
};

class EventDisposalOwnerTest : public RampartTests::EngineFixture {};

TEST_F(EventDisposalOwnerTest, AnOwnerHearsOnlyWhileEnabledAndOnceAfterReEnabling) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Listener");
    StartGameListener& listener = object.AddComponent<StartGameListener>();

    EventManager::Invoke(GameStatesEM::StartGame);
    object.SetActive(false);
    EventManager::Invoke(GameStatesEM::StartGame);
    object.SetActive(true);
    EventManager::Invoke(GameStatesEM::StartGame);
    // Heard once after creation, not while inactive, and once after re-enabling: 1 + 0 + 1 = 2. A
    // doubled subscription would give 3.
    EXPECT_EQ(listener.Heard, 2);

    Engine::Object::Destroy(object);
    // Destruction is given a frame to take effect before the next publication.
    Frames(1);
    EventManager::Invoke(GameStatesEM::StartGame);
}

TEST_F(EventDisposalOwnerTest, DestroyingAnOwnerReleasesWhatItNeverDisposed) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Forgetful");
    // This copies the shared pointer, so the final check does not read from the destroyed
    // component.
    std::shared_ptr<int> heard = object.AddComponent<ForgetfulListener>().Heard;

    EventManager::Invoke(GameStatesEM::EndGame);
    Engine::Object::Destroy(object);
    Frames(1);
    // The handler captured the destroyed component; running it now would be a
    // use after free, which the sanitizer build reports.
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_EQ(*heard, 1);
}

} // namespace
