/*
 * Ties the parts of the camera rig together, holds the followed target and decides when the state
 * switcher is stepped. The target sits in one of two slots, transform or rigidbody, and filling
 * one empties the other; GetTargetPosition hides which is in use. Depending on _mode, either
 * LateUpdate or FixedUpdate passes its own time step to UpdateState, and neither does so while the
 * game is paused.
 */
#include "app/cameras/CameraManager.h"

#include "app/cameras/CameraAnimator.h"
#include "app/cameras/CameraHolder.h"
#include "app/cameras/CameraMover.h"
#include "app/cameras/CameraRotator.h"
#include "app/cameras/CameraStateSwitcher.h"
#include "app/gamestate/GameStateHandler.h"
#include "app/template/GameLogic_Legacy.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace Rampart::App::Cameras {

Engine::Ref<CameraManager> CameraManager::_instance;

CameraManager* CameraManager::Instance() {
    return _instance.Get();
}

CameraHolder* CameraManager::Holder() const {
    return _holder.Get();
}
CameraStateSwitcher* CameraManager::States() const {
    return _stateSwitcher.Get();
}
CameraMover* CameraManager::Mover() const {
    return _mover.Get();
}
CameraRotator* CameraManager::Rotator() const {
    return _rotator.Get();
}
CameraAnimator* CameraManager::Animator() const {
    return _animator.Get();
}

namespace {

// Touches only an empty reference, so a part assigned in the editor is kept.
template <class T>
void FillFromChildren(const Engine::Component& owner, Engine::Ref<T>& part) {
    if (!part) {
        part = Engine::Ref<T>(owner.GetComponentInChildren<T>(true));
    }
}

} // namespace

void CameraManager::ResetParts() {
    FillFromChildren(*this, _holder);
    FillFromChildren(*this, _stateSwitcher);
    FillFromChildren(*this, _mover);
    FillFromChildren(*this, _rotator);
    FillFromChildren(*this, _animator);
}

void CameraManager::Awake() {
    // A manager that wakes later takes this place, but the earlier one goes on stepping its own
    // switcher.
    _instance = Engine::Ref<CameraManager>(*this);
}

void CameraManager::SetTarget(Engine::Transform& target) {
    if (_mode == CameraMode::Rigidbody) {
        // A target without a body falls through to its transform, while the rig is still stepped
        // in FixedUpdate because _mode does not change.
        if (auto* body = target.GetComponent<Engine::Rigidbody>()) {
            SetTargetRigidbody(body);
            return;
        }
    }
    SetTargetTransform(&target);
}

void CameraManager::SetTarget(Engine::Rigidbody& target) {
    if (_mode == CameraMode::Rigidbody) {
        SetTargetRigidbody(&target);
        return;
    }
    SetTargetTransform(&target.GetTransform());
}

// Passing null here, or to SetTargetTransform, leaves no target at all, and GetTargetPosition then
// returns the origin.
void CameraManager::SetTargetRigidbody(Engine::Rigidbody* target) {
    _targetRigidbody = Engine::Ref<Engine::Rigidbody>(target);
    _targetTransform.Reset();
}

void CameraManager::SetTargetTransform(Engine::Transform* target) {
    _targetTransform = Engine::Ref<Engine::Transform>(target);
    _targetRigidbody.Reset();
}

Engine::Transform* CameraManager::TargetTransform() const {
    return _targetTransform.Get();
}

Engine::Rigidbody* CameraManager::TargetRigidbody() const {
    return _targetRigidbody.Get();
}

Engine::Vector3 CameraManager::GetTargetPosition() const {
    // The setters keep at most one slot filled, so the order of these two checks does not affect
    // the result.
    if (auto* transform = _targetTransform.Get()) {
        return transform->Position();
    }
    if (auto* body = _targetRigidbody.Get()) {
        return body->Position();
    }
    return {0.0f, 0.0f, 0.0f};
}

void CameraManager::LateUpdate() {
    // The opposite mode tests here and in FixedUpdate keep the rig from being stepped by both.
    // LateUpdate comes after the frame's Update calls, so a target moved there is followed in the
    // same frame.
    if (_mode != CameraMode::Transform || IsGamePaused()) {
        return;
    }
    if (CameraStateSwitcher* states = States()) {
        states->UpdateState(Engine::Time::DeltaTime());
    }
}

void CameraManager::FixedUpdate() {
    if (_mode != CameraMode::Rigidbody || IsGamePaused()) {
        return;
    }
    if (CameraStateSwitcher* states = States()) {
        // Physics steps do not match frames one to one, so the fixed step length is passed.
        states->UpdateState(Engine::Time::FixedDeltaTime());
    }
}

bool CameraManager::IsGamePaused() {
    // A rig without a template loop (or before its handler is set) runs.
    auto* loop = Template::GameLogic_Legacy::Instance();
    auto* states = loop ? loop->States.Get() : nullptr;
    return states && states->IsPaused;
}

} // namespace Rampart::App::Cameras
