#pragma once
// `MovementByPath`: goes from point to point as its path finder gives them (enemy
// towers, attack helicopters), pausing `StopTime` seconds of game time at each. A point
// counts as reached within `_nextPointTolerance`. When the finder has no further point,
// or gives one within the tolerance of where the mover stands, the mover logs
// "PATH NOT FOUND" and stays still until the next `StartMove`.
//
// It is active from creation but has no point until `StartMove`. `StopMove` stills it;
// a pause already running still ends by asking for the next point, and the mover heads
// for it once started again. The pause is timed in Update against the scaled clock, so
// a patrol allocates nothing at its points.

#include "combat/movement/MovementBehaviourBase.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Movement {

class PathFinder;

class MovementByPath : public MovementBehaviourBase {
public:
    // Set in the editor.
    Engine::Ref<PathFinder> _pathFinder;
    float _nextPointTolerance = 0.2f;
    bool _updateRotation = true;
    // Degrees per second.
    float _angularSpeed = 180.0f;
    // Seconds of pause at each reached point.
    float _stopTimeBetweenPoint = 0.0f;

    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StopTime() const { return _stopTimeBetweenPoint; }
    void SetStopTime(float seconds) { _stopTimeBetweenPoint = seconds; }

    bool IsActive() const { return _isActive; }
    bool PathFound() const { return _pathFound; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }

    // Active, then asks for the next point.
    void StartMove() override;
    void StopMove() override { _isActive = false; }

    // While active with a point: a step toward it and a turn toward it; on reaching it,
    // the pause, then the next point.
    void Update() override;
    void OnDisable() override;

    std::string TypeName() const override { return "MovementByPath"; }

private:
    // A missing path finder counts as one without points.
    void FindNextPoint();
    void OnPointReached();
    void Step();

    bool _isActive = true;
    bool _pathFound = false;
    Engine::Vector3 _targetPosition;
    bool _isPausing = false;
    // Scaled seconds at which the pause ends.
    double _pauseEnd = 0.0;
};

} // namespace Rampart::Combat::Movement
