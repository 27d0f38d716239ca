#include "battle/misc/ParticleStopCallback.h"

#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Misc::ParticleStopCallback;

// A burst of one short-lived particle that does not loop: it has stopped once the
// particle has died.
class ParticleStopCallbackTest : public EngineFixture {
protected:
    ParticleStopCallbackTest() {
        effect.SetActive(false);
        particles = &effect.AddComponent<Engine::ParticleSystem>();
        particles->Settings.Loop = false;
        particles->Settings.Duration = 0.1f;
        particles->Settings.StartLifetime = 0.3f;
        particles->Settings.RateOverTime = 0.0f;
        particles->Settings.Bursts = {{0.0f, 1}};
        callback = &effect.AddComponent<ParticleStopCallback>();
        callback->_event.AddPersistentListener([this] { ++raised; });
    }

    Engine::SceneObject& effect = Engine::SceneObject::Create("Effect");
    Engine::ParticleSystem* particles = nullptr;
    ParticleStopCallback* callback = nullptr;
    int raised = 0;
};

TEST_F(ParticleStopCallbackTest, RaisesItsEventOnceWhenTheSystemHasStopped) {
    particles->Settings.StopAction = Engine::ParticleStopAction::Callback;
    effect.SetActive(true);

    Frames(1, 0.1f);
    EXPECT_EQ(raised, 0) << "the particle still lives";
    Frames(10, 0.1f);

    EXPECT_TRUE(particles->IsStopped());
    EXPECT_EQ(raised, 1);
}

// The engine tells of the stop only when the system is set to: the component never
// guesses it from the system's state.
TEST_F(ParticleStopCallbackTest, HearsNothingFromASystemWithAnotherStopAction) {
    particles->Settings.StopAction = Engine::ParticleStopAction::None;
    effect.SetActive(true);

    Frames(10, 0.1f);

    EXPECT_TRUE(particles->IsStopped());
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace RampartTests
