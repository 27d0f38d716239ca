/*
 * Changing framing stores the present speed, offset, field of view and scaled time as the blend's
 * start, then a tween calls StepTransition until its completion callback sets the final values.
 * UpdateState is a separate path: it runs the current framing's own step, and a framing such as
 * FollowCameraState reads the blended speed and offset back through the getters. Freezing stops
 * only that path, so a blend goes on while frozen. Next, previous and first all end in
 * TryChangeState, the one place where the current framing is replaced.
 */
#include "app/cameras/CameraStateSwitcher.h"

#include "app/cameras/CameraHolder.h"
#include "app/cameras/CameraManager.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"

#include <cmath>

namespace Rampart::App::Cameras {

CameraManager* CameraStateSwitcher::Manager() const {
    if (auto* own = GetComponentInParent<CameraManager>(true)) {
        return own;
    }
    return CameraManager::Instance();
}

void CameraStateSwitcher::Start() {
    // Recorded before Start picks a framing, because ResetStates returns to this pose.
    _initialState = {GetTransform().Position(), GetTransform().Rotation()};
    for (const std::shared_ptr<CameraState>& state : _states) {
        if (state) {
            state->Init(*this);
        }
    }
    // This is an ordinary switch, so the first framing blends in too, its speed rising from 0 if
    // nothing was switched earlier.
    SetFirstState();
}

void CameraStateSwitcher::OnDestroy() {
    _transition.Kill();
}

void CameraStateSwitcher::UpdateState(float delta) {
    if (!_state || _isFreezed) {
        return;
    }
    // Keep the state alive through its own step, which may switch to another.
    std::shared_ptr<CameraState> running = _state;
    running->OnUpdate(delta);
}

int CameraStateSwitcher::IndexOfCurrent() const {
    for (size_t i = 0; i < _states.size(); ++i) {
        // Without the null check, having no current framing would match an empty entry in the
        // list.
        if (_state && _states[i] == _state) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CameraStateSwitcher::SetNextState() {
    if (_states.empty()) {
        return;
    }
    int count = static_cast<int>(_states.size());
    int current = IndexOfCurrent();
    TryChangeState(_states[current < 0 ? 0 : (current + 1) % count]);
}

void CameraStateSwitcher::SetPreviousState() {
    if (_states.empty()) {
        return;
    }
    int count = static_cast<int>(_states.size());
    int current = IndexOfCurrent();
    // Adding count keeps the left side of % from going negative: at index 0 of 3, (0 + 3 - 1) % 3
    // is 2, while (0 - 1) % 3 would be -1.
    TryChangeState(_states[current < 0 ? count - 1 : (current + count - 1) % count]);
}

void CameraStateSwitcher::SetFirstState() {
    if (_states.empty()) {
        return;
    }
    TryChangeState(_states.front());
}

bool CameraStateSwitcher::TryChangeState(std::shared_ptr<CameraState> state) {
    if (!state) {
        return false;
    }
    // A blend still running would go on writing the old framing's values over the new
    // one's; the new blend starts from wherever it had got to.
    _transition.Kill();
    _fromSpeed = _smoothSpeed;
    _fromOffset = _smoothedOffset;
    _fromTime = Engine::Time::ScaledTime();
    _state = std::move(state);
    // Start prepares only the framings in the list; one handed in from elsewhere, or before Start,
    // gets its controller here.
    if (!_state->Controller) {
        _state->Init(*this);
    }

    Engine::Camera* camera = nullptr;
    if (CameraManager* manager = Manager()) {
        if (CameraHolder* holder = manager->Holder()) {
            camera = holder->Main();
        }
    }
    _fromFov = camera ? camera->FieldOfView() : _state->fov;

    // The blend divides by the transition time: a framing without one (or a broken
    // negative one) is taken at once.
    if (!(_state->transitionTime > 0.0f) || !std::isfinite(_state->transitionTime)) {
        // NaN lands here as well, since the test is a negated comparison.
        StepTransition(1.0f, true);
        return true;
    }
    // The callbacks hold a Ref instead of `this`, and do nothing once the switcher is gone.
    Engine::Ref<CameraStateSwitcher> self(*this);
    _transition = Engine::Tweens::Value(0.0f, 1.0f, _state->transitionTime,
                                        [self](float eased) {
                                            if (auto* live = self.Get()) {
                                                live->StepTransition(eased, false);
                                            }
                                        })
                      .OnComplete([self]() {
                          if (auto* live = self.Get()) {
                              live->StepTransition(1.0f, true);
                          }
                      })
                      .SetTarget(*this);
    return true;
}

// `eased` drives the field of view alone; speed and offset work out their own share from the
// scaled time since the switch.
void CameraStateSwitcher::StepTransition(float eased, bool finished) {
    if (!_state) {
        return;
    }
    Engine::Camera* camera = nullptr;
    if (CameraManager* manager = Manager()) {
        if (CameraHolder* holder = manager->Holder()) {
            camera = holder->Main();
        }
    }
    if (camera) {
        float fov = finished ? _state->fov : _fromFov + (_state->fov - _fromFov) * eased;
        // The camera refuses a view outside (0, 180); a broken asset must not stop the blend.
        if (fov > 0.0f && fov < 180.0f) {
            camera->SetFieldOfView(fov);
        }
    }
    // Returning here also keeps a framing with a zero transition time away from the division
    // below.
    if (finished) {
        Apply(1.0f);
        return;
    }
    // Clamped before the smooth step: past its end the cubic falls back toward 0.
    float t = Engine::Mathf::Clamp01(
        static_cast<float>((Engine::Time::ScaledTime() - _fromTime) / _state->transitionTime));
    // A quarter of the way through, the share is 0.0625 * 2.5 = 0.15625, so the change starts
    // gently and ends the same way.
    Apply(t * t * (3.0f - 2.0f * t));
}

void CameraStateSwitcher::Apply(float share) {
    _smoothSpeed = _fromSpeed + share * (_state->smoothSpeed - _fromSpeed);
    _smoothedOffset = _fromOffset + (_state->offset - _fromOffset) * share;
}

// Only the pose goes back: the framing, a running blend and the frozen flag stay as they are.
void CameraStateSwitcher::ResetStates() {
    GetTransform().SetPosition(_initialState.position);
    GetTransform().SetRotation(_initialState.rotation);
}

} // namespace Rampart::App::Cameras
