/*
 * Checks an action that fires another action after a delay, with each Fire waiting on its own. The
 * two components sit on separate objects, so a test can destroy either side while a fire is
 * pending and then step frames past the delay to see the result.
 */
#include "core/triggers/DelayedAction.h"

#include "tests/core/triggers/CountingAction.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Rampart::Core::Triggers::ActionBase;
using Rampart::Core::Triggers::DelayedAction;
using RampartTests::CountingAction;

class DelayedActionTest : public RampartTests::EngineFixture {
protected:
    DelayedActionTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Delayed");
        inner = &object.AddComponent<CountingAction>();
        delayed = &Engine::SceneObject::Create("Delay").AddComponent<DelayedAction>();
        delayed->Action = Engine::Ref<ActionBase>(inner);
    }

    CountingAction* inner = nullptr;
    DelayedAction* delayed = nullptr;
};

TEST_F(DelayedActionTest, EachFireFiresOnceAfterItsOwnDelay) {
    // Frames of 0.25 s; the default delay is 1 s.
    delayed->Fire();
    Frames(2, 0.25f);
    delayed->Fire();
    EXPECT_EQ(inner->Fired, 0);
    // Now 1 s has passed since the first fire but only 0.5 s since the second, so one has arrived.
    Frames(2, 0.25f);
    EXPECT_EQ(inner->Fired, 1);
    Frames(2, 0.25f);
    EXPECT_EQ(inner->Fired, 2);
    // Two more seconds show that neither fire repeats.
    Frames(8, 0.25f);
    EXPECT_EQ(inner->Fired, 2);
}

TEST_F(DelayedActionTest, DestroyCancelsEveryPendingFire) {
    delayed->Fire();
    delayed->Fire();
    Engine::Object::Destroy(delayed->GetSceneObject());
    Frames(8, 0.25f);
    EXPECT_EQ(inner->Fired, 0);
}

TEST_F(DelayedActionTest, InnerActionGoneByThenIsLoggedAndSkipped) {
    delayed->Fire();
    Engine::Object::Destroy(inner->GetSceneObject());
    Engine::LogCapture log;
    Frames(8, 0.25f);
    // One pending fire gives one log entry; the assert also guards the index below.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].Message.find("DelayedAction"), std::string::npos);
}

} // namespace
