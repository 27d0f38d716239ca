/*
 * Checks an action that sets the time scale to 0 for a number of updates and then sets it to 1.
 */
#include "core/triggers/HitPauseAction.h"

#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Rampart::Core::Triggers::HitPauseAction;

class HitPauseActionTest : public RampartTests::EngineFixture {
protected:
    HitPauseActionTest() : pause(&Engine::SceneObject::Create("Pause").AddComponent<HitPauseAction>()) {
        Frames(1); // past Start
    }
    // The time scale is set through a static call, not on the fixture, so a changed value could
    // carry over into later tests.
    ~HitPauseActionTest() override { Engine::Time::SetTimeScale(1.0f); }

    HitPauseAction* pause;
};

TEST_F(HitPauseActionTest, RestoresExactlyOneOnTheLastPausedUpdate) {
    Engine::Time::SetTimeScale(0.5f);
    pause->Fire();
    // Four updates stay paused and the fifth restores 1, not the 0.5 set before firing.
    for (int frame = 1; frame <= 4; ++frame) {
        Frames(1);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "frame " << frame;
    }
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(HitPauseActionTest, FiringDuringThePauseRestartsTheCount) {
    pause->Fire();
    Frames(3);
    pause->Fire();
    // This ends seven frames after the first fire; without the restart the pause would have been
    // over at the fifth.
    Frames(4);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(HitPauseActionTest, LeavesAScaleSetAfterThePauseAlone) {
    pause->Fire();
    Frames(5);
    Engine::Time::SetTimeScale(0.25f);
    Frames(3);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25f);
}

} // namespace
