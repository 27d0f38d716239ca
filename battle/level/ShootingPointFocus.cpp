/*
 * Takes a target from a tap, moves the aim point onto it every active frame, and shoots as long as
 * one is held. Targets are gained and lost only through Take and Drop, which keep the reference
 * and its death subscription in step; ApplyStateRule then derives the shown flag and the mode from
 * the reference.
 */
#include "battle/level/ShootingPointFocus.h"

#include "combat/damage/DamageableLight.h"
#include "core/physics/PhysicsUtils.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

using ::Rampart::Combat::Damage::DamageableLight;

void ShootingPointFocus::Start() {
    _camera = Engine::Camera::Main();
}

void ShootingPointFocus::Update() {
    if (!IsActive()) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        TryTakeTarget({pointer.x, pointer.y, 0.0f});
    }
    // A subscription number left without a live target marks one that vanished; Drop zeroes the
    // number, so this runs once per lost target.
    if (!_target && _deathSubscription != 0) {
        // Destroyed without dying (its level unloaded, say): nothing to follow any more.
        Drop();
        ApplyStateRule();
    }
    if (const DamageableLight* target = _target.Get()) {
        GetTransform().SetPosition(target->GetTransform().Position());
    }
}

void ShootingPointFocus::TryTakeTarget(Engine::Vector3 screenPoint) {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    ::Rampart::Core::Physics::PhysicsUtils::RaycastNonAlloc(
        camera->ScreenPointToRay(screenPoint), TapReach, _layerMask, [this](Engine::Collider& collider) {
            // The target is looked for on the collider's rigidbody, not on the collider's own
            // object, so a collider without a body is passed over.
            const Engine::Rigidbody* body = collider.AttachedRigidbody();
            if (auto* target = body != nullptr ? body->GetComponent<DamageableLight>() : nullptr) {
                Take(*target);
            }
        });
}

void ShootingPointFocus::Take(DamageableLight& target) {
    // The earlier target is released first: once the reference is overwritten its subscription
    // could not be removed, and its death would drop the new target.
    Drop();
    _target = target;
    _deathSubscription = target.OnDeath.Subscribe([this] { OnTargetDied(); });
    ApplyStateRule();
}

void ShootingPointFocus::Drop() {
    if (DamageableLight* target = _target.Get()) {
        target->OnDeath.Unsubscribe(_deathSubscription);
    }
    _target.Reset();
    _deathSubscription = 0;
}

void ShootingPointFocus::OnTargetDied() {
    Drop();
    ApplyStateRule();
}

void ShootingPointFocus::ApplyStateRule() {
    const bool holds = _target.IsAlive();
    SetIsShow(holds);
    SetMode(holds ? Mode::Shoot : Mode::None);
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
