/*
 * Follows a target that may itself move: each frame reads its position afresh, steps, turns along
 * the step and then tests arrival.
 */
#include "combat/movement/MovementToTarget.h"

#include "combat/movement/PlayerTarget.h"
#include "engine/objects/Transform.h"

namespace Rampart::Combat::Movement {

void MovementToTarget::SetTarget(Engine::Transform* target) {
    _target = Engine::Ref<Engine::Transform>(target);
    _isActive = true;
}

void MovementToTarget::Start() {
    _isActive = true;
    // The search replaces any target set before Start, even with an empty reference.
    if (_isSearchTarget && _searchBy == SearchType::Player) {
        _target = PlayerTransform();
    }
}

void MovementToTarget::Update() {
    const Engine::Transform* target = _target.Get();
    // A lost target leaves the mover active, so it sets off again once `_target` is filled.
    if (!_isActive || !target) {
        return;
    }
    const Engine::Vector3 targetPosition = target->Position();
    const Engine::Vector3 direction = StepTowards(targetPosition + _offset);
    if (_updateRotation) {
        TurnTowards(direction, _angularSpeed);
    }
    if (Engine::Vector3::Distance(GetTransform().Position(), targetPosition) < _stopTolerance) {
        OnTargetReached.Raise();
        _isActive = false;
    }
}

} // namespace Rampart::Combat::Movement
