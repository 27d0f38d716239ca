#pragma once
// `CameraStateSwitcher`: holds the rig's framings, knows the current one and blends into
// a new one: the main camera's field of view is tweened to the new framing's, and the
// smoothing speed and follow offset pass from the old values to the new along a
// smooth step over the framing's transition time. Only one blend runs at a time: a new
// framing takes over from wherever the previous blend had got to.

#include "app/cameras/CameraState.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/tweens/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace Rampart::App::Cameras {

class CameraManager;

class CameraStateSwitcher : public Engine::Behaviour {
public:
    struct TransfromState {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    // Set in the editor; the first is the starting framing.
    std::vector<std::shared_ptr<CameraState>> _states;

    // The current framing; null before the first frame (or with no framings).
    CameraState* State() const { return _state.get(); }
    float SmoothSpeed() const { return _smoothSpeed; }
    Engine::Vector3 SmoothedOffset() const { return _smoothedOffset; }
    bool IsFrozen() const { return _isFreezed; }
    bool IsTransitioning() const { return _transition.IsActive(); }
    // The rig this switcher belongs to: the manager above it, else the current one.
    CameraManager* Manager() const;

    void Start() override;
    void OnDestroy() override;

    // One step of the current framing, unless frozen; `delta` in seconds.
    void UpdateState(float delta);

    // Wrap round the list; with no current framing, next starts the first and previous
    // the last. Nothing happens with an empty list.
    void SetNextState();
    void SetPreviousState();
    void SetFirstState();

    // False (and nothing changes) without a state.
    bool TryChangeState(std::shared_ptr<CameraState> state);

    // Puts this object back where it stood at its first frame.
    void ResetStates();
    void Freeze() { _isFreezed = true; }
    void Unfreeze() { _isFreezed = false; }

    std::string TypeName() const override { return "CameraStateSwitcher"; }

private:
    // -1 when the current framing is not in the list.
    int IndexOfCurrent() const;
    void StepTransition(float eased, bool finished);
    void Apply(float share);

    std::shared_ptr<CameraState> _state;
    float _smoothSpeed = 0.0f;
    Engine::Vector3 _smoothedOffset;
    TransfromState _initialState;
    bool _isFreezed = false;

    // The blend in progress: where it started and what it runs on.
    Engine::Tween _transition;
    float _fromSpeed = 0.0f;
    Engine::Vector3 _fromOffset;
    float _fromFov = 0.0f;
    double _fromTime = 0.0;
};

} // namespace Rampart::App::Cameras
