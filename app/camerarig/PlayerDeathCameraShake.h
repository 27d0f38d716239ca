#pragma once
// `PlayerDeathCameraShake`: shakes a virtual camera by driving its noise gain along a
// curve of real seconds (the shake plays on when the game is slowed or paused). The
// event bus starts it (`CameraEM::StartShake`) and stops it (`CameraEM::StopShake`,
// and `GameStatesEM::EndGame`).

#include "core/events/EventDisposal.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class RigNoise;
class VirtualCamera;
} // namespace Engine

namespace Rampart::App::CameraRig {

class PlayerDeathCameraShake : public Engine::Behaviour {
public:
    // Set in the builder: amplitude gain over real seconds; the last key ends the shake.
    Engine::AnimationCurve _ampliduteByRealTime;

    void Awake() override;
    // The engine stops the routine with the component; the noise must not stay at
    // whatever gain it had reached.
    void OnDisable() override { StopShake(); }
    void OnDestroy() override;

    // Restarts the shake from the curve's start. Nothing without a noise component.
    void StartShake();
    // Stops a running shake and silences the noise; nothing when none runs.
    void StopShake();

    bool IsShaking() const { return _shakeRunning; }

    std::string TypeName() const override { return "PlayerDeathCameraShake"; }

private:
    Engine::Routine Shake();
    void SetGain(float gain);

    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::RigNoise> _noise;
    Engine::RoutineHandle _shake;
    bool _shakeRunning = false;
    Tq::EventManager::Events::Dispose::EventDisposal _eventDisposal;
};

} // namespace Rampart::App::CameraRig
