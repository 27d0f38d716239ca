/*
 * Exercises the timing helpers and the registry of ExtendedKineBehavior inside a running engine.
 * The timing tests record each action with the frame it ran in, so the expected strings state
 * exactly how long a wait takes. The registry tests subscribe to the static events of Beacon and
 * compare the order in which creation, enabling and destruction are announced. Those events belong
 * to the type and outlive a test, so the fixture removes its handlers again.
 */
#include "core/behaviours/ExtendedKineBehavior.h"

#include "engine/log/Contract.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Behaviours::ExtendedKineBehavior;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class Timer : public ExtendedKineBehavior<> {};

class KineTiming : public EngineFixture {
public:
    // Stamps the entry with the current frame, so "done@4" means the action ran in frame 4.
    void Note(const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::FrameCount())); }

protected:
    // The constructor spends one frame, so every timing test starts in frame 1 and the expected
    // stamps count from there.
    KineTiming() : timer(SceneObject::Create("Timer").AddComponent<Timer>()) { Frames(1); }

    Timer& timer;
    std::vector<std::string> calls;
};

TEST_F(KineTiming, AConditionThatAlreadyHoldsCallsTheActionBeforeTheCallReturns) {
    RoutineHandle handle = timer.InvokeAtCondition([] { return true; }, [this] { Note("done"); });
    EXPECT_THAT(calls, ElementsAre("done@1"));
    EXPECT_TRUE(handle.IsRunning()) << "it waits one more frame after the action";
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(KineTiming, AConditionIsTestedOncePerFrameUntilItHolds) {
    bool open = false;
    timer.InvokeAtCondition([&open] { return open; }, [this] { Note("done"); });
    // Frames 2 and 3 test the condition and find it false; it opens before frame 4, which gives
    // "done@4".
    Frames(2);
    EXPECT_TRUE(calls.empty());
    open = true;
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("done@4"));
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("done@4")) << "called once";
}

TEST_F(KineTiming, ATimedActionWaitsScaledTimeAndHoldsAtTimeScaleZero) {
    timer.InvokeAtTime(0.5f, [this] { Note("done"); });
    // Frame 2 counts 0.25 of the 0.5 seconds, frames 3 to 6 add nothing at scale zero, and frame 7
    // supplies the rest.
    Frames(1, 0.25f);
    Time::SetTimeScale(0.0f);
    Frames(4, 0.25f);
    EXPECT_TRUE(calls.empty());
    Time::SetTimeScale(1.0f);
    Frames(1, 0.25f);
    EXPECT_THAT(calls, ElementsAre("done@7"));
}

TEST_F(KineTiming, NoActionOnceTheObjectWasDeactivatedOrTheRoutineStopped) {
    timer.InvokeAtTime(0.5f, [this] { Note("deactivated"); });
    timer.InvokeAtCondition([] { return false; }, [this] { Note("never"); });
    RoutineHandle stopped = timer.InvokeAtTime(0.5f, [this] { Note("stopped"); });
    stopped.Stop();
    // Deactivating the object ends its routines for good, and activating it again does not resume
    // them.
    timer.GetSceneObject().SetActive(false);
    timer.GetSceneObject().SetActive(true);
    Frames(4);
    EXPECT_TRUE(calls.empty());
}

TEST_F(KineTiming, ARoutineOfOnesOwnAwaitsThePlugins) {
    // The fixture comes in as a parameter rather than a capture: parameters live in the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    timer.StartCoroutine([](KineTiming& test) -> Routine {
        co_await ExtendedKineBehavior<>::WaitPlugin(0.25f, [&test] { test.Note("waited"); });
        co_await ExtendedKineBehavior<>::WaitConditionPlugin([] { return true; },
                                                             [&test] { test.Note("held"); });
        test.Note("after");
    }(*this));
    Frames(3);
    // The wait ends in frame 2 and the condition already holds, so both actions share that frame.
    // The condition plugin then waits one more frame, which puts the last note in frame 3.
    EXPECT_THAT(calls, ElementsAre("waited@2", "held@2", "after@3"));
}

TEST_F(KineTiming, AMissingConditionStartsNothing) {
    // Keeps the broken contract from aborting the run, so that the logged error and the empty
    // handle can be checked.
    ContractAbortSuspension suspension;
    LogCapture log;
    RoutineHandle handle = timer.InvokeAtCondition(nullptr, [this] { Note("never"); });
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a condition"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(KineTiming, TryGetOrAddComponentAddsExactlyOne) {
    Probe* probe = nullptr;
    EXPECT_TRUE(timer.TryGetOrAddComponent(probe));
    ASSERT_NE(probe, nullptr);
    Probe* again = nullptr;
    EXPECT_TRUE(timer.TryGetOrAddComponent(again));
    EXPECT_EQ(again, probe);
    // A third request through the other helper must also find the existing component, hence the
    // count of one below.
    timer.GetOrAddComponent<Probe>();
    std::vector<Probe*> probes;
    timer.GetSceneObject().GetComponents(probes);
    EXPECT_EQ(probes.size(), 1u);
}

// A registry class, and one whose destruction step fails before the base step runs.
class Beacon : public ExtendedKineBehavior<Beacon> {};
class Faulty : public ExtendedKineBehavior<Faulty> {
public:
    // Can be switched off so that a later object tears down normally.
    bool Fail = true;
    void OnDestroy() override {
        if (Fail) {
            throw std::runtime_error("teardown failed");
        }
        ExtendedKineBehavior<Faulty>::OnDestroy();
    }
};

// Collects the names in the set's own order. Callers that expect several names compare without
// regard to order.
template <class T>
std::vector<std::string> NamesOf(const Rampart::Core::Behaviours::RegistrySet<T>& set) {
    std::vector<std::string> names;
    for (T& object : set) {
        names.push_back(object.Name());
    }
    return names;
}

class KineRegistry : public EngineFixture {
protected:
    KineRegistry() {
        subscriptions.push_back(
            Beacon::InstanceCreated.Subscribe([this](Beacon& b) { Note("instance+", b); }));
        subscriptions.push_back(
            Beacon::InstanceDestroyed.Subscribe([this](Beacon& b) { Note("instance-", b); }));
        subscriptions.push_back(Beacon::ObjectCreated.Subscribe([this](Beacon& b) { Note("created", b); }));
        subscriptions.push_back(
            Beacon::ObjectDestroyed.Subscribe([this](Beacon& b) { Note("destroyed", b); }));
        subscriptions.push_back(Beacon::ObjectActive.Subscribe(
            [this](Beacon& b, bool active) { Note(active ? "on" : "off", b); }));
    }
    // Each index matches the order of subscription in the constructor, so the two must change
    // together. A handler left behind would hold a dangling pointer to this fixture.
    ~KineRegistry() override {
        Beacon::InstanceCreated.Unsubscribe(subscriptions[0]);
        Beacon::InstanceDestroyed.Unsubscribe(subscriptions[1]);
        Beacon::ObjectCreated.Unsubscribe(subscriptions[2]);
        Beacon::ObjectDestroyed.Unsubscribe(subscriptions[3]);
        Beacon::ObjectActive.Unsubscribe(subscriptions[4]);
    }
    void Note(const char* what, Beacon& beacon) { events.push_back(std::string(what) + " " + beacon.Name()); }

    Beacon& MakeBeacon(const std::string& name) { return SceneObject::Create(name).AddComponent<Beacon>(); }

    std::vector<int> subscriptions;
    std::vector<std::string> events;
};

TEST_F(KineRegistry, TheFirstEnabledIsTheInstanceUntilItDiesAndTheLastToGoClearsIt) {
    // A is enabled first and so announces "instance+" between its "created" and "on"; B and C find
    // the Instance taken.
    Beacon& a = MakeBeacon("A");
    Beacon& b = MakeBeacon("B");
    Beacon& c = MakeBeacon("C");
    EXPECT_THAT(events,
                ElementsAre("created A", "instance+ A", "on A", "created B", "on B", "created C", "on C"));
    EXPECT_EQ(Beacon::Instance(), &a);

    events.clear();
    a.SetEnabled(false);
    EXPECT_EQ(Beacon::Instance(), &a) << "disabling leaves the Instance";
    EXPECT_THAT(NamesOf(Beacon::Active()), UnorderedElementsAre("B", "C"));

    Object::Destroy(a.GetSceneObject());
    Frames(1);
    EXPECT_FALSE(Beacon::Instance()) << "reads empty once it died, though others live";
    EXPECT_THAT(NamesOf(Beacon::All()), UnorderedElementsAre("B", "C"));

    // B has been enabled all along but does not inherit the empty Instance, because only a new
    // enable claims it.
    c.SetEnabled(false);
    c.SetEnabled(true);
    EXPECT_EQ(Beacon::Instance(), &c) << "the next enable takes the empty Instance";

    events.clear();
    Object::Destroy(b.GetSceneObject());
    Object::Destroy(c.GetSceneObject());
    Frames(1);
    // B goes without "instance-" because C holds the Instance. For C the order is off, Instance
    // given up, then destroyed.
    EXPECT_THAT(events, ElementsAre("off B", "destroyed B", "off C", "instance- C", "destroyed C"));
    EXPECT_FALSE(Beacon::Instance());
    EXPECT_TRUE(Beacon::All().IsEmpty());
    EXPECT_TRUE(Beacon::Active().IsEmpty());
}

TEST_F(KineRegistry, AnObjectNeverEnabledIsInAllOnlyAndNeverTheInstance) {
    Ref<Beacon> idle;
    {
        // While this scope is open the new component is not yet enabled, so SetEnabled(false)
        // takes effect before its first enable. That is why "created" is the only event.
        Runtime::ConstructionScope scope(nullptr);
        Beacon& made = MakeBeacon("Idle");
        made.SetEnabled(false);
        idle = made;
    }
    EXPECT_TRUE(Beacon::All().Contains(*idle));
    EXPECT_FALSE(Beacon::Active().Contains(*idle));
    EXPECT_FALSE(Beacon::Instance());
    EXPECT_THAT(events, ElementsAre("created Idle"));
}

TEST_F(KineRegistry, EntriesWhoseObjectDiedReadAsAbsent) {
    Faulty& faulty = SceneObject::Create("Faulty").AddComponent<Faulty>();
    EXPECT_EQ(Faulty::Instance(), &faulty);
    {
        // The exception thrown by OnDestroy is caught and logged by the engine, so Frames returns
        // normally and the message is found here.
        LogCapture log;
        Object::Destroy(faulty.GetSceneObject());
        Frames(1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "teardown failed"));
    }
    // Its destruction step never reached the registry, yet nothing dead is seen.
    EXPECT_EQ(Faulty::All().Count(), 0);
    EXPECT_TRUE(NamesOf(Faulty::All()).empty());
    EXPECT_FALSE(Faulty::Instance());
    // The dead entry must neither block the Instance nor be counted, so the new object takes over
    // and the count is one.
    Faulty& next = SceneObject::Create("Next").AddComponent<Faulty>();
    next.Fail = false;
    EXPECT_EQ(Faulty::Instance(), &next);
    EXPECT_EQ(Faulty::All().Count(), 1);
}

} // namespace
} // namespace RampartTests
