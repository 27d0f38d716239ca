// The actions that wrap other actions: what they fire, and that a missing inner action
// is logged and skipped.

#include "core/triggers/CallbackAction.h"
#include "core/triggers/CooldownAction.h"
#include "core/triggers/OnceAction.h"
#include "core/triggers/RandomChanceAction.h"
#include "core/triggers/RandomSampleAction.h"
#include "core/triggers/SeriesAction.h"
#include "core/triggers/ToggleAction.h"
#include "engine/log/Log.h"
#include "engine/time/SeededRandom.h"
#include "tests/core/triggers/CountingAction.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Rampart::Core::Triggers;
using Engine::Ref;
using RampartTests::CountingAction;

// Supplies one scene object on which both the wrapping actions and the counters they fire are
// placed as components.
class WrapperActionsTest : public RampartTests::EngineFixture {
protected:
    WrapperActionsTest() : object(&Engine::SceneObject::Create("Actions")) {}

    // Every call adds another counter to the same object, so several can sit side by side and are
    // told apart by reference.
    CountingAction& MakeCounter() { return object->AddComponent<CountingAction>(); }

    Engine::SceneObject* object;
};

// One wrapper with nothing usable inside. Name is the text the logged error must contain, and Make
// adds the wrapper to the given object and returns it.
struct EmptyInnerCase {
    const char* Name;
    std::function<ActionBase&(Engine::SceneObject&)> Make;
};

TEST_F(WrapperActionsTest, MissingInnerActionIsLoggedAndSkipped) {
    const std::vector<EmptyInnerCase> cases = {
        {"CooldownAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             return o.AddComponent<CooldownAction>();
         }},
        {"OnceAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             return o.AddComponent<OnceAction>();
         }},
        {"ToggleAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             return o.AddComponent<ToggleAction>();
         }},
        {"RandomChanceAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             auto& action = o.AddComponent<RandomChanceAction>();
             // At 100 the chance roll always passes, so firing gets as far as the missing inner
             // action. A lower chance could end the call before anything is logged.
             action.PercentageChance = 100;
             return action;
         }},
        {"RandomSampleAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             return o.AddComponent<RandomSampleAction>();
         }},
        {"RandomSampleAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             auto& action = o.AddComponent<RandomSampleAction>();
             // RandomSampleAction is listed twice because it can lack an action in two ways: the
             // case before this one has an empty list, this one has a list whose only entry is an
             // empty reference. Both must log exactly one error.
             action.Actions.push_back(Ref<ActionBase>());
             return action;
         }},
        {"CallbackAction",
         [](Engine::SceneObject& o) -> ActionBase& {
             return o.AddComponent<CallbackAction>();
         }},
    };
    for (const EmptyInnerCase& entry : cases) {
        ActionBase& action = entry.Make(*object);
        Engine::LogCapture log;
        action.Fire();
        ASSERT_EQ(log.Entries().size(), 1u) << entry.Name;
        EXPECT_EQ(log.Entries()[0].Level, Engine::LogLevel::Error) << entry.Name;
        EXPECT_NE(log.Entries()[0].Message.find(entry.Name), std::string::npos) << log.Entries()[0].Message;
    }
}

// A reference that was set and whose target has since died must behave like one that was never
// set.
TEST_F(WrapperActionsTest, InnerActionDestroyedCountsAsMissing) {
    auto& once = object->AddComponent<OnceAction>();
    auto& gone = Engine::SceneObject::Create("Gone").AddComponent<CountingAction>();
    once.Action = Ref<ActionBase>(gone);
    // The counter lives on an object of its own, so destroying that object leaves the OnceAction
    // alone. The frame that follows lets the destruction finish before the wrapper is fired.
    Engine::Object::Destroy(gone.GetSceneObject());
    Frames(1);
    Engine::LogCapture log;
    once.Fire();
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(WrapperActionsTest, SeriesFiresTheLiveActionsInOrderPastAMissingOne) {
    // Counters alone would show that both actions ran but not in which order, so each appends its
    // name when fired.
    std::vector<std::string> order;
    auto& first = MakeCounter();
    auto& last = MakeCounter();
    first.OnFire = [&] {
        order.push_back("first");
    };
    last.OnFire = [&] {
        order.push_back("last");
    };
    auto& series = object->AddComponent<SeriesAction>();
    // The gap sits between two live actions, so "last" is reached only if the series carries on
    // after it. The gap accounts for the one log entry expected below.
    series.Actions = {Ref<ActionBase>(first), Ref<ActionBase>(), Ref<ActionBase>(last)};
    Engine::LogCapture log;
    series.Fire();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(WrapperActionsTest, OnceFiresOnlyTheFirstTime) {
    auto& counter = MakeCounter();
    auto& once = object->AddComponent<OnceAction>();
    once.Action = Ref<ActionBase>(counter);
    // Two calls, one firing: the first sets IsUsed, and the second must leave the counter at 1.
    once.Fire();
    once.Fire();
    EXPECT_EQ(counter.Fired, 1);
    EXPECT_TRUE(once.IsUsed);
}

TEST_F(WrapperActionsTest, ToggleAlternatesStartingWithTheEnabledAction) {
    std::string sequence;
    auto& enabled = MakeCounter();
    auto& disabled = MakeCounter();
    enabled.OnFire = [&] {
        sequence += "E";
    };
    disabled.OnFire = [&] {
        sequence += "D";
    };
    auto& toggle = object->AddComponent<ToggleAction>();
    toggle.EnabledAction = Ref<ActionBase>(enabled);
    toggle.DisabledAction = Ref<ActionBase>(disabled);
    // Three calls give E, D, E. The third shows that the toggle returns to the enabled action
    // rather than staying on the other.
    for (int i = 0; i < 3; ++i) {
        toggle.Fire();
    }
    EXPECT_EQ(sequence, "EDE");
}

TEST_F(WrapperActionsTest, RandomChanceBoundsNeverAndAlwaysFire) {
    Engine::SeededRandom random(7);
    Engine::Random::SetSource(&random);
    const struct {
        int Chance;
        // Firings expected out of 200 calls. Chances outside 0 to 100 act like the nearer bound:
        // -5 never fires and 150 fires on all 200.
        int Expected;
    } cases[] = {{0, 0}, {-5, 0}, {100, 200}, {150, 200}};
    for (const auto& entry : cases) {
        // A new counter for each case, since Fired keeps adding up and would carry one case's
        // firings into the next.
        auto& counter = MakeCounter();
        auto& chance = object->AddComponent<RandomChanceAction>();
        chance.PercentageChance = entry.Chance;
        chance.Action = Ref<ActionBase>(counter);
        for (int i = 0; i < 200; ++i) {
            chance.Fire();
        }
        EXPECT_EQ(counter.Fired, entry.Expected) << "chance " << entry.Chance;
    }
    // Unset before the local generator goes out of scope. The checks above are EXPECTs, which do
    // not leave the test on failure, so this line is still reached.
    Engine::Random::SetSource(nullptr);
}

TEST_F(WrapperActionsTest, RandomSampleReachesEveryEntry) {
    // With a fixed seed the draws repeat exactly, so the check that all three entries are hit
    // cannot fail by chance on some runs.
    Engine::SeededRandom random(11);
    Engine::Random::SetSource(&random);
    auto& sample = object->AddComponent<RandomSampleAction>();
    std::vector<CountingAction*> counters;
    for (int i = 0; i < 3; ++i) {
        counters.push_back(&MakeCounter());
        sample.Actions.push_back(Ref<ActionBase>(counters.back()));
    }
    for (int i = 0; i < 300; ++i) {
        sample.Fire();
    }
    int total = 0;
    for (CountingAction* counter : counters) {
        EXPECT_GT(counter->Fired, 0);
        total += counter->Fired;
    }
    // The total equals the number of calls, so each call fires one entry and neither skips nor
    // doubles.
    EXPECT_EQ(total, 300);
    Engine::Random::SetSource(nullptr);
}

} // namespace
