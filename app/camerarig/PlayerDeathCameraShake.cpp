/*
 * Runs the shake as a coroutine that writes the curve's value into the noise component's amplitude
 * gain frame by frame. Start and stop requests come from event handlers registered in Awake and
 * held until OnDestroy. StartShake, StopShake and the coroutine share _shakeRunning, and the gain
 * goes back to zero whether a shake plays out or is stopped.
 */
#include "app/camerarig/PlayerDeathCameraShake.h"

#include "core/events/CameraEM.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/rig/RigNoise.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/time/Time.h"

namespace Rampart::App::CameraRig {

using Tq::EventManager::EventManager;

void PlayerDeathCameraShake::Awake() {
    _virtualCamera = GetComponent<Engine::VirtualCamera>();
    if (Engine::VirtualCamera* camera = _virtualCamera.Get()) {
        _noise = dynamic_cast<Engine::RigNoise*>(camera->GetStageComponent(Engine::RigStage::Noise));
    }
    if (!_noise) {
        _noise = GetComponent<Engine::RigNoise>();
    }
    _eventDisposal.Add(EventManager::Add(GameStatesEM::EndGame, [this] { StopShake(); }));
    _eventDisposal.Add(EventManager::Add(CameraEM::StopShake, [this] { StopShake(); }));
    _eventDisposal.Add(EventManager::Add(CameraEM::StartShake, [this] { StartShake(); }));
}

void PlayerDeathCameraShake::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    _eventDisposal.Dispose();
}

void PlayerDeathCameraShake::SetGain(float gain) {
    if (Engine::RigNoise* noise = _noise.Get()) {
        noise->AmplitudeGain = gain;
    }
}

void PlayerDeathCameraShake::StartShake() {
    if (!_noise) {
        return;
    }
    if (_shakeRunning) {
        SetGain(0.0f);
        StopCoroutine(_shake);
        _shakeRunning = false;
    }
    _shake = StartCoroutine(Shake());
}

void PlayerDeathCameraShake::StopShake() {
    if (!_shakeRunning) {
        return;
    }
    StopCoroutine(_shake);
    _shakeRunning = false;
    SetGain(0.0f);
}

Engine::Routine PlayerDeathCameraShake::Shake() {
    _shakeRunning = true;
    const int keys = _ampliduteByRealTime.KeyCount();
    // An empty curve gives an end time of 0, which skips the loop.
    const float endTime = keys > 0 ? _ampliduteByRealTime.Key(keys - 1).Time : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < endTime) {
        // The wait comes first, so the sample at 0 lands a frame after the start. With a last key
        // at 0.5 and frames of 0.2, the samples are at 0, 0.2 and 0.4.
        co_await Engine::NextFrame();
        SetGain(_ampliduteByRealTime.Evaluate(elapsed));
        elapsed += Engine::Time::UnscaledDeltaTime();
    }
    // The last key itself may never be sampled, so the gain is zeroed explicitly.
    SetGain(0.0f);
    _shakeRunning = false;
}

} // namespace Rampart::App::CameraRig
