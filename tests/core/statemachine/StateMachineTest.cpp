/*
 * Tests the state machine, the component that drives it once per frame, and the conditions that
 * guard its transitions. A tick goes through the current state's transitions in order and takes
 * the first whose conditions hold; the old state exits and its object is switched off, then the
 * next is switched on and entered. Some tests run the driver through frames, others tick a machine
 * directly to look at a single step. States report entering and leaving into a shared list, so the
 * tests can compare whole sequences.
 */
#include "core/statemachine/StateMachine.h"

#include "core/statemachine/FreeSphereCondition.h"
#include "core/statemachine/State.h"
#include "core/statemachine/StateMachineBehaviour.h"
#include "core/statemachine/StateTransitionCondition.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Misc::StateMachines;

// Counts how often it was asked, which shows where the machine stopped evaluating.
class Flag : public StateTransitionCondition {
public:
    bool Value = true;
    int Asked = 0;
    bool IsMet() override {
        ++Asked;
        return Value;
    }
};

class StateMachineTest : public EngineFixture {
protected:
    State& MakeState(const std::string& name) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        State& state = object.AddComponent<State>();
        // States start switched off, so an active object later on is the machine's work.
        object.SetActive(false);
        // The name is copied into the lambda because the parameter is a reference that may not
        // outlive this call.
        state.OnEnter().Subscribe([this, name] { events.push_back(name + ".Enter"); });
        state.OnExit().Subscribe([this, name] { events.push_back(name + ".Exit"); });
        return state;
    }
    Flag& MakeFlag(bool value) {
        Flag& flag = Engine::SceneObject::Create("Flag").AddComponent<Flag>();
        flag.Value = value;
        return flag;
    }
    StateMachineBehaviour& MakeDriver(State* starting) {
        StateMachineBehaviour& driver =
            Engine::SceneObject::Create("Driver").AddComponent<StateMachineBehaviour>();
        // Set after the component is added but before a frame has run, which is early enough: the
        // driver enters its starting state in the first frame.
        driver.StartingState = starting;
        return driver;
    }
    // Hands over the events and leaves the list empty, so the next check sees just what happened
    // since.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(StateMachineTest, DriverEntersStartingStateAndFiresOneTransitionPerFrame) {
    State& a = MakeState("A");
    State& b = MakeState("B");
    State& c = MakeState("C");
    a.Transitions.emplace_back(&b, std::vector<Engine::Ref<StateTransitionCondition>>{});
    b.Transitions.emplace_back(&c, std::vector<Engine::Ref<StateTransitionCondition>>{});
    StateMachineBehaviour& driver = MakeDriver(&a);
    // The first frame both enters A and ticks once, which moves on to B. B's own transition is
    // also free to fire, but it waits for the second frame, as a tick takes one transition at
    // most.
    Frames(1);
    EXPECT_EQ(TakeEvents(), (Events{"A.Enter", "A.Exit", "B.Enter"}))
        << "an empty condition list fires at once";
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(b.GetSceneObject().ActiveSelf());
    Frames(1);
    EXPECT_EQ(TakeEvents(), (Events{"B.Exit", "C.Enter"}));
    EXPECT_EQ(driver.StateMachine().CurrentState(), &c);
}

TEST_F(StateMachineTest, FirstHoldingTransitionWinsAndAnEmptyNextStateBlocksTheRest) {
    struct Case {
        const char* What;
        bool FirstHolds;
        bool FirstHasNext;
        const char* Expected;
    };
    const Case cases[] = {{"both hold: the first wins", true, true, "B"},
                          {"the first fails: the second fires", false, true, "C"},
                          {"the first holds with no next state: nothing", true, false, "A"}};
    for (const Case& test : cases) {
        State& a = MakeState("A");
        State& b = MakeState("B");
        State& c = MakeState("C");
        a.Transitions.emplace_back(
            test.FirstHasNext ? &b : nullptr,
            std::vector<Engine::Ref<StateTransitionCondition>>{&MakeFlag(test.FirstHolds)});
        a.Transitions.emplace_back(&c, std::vector<Engine::Ref<StateTransitionCondition>>{});
        StateMachine machine(&a);
        // The tick counts as successful in all three cases, even when the state does not change.
        EXPECT_TRUE(machine.Tick());
        // The machine does not hand out a State directly, so the cast is needed to reach the scene
        // object and its name.
        auto* current = dynamic_cast<State*>(machine.CurrentState());
        ASSERT_NE(current, nullptr) << test.What;
        EXPECT_EQ(current->GetSceneObject().Name(), test.Expected) << test.What;
        events.clear();
    }
}

TEST_F(StateMachineTest, ConditionsAreAskedInOrderUpToTheFirstFalseAndMissingOnesNeverHold) {
    State& a = MakeState("A");
    State& b = MakeState("B");
    Flag& yes = MakeFlag(true);
    Flag& no = MakeFlag(false);
    Flag& after = MakeFlag(true);
    a.Transitions.emplace_back(&b, std::vector<Engine::Ref<StateTransitionCondition>>{&yes, &no, &after});
    StateMachine machine(&a);
    machine.Tick();
    // The second condition fails and settles the result, so the third is never asked: 1, 1, 0.
    EXPECT_EQ((std::vector<int>{yes.Asked, no.Asked, after.Asked}), (std::vector<int>{1, 1, 0}));

    State& c = MakeState("C");
    Flag& doomed = MakeFlag(true);
    // One condition was never assigned and the other is destroyed below. Each guards its own
    // transition, so the machine stays in C only if both count as not met.
    c.Transitions.emplace_back(&b, std::vector<Engine::Ref<StateTransitionCondition>>{nullptr});
    c.Transitions.emplace_back(&b, std::vector<Engine::Ref<StateTransitionCondition>>{&doomed});
    Engine::Object::Destroy(doomed.GetSceneObject());
    Frames(1);
    machine.ChangeState(&c);
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), &c) << "a missing or destroyed condition is not met";
}

TEST_F(StateMachineTest, TransitionToItselfExitsAndReentersEveryFrame) {
    State& a = MakeState("A");
    a.Transitions.emplace_back(&a, std::vector<Engine::Ref<StateTransitionCondition>>{});
    MakeDriver(&a);
    Frames(2);
    // The first frame enters A and then exits and enters it again; the second repeats that pair,
    // which makes five events.
    EXPECT_EQ(TakeEvents(), (Events{"A.Enter", "A.Exit", "A.Enter", "A.Exit", "A.Enter"}));
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
}

TEST_F(StateMachineTest, DriverWithNoStateToTickSaysSoOnceAndResumesWhenGivenOne) {
    State& a = MakeState("A");
    State& b = MakeState("B");
    // Kept false for now, so that the first frame leaves the machine in A.
    Flag& go = MakeFlag(false);
    a.Transitions.emplace_back(&b, std::vector<Engine::Ref<StateTransitionCondition>>{&go});
    StateMachineBehaviour& driver = MakeDriver(&a);
    Frames(1);
    Engine::LogCapture log;
    // Moving to no state still leaves the current one properly, which switches its object off.
    driver.ChangeState(nullptr);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(driver.StateMachine().Tick()) << "no state to ask is not a successful tick";
    // Three frames without a state give one warning, not three.
    Frames(3);
    EXPECT_TRUE(driver.IsStopped());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Driver"));

    driver.ChangeState(&a);
    // With the flag set, the one frame after the restart is enough to go from A to B.
    go.Value = true;
    Frames(1);
    EXPECT_FALSE(driver.IsStopped());
    EXPECT_EQ(driver.StateMachine().CurrentState(), &b);
}

TEST_F(StateMachineTest, StateWhoseObjectIsDestroyedReadsAsNoState) {
    Engine::LogCapture log;
    State& a = MakeState("A");
    StateMachineBehaviour& driver = MakeDriver(&a);
    // Lets the driver enter A, so that the object destroyed next belongs to the current state.
    Frames(1);
    Engine::Object::Destroy(a.GetSceneObject());
    // The machine reports null for the destroyed state, and the driver stops just as it does when
    // set to no state.
    Frames(2);
    EXPECT_EQ(driver.StateMachine().CurrentState(), nullptr);
    EXPECT_TRUE(driver.IsStopped());
    driver.ChangeState(nullptr); // no Exit on the dead state
}

TEST_F(StateMachineTest, DriverWithoutStartingStateIsStopped) {
    Engine::LogCapture log;
    StateMachineBehaviour& driver = MakeDriver(nullptr);
    Frames(2);
    EXPECT_TRUE(driver.IsStopped());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(StateMachineTest, FreeSphereIgnoresTriggersAndOtherLayers) {
    struct Case {
        const char* What;
        bool Trigger;
        int Layer;
        bool Free;
    };
    const Case cases[] = {{"solid collider", false, 0, false},
                          {"trigger only", true, 0, true},
                          {"solid on another layer", false, 3, true}};
    float x = 0.0f;
    for (const Case& test : cases) {
        // Blockers from earlier cases are still in the scene, so each case moves 100 units on, out
        // of reach of the others.
        x += 100.0f;
        Engine::SceneObject& blocker = Engine::SceneObject::Create("Blocker");
        blocker.SetLayer(test.Layer);
        blocker.GetTransform().SetPosition({x, 0.0f, 0.0f});
        blocker.AddComponent<Engine::SphereCollider>().SetIsTrigger(test.Trigger);
        Frames(1);
        // The mask has bit 0 set, so layer 0 counts and the blocker on layer 3 does not. The probe
        // sits half a unit from the blocker's centre, close enough to touch it when it counts.
        FreeSphereCondition condition(1.0f, 1 << 0);
        EXPECT_EQ(condition.IsMet({x + 0.5f, 0.0f, 0.0f}), test.Free) << test.What;
    }
    FreeSphereCondition condition(1.0f, 1 << 0);
    // The blockers stand at 100, 200 and 300, so the nearest is 150 units from here.
    EXPECT_TRUE(condition.IsMet({-50.0f, 0.0f, 0.0f})) << "empty space";
}

} // namespace
} // namespace RampartTests
