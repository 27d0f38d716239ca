// The triggers that need no physics: start, every frame, a key, and the group.

#include "core/triggers/KineTrigger.h"

#include "core/triggers/ButtonKineTrigger.h"
#include "core/triggers/TriggerGroup.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "tests/core/triggers/CountingAction.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Rampart::Core::Triggers;
using RampartTests::CountingAction;

class KineTriggerTest : public RampartTests::EngineFixture {
protected:
    // The counter has an object of its own, so a test can destroy it and leave the trigger alive.
    KineTriggerTest() : counter(&SceneObject::Create("Counter").AddComponent<CountingAction>()) {}

    CountingAction* counter;
};

TEST_F(KineTriggerTest, StartFiresOnceAndUpdateEveryFrame) {
    auto& start = SceneObject::Create("Start").AddComponent<StartKineTrigger>();
    start.Action = Ref<ActionBase>(counter);
    Frames(3);
    EXPECT_EQ(counter->Fired, 1);
    // Detached so that the next three fires can only come from the update trigger: 1 + 3 = 4.
    start.Action.Reset();
    auto& update = SceneObject::Create("Update").AddComponent<UpdateKineTrigger>();
    update.Action = Ref<ActionBase>(counter);
    Frames(3);
    EXPECT_EQ(counter->Fired, 4);
}

TEST_F(KineTriggerTest, MissingOrDeadActionIsSkippedSilently) {
    auto& trigger = SceneObject::Create("Update").AddComponent<UpdateKineTrigger>();
    Engine::LogCapture log;
    // Fires with the reference still empty; the frames below then run with one whose target was
    // destroyed. Neither may log, unlike a DelayedAction whose target has gone.
    trigger.FireAction();
    trigger.Action = Ref<ActionBase>(counter);
    Engine::Object::Destroy(counter->GetSceneObject());
    Frames(2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KineTriggerTest, ButtonFiresOnlyInItsOwnMode) {
    Engine::InputState& input = runtime.Input();
    struct Case {
        ButtonKineTrigger::Mode Mode;
        int Expected; // fires over a press frame, a held frame and a release frame
    };
    const Case cases[] = {{ButtonKineTrigger::Mode::Down, 1},
                          {ButtonKineTrigger::Mode::Hold, 2},
                          {ButtonKineTrigger::Mode::Up, 1}};
    for (const Case& entry : cases) {
        // A new counter for each mode, so the expected number is not a running total.
        auto& own = SceneObject::Create("Counter").AddComponent<CountingAction>();
        auto& button = SceneObject::Create("Button").AddComponent<ButtonKineTrigger>();
        button.TriggerMode = entry.Mode;
        button.Key = Engine::KeyCode::Space;
        button.Action = Ref<ActionBase>(own);
        // Lets the new button go through a frame before the key event arrives.
        Frames(1);
        input.Inject(Engine::InputEvent::KeyPressed(Engine::KeyCode::Space));
        // The press frame and one held frame: Down fires in the first only, Hold in both.
        Frames(2);
        input.Inject(Engine::InputEvent::KeyReleased(Engine::KeyCode::Space));
        // The release frame, where Up fires, and an idle one in which no mode may fire.
        Frames(2);
        EXPECT_EQ(own.Fired, entry.Expected) << static_cast<int>(entry.Mode);
        Engine::Object::Destroy(button.GetSceneObject());
    }
}

TEST_F(KineTriggerTest, GroupFiresEveryTriggerOfItsTreeInOrder) {
    SceneObject& root = SceneObject::Create("Root");
    auto& first = root.AddComponent<StartKineTrigger>();
    auto& child = SceneObject::Create("Child", &root).AddComponent<UpdateKineTrigger>();
    first.Action = Ref<ActionBase>(counter);
    auto& group = root.AddComponent<TriggerGroup>();
    // Looks on the root itself as well as below it, and puts the root's own trigger first.
    group.CollectTriggers();
    ASSERT_EQ(group.Triggers.size(), 2u);
    EXPECT_EQ(group.Triggers[1].Get(), &child);
    // No frame has run, so the start trigger has not fired by itself and the single count comes
    // from the group.
    group.FireAll(); // the child has no action: skipped
    EXPECT_EQ(counter->Fired, 1);
}

} // namespace
