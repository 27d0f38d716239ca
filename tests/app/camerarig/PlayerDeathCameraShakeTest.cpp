/*
 * Checks a camera shake that writes the value of a curve into the noise component's amplitude,
 * frame by frame. Events or direct calls start and stop it, and it ends by itself when the curve
 * has run out. The clock is real time, so the game's time scale has no influence. Whichever way
 * the shake ends, the amplitude has to be back at zero.
 */
#include "app/camerarig/PlayerDeathCameraShake.h"

#include "core/events/CameraEM.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/rig/RigNoise.h"
#include "engine/time/Time.h"
#include "tests/app/camerarig/CameraRigFixture.h"

namespace RampartTests {
namespace {

using Rampart::App::CameraRig::PlayerDeathCameraShake;
using Tq::EventManager::EventManager;

class PlayerDeathCameraShakeTest : public CameraRigFixture {
protected:
    PlayerDeathCameraShakeTest() {
        noise = &virtualObject->AddComponent<Engine::RigNoise>();
        noise->AmplitudeGain = 0.0f;
        shake = &virtualObject->AddComponent<PlayerDeathCameraShake>();
        // Gain 1 falling to 0 over one real second.
        shake->_ampliduteByRealTime = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    }
    // The time scale is global, so a test that pauses the game would otherwise leave later tests
    // paused.
    ~PlayerDeathCameraShakeTest() override { Engine::Time::SetTimeScale(1.0f); }

    Engine::RigNoise* noise = nullptr;
    PlayerDeathCameraShake* shake = nullptr;
};

TEST_F(PlayerDeathCameraShakeTest, FollowsTheCurveInRealTimeThenFallsSilent) {
    Engine::Time::SetTimeScale(0.0f); // a paused game still shakes
    EventManager::Invoke(CameraEM::StartShake);
    EXPECT_TRUE(shake->IsShaking());
    Frames(1, 0.25f);
    // The first frame shows the curve at time 0, not at 0.25, so the gain is still 1.
    EXPECT_NEAR(noise->AmplitudeGain, 1.0f, 1e-4f);
    Frames(2, 0.25f);
    // The third frame shows the curve at 0.5: 1 - 0.5 = 0.5.
    EXPECT_NEAR(noise->AmplitudeGain, 0.5f, 1e-4f);
    // Six frames in all carry the clock past the curve's one second.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0.0f);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(PlayerDeathCameraShakeTest, EveryStopLeavesTheNoiseSilent) {
    const std::function<void()> stops[] = {
        [] { EventManager::Invoke(CameraEM::StopShake); },
        [] { EventManager::Invoke(GameStatesEM::EndGame); },
        [this] { shake->StopShake(); },
        [this] { shake->SetEnabled(false); },
    };
    for (size_t i = 0; i < std::size(stops); ++i) {
        shake->SetEnabled(true);
        shake->StartShake();
        // The second frame shows the curve at 0.25, a gain of 0.75, so there is something to
        // silence.
        Frames(2, 0.25f);
        ASSERT_GT(noise->AmplitudeGain, 0.0f) << i;
        stops[i]();
        EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0.0f) << i;
        EXPECT_FALSE(shake->IsShaking()) << i;
        // One more frame makes sure that a stopped shake does not write to the noise again.
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0.0f) << i;
    }
}

TEST_F(PlayerDeathCameraShakeTest, StartingAgainRestartsTheCurve) {
    shake->StartShake();
    Frames(3, 0.25f);
    EXPECT_NEAR(noise->AmplitudeGain, 0.5f, 1e-4f);
    shake->StartShake();
    // Starting again silences the noise at once; the curve's first value comes with the next
    // frame.
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0.0f);
    Frames(1, 0.25f);
    EXPECT_NEAR(noise->AmplitudeGain, 1.0f, 1e-4f);
}

} // namespace
} // namespace RampartTests
