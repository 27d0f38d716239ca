/*
 * Steps particle systems through frames of fixed length and checks how many particles live, where
 * they are and when a system counts as stopped. The fixture builds a small burst effect whose
 * numbers can be followed by hand, and most tests change a few settings before the first frame
 * emits anything. Emission, ageing and movement happen as frames run, whereas a clearing stop and
 * switching the object off take effect within the call. A plain stop ends emission, and the stop
 * action waits until the last particle has died.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace Engine;

// Counts stop callbacks, which arrive only if the system's stop action is Callback.
struct StopProbe : Behaviour, ParticleSystemStopListener {
    int Stops = 0;
    void OnParticleSystemStopped() override { ++Stops; }
};

// Frames of 0.25 s. The default effect here: one burst of three at the start, no
// steady rate, particles of 1 s flying forward at 2 units a second, a 1 s cycle.
class Particles : public EngineFixture {
protected:
    static constexpr float Frame = 0.25f;

    ParticleSystem& MakeSystem(bool loop = false, bool playOnAwake = true) {
        SceneObject& object = SceneObject::Create("Effect");
        // The object stays inactive while the settings are filled in, so that PlayOnAwake and the
        // rest are already in place when activation wakes the system.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.Settings.Loop = loop;
        system.Settings.PlayOnAwake = playOnAwake;
        system.Settings.Duration = 1.0f;
        system.Settings.StartLifetime = 1.0f;
        system.Settings.StartSpeed = 2.0f;
        system.Settings.RateOverTime = 0.0f;
        system.Settings.Bursts = {{0.0f, 3}};
        object.SetActive(true);
        return system;
    }

    // The particle count and the playing flag after each of `frames` frames.
    std::vector<int> CountsOver(ParticleSystem& system, int frames, std::vector<bool>* playing = nullptr) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            // The count is read after the frame, so the first entry is the state after one step
            // and not the starting state.
            Frames(1, Frame);
            counts.push_back(system.ParticleCount());
            if (playing) {
                playing->push_back(system.IsPlaying());
            }
        }
        return counts;
    }
};

TEST_F(Particles, ABurstLivesItsLifetimeAndTheSystemStopsAfterItsLastParticle) {
    ParticleSystem& system = MakeSystem();
    std::vector<bool> playing;

    // The first frame emits without ageing, so the particles have lived 0, 0.25, 0.5 and 0.75 s in
    // the first four counts and reach their 1 s in the fifth.
    EXPECT_THAT(CountsOver(system, 6, &playing), ElementsAre(3, 3, 3, 3, 0, 0));
    EXPECT_THAT(playing, ElementsAre(true, true, true, true, false, false));
    EXPECT_TRUE(system.IsStopped());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, ParticlesMoveByTheirVelocityAndAgeEachFrame) {
    ParticleSystem& system = MakeSystem();
    std::array<Particle, 8> buffer;
    // This frame only brings the burst out; the two after it do the moving and ageing, which gives
    // 2 * 0.5 = 1 unit and 0.5 s left.
    Frames(1, Frame);
    Frames(2, Frame);

    int count = system.GetParticles(buffer);

    ASSERT_EQ(count, 3);
    EXPECT_NEAR(buffer[0].Position.z, 1.0f, 1e-5f) << "two steps of 0.25 s at 2 units a second";
    EXPECT_NEAR(buffer[0].RemainingLifetime, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(buffer[0].StartLifetime, 1.0f);
    EXPECT_EQ(buffer[0].Color, Color::White());
}

TEST_F(Particles, TheRateCarriesFractionsOfAParticleAcrossFrames) {
    ParticleSystem& system = MakeSystem(true);
    // Settings changed after activation still count, because nothing is emitted until a frame
    // runs.
    system.Settings.Bursts.clear();
    system.Settings.RateOverTime = 10.0f;
    // Long enough that no particle dies during the test, so the counts show emission alone.
    system.Settings.StartLifetime = 100.0f;

    // The running total is 2.5, 5, 7.5 and 10, and whole particles come out: 2, 5, 7, 10. Dropping
    // the half each frame would end at 8.
    EXPECT_THAT(CountsOver(system, 4), ElementsAre(2, 5, 7, 10)) << "2.5 a frame";
}

TEST_F(Particles, ALoopingSystemBurstsEveryCycle) {
    ParticleSystem& system = MakeSystem(true);
    // Life left is 0.6, 0.35 and 0.1 s in the first three counts and used up by the fourth, before
    // the next burst in the fifth.
    system.Settings.StartLifetime = 0.6f;

    // A burst at 0 s and at 1 s; each lives 0.6 s, that is three frames.
    EXPECT_THAT(CountsOver(system, 8), ElementsAre(3, 3, 3, 0, 3, 3, 3, 0));
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(Particles, StopLetsTheParticlesLiveOutAndThenRunsTheStopAction) {
    ParticleSystem& system = MakeSystem(true);
    system.Settings.StopAction = ParticleStopAction::Callback;
    StopProbe& probe = system.GetSceneObject().AddComponent<StopProbe>();
    Frames(2, Frame);

    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsStopped()) << "stopping, with particles left";
    EXPECT_EQ(system.ParticleCount(), 3);

    // The particles have 0.75 s left at the stop, so they die in the third frame. That is also
    // where the loop would have burst again, so the 0 shows that emission has ended.
    EXPECT_THAT(CountsOver(system, 4), ElementsAre(3, 3, 0, 0));
    EXPECT_TRUE(system.IsStopped());
    // Further frames after the last particle's death must not run the callback again.
    EXPECT_EQ(probe.Stops, 1);
}

TEST_F(Particles, StopAndClearEndsAtOnce) {
    ParticleSystem& system = MakeSystem(true);
    system.Settings.StopAction = ParticleStopAction::Disable;
    Frames(1, Frame);

    // No frame runs between this call and the checks, so clearing and the stop action both happen
    // inside Stop.
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);

    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.GetSceneObject().ActiveSelf()) << "the Disable stop action";
}

TEST_F(Particles, PlayAndStopReachTheChildSystems) {
    ParticleSystem& parent = MakeSystem(true, false);
    SceneObject& childObject = SceneObject::Create("Sparks", &parent.GetSceneObject());
    // As in MakeSystem, the child is set up while inactive, so it does not begin playing by
    // itself.
    childObject.SetActive(false);
    ParticleSystem& child = childObject.AddComponent<ParticleSystem>();
    child.Settings.PlayOnAwake = false;
    child.Settings.Bursts = {{0.0f, 1}};
    child.Settings.RateOverTime = 0.0f;
    childObject.SetActive(true);
    // The child must be at rest here, or its playing later would not prove that the parent started
    // it.
    ASSERT_TRUE(child.IsStopped());

    parent.Play();
    Frames(1, Frame);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 1);

    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
    // Passing false leaves the children out, so the child keeps the stopped state from the call
    // above.
    parent.Play(false);
    EXPECT_TRUE(child.IsStopped()) << "without children only the system itself";
}

TEST_F(Particles, CallersReadAndWriteParticlesThroughTheirOwnBuffer) {
    ParticleSystem& system = MakeSystem();
    system.Settings.Bursts = {{0.0f, 5}};
    Frames(1, Frame);
    std::array<Particle, 3> small;

    ASSERT_EQ(system.GetParticles(small), 3) << "as many as the buffer holds";
    small[0].Position = {7, 7, 7};
    small[1].RemainingLifetime = 0.0f;
    // Writing replaces the whole set: of the five particles, the two passed in remain.
    system.SetParticles(std::span<const Particle>(small.data(), 2));

    EXPECT_EQ(system.ParticleCount(), 2);
    // The particle with no life left is still counted until this step removes it; the other flies
    // on from z = 7 by 2 * 0.25 to 7.5.
    Frames(1, Frame);
    std::array<Particle, 3> after;
    ASSERT_EQ(system.GetParticles(after), 1) << "the particle given no lifetime died";
    EXPECT_NEAR(after[0].Position.x, 7.0f, 1e-5f);
    EXPECT_NEAR(after[0].Position.z, 7.5f, 1e-5f);
}

TEST_F(Particles, EmissionStopsAtTheMaximum) {
    ParticleSystem& system = MakeSystem();
    system.Settings.MaxParticles = 4;
    system.Settings.Bursts = {{0.0f, 3}};
    Frames(1, Frame);

    // Three are alive and the limit is 4, so one of the three asked for is added and the others
    // are dropped.
    system.Emit(3);

    EXPECT_EQ(system.ParticleCount(), 4);
}

TEST_F(Particles, ScaledTimeStopsThemUnlessTheyRunOnRealTime) {
    ParticleSystem& scaled = MakeSystem();
    ParticleSystem& real = MakeSystem();
    real.Settings.UseUnscaledTime = true;
    Frames(1, Frame);

    Time::SetTimeScale(0.0f);
    // Eight frames make 2 s of real time, twice the particles' lifetime, while scaled time stands
    // still.
    Frames(8, Frame);
    Time::SetTimeScale(1.0f);

    EXPECT_EQ(scaled.ParticleCount(), 3) << "frozen while the game is paused";
    EXPECT_EQ(real.ParticleCount(), 0);
}

TEST_F(Particles, SwitchingTheObjectOffDropsTheEffectAndOnPlaysItAgain) {
    ParticleSystem& system = MakeSystem(true);
    system.Settings.StopAction = ParticleStopAction::Callback;
    StopProbe& probe = system.GetSceneObject().AddComponent<StopProbe>();
    Frames(1, Frame);

    system.GetSceneObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
    // Switching the object off is not a stop of the effect, so the callback stays silent even
    // though the system now reports stopped.
    EXPECT_EQ(probe.Stops, 0) << "no stop of its own";

    system.GetSceneObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(Particles, EmittedWhileStoppedTheyStillLiveAndMove) {
    ParticleSystem& system = MakeSystem(false, false);
    system.Emit(2);
    // Asking for none is allowed and adds nothing.
    system.Emit(0);

    // These particles exist before the first frame, so that frame already ages them and they go
    // one count sooner than a burst does.
    EXPECT_THAT(CountsOver(system, 4), ElementsAre(2, 2, 2, 0));
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(Particles, TheRendererBoundsHoldEveryParticleInTheWorld) {
    ParticleSystem& system = MakeSystem();
    ParticleSystemRenderer& renderer = system.GetSceneObject().AddComponent<ParticleSystemRenderer>();
    system.GetTransform().SetPosition({10, 0, 0});
    // One frame to emit and two to move put the particles at z = 2 * 0.5 = 1. They share one spot,
    // so the bounds are as wide as a single particle.
    Frames(3, Frame);

    Bounds bounds = renderer.Bounds();

    EXPECT_NEAR(bounds.Center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(bounds.Center.z, 1.0f, 1e-4f) << "local particles follow the object";
    EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-4f) << "each particle is one unit across";
}

} // namespace
} // namespace RampartTests
