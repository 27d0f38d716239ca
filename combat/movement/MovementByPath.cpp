#include "combat/movement/MovementByPath.h"

#include "combat/movement/PathFinder.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Rampart::Combat::Movement {

void MovementByPath::StartMove() {
    _isActive = true;
    FindNextPoint();
}

void MovementByPath::Update() {
    Step();
    // After the step, as a routine's wait would end after the frame's updates: the mover
    // heads for the next point from the next frame on.
    if (_isPausing && Engine::Time::ScaledTime() >= _pauseEnd) {
        _isPausing = false;
        FindNextPoint();
    }
}

void MovementByPath::OnDisable() {
    // A pause ends with the component, as a routine of it would.
    _isPausing = false;
}

void MovementByPath::Step() {
    if (!_isActive || !_pathFound) {
        return;
    }
    const Engine::Vector3 direction = StepTowards(_targetPosition);
    if (Engine::Vector3::Distance(GetTransform().Position(), _targetPosition) < _nextPointTolerance) {
        OnPointReached();
    }
    if (_updateRotation) {
        TurnTowards(direction, _angularSpeed);
    }
}

void MovementByPath::FindNextPoint() {
    PathFinder* pathFinder = _pathFinder.Get();
    Engine::Vector3 point;
    if (pathFinder && pathFinder->TryGetNextPoint(point) &&
        Engine::Vector3::Distance(point, GetTransform().Position()) > _nextPointTolerance) {
        _targetPosition = point;
        _pathFound = true;
        return;
    }
    _pathFound = false;
    Engine::Log::Warning("PATH NOT FOUND");
}

void MovementByPath::OnPointReached() {
    _pathFound = false;
    if (_stopTimeBetweenPoint <= 0.0f) {
        FindNextPoint();
        return;
    }
    _isPausing = true;
    _pauseEnd = Engine::Time::ScaledTime() + _stopTimeBetweenPoint;
}

} // namespace Rampart::Combat::Movement
