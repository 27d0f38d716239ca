#pragma once
// `MovementToTarget`: heads for a transform plus an offset (transport helicopters,
// raiders) and reports its arrival once, then stops. Arrival is measured to the target
// itself, without the offset: with an offset longer than `_stopTolerance` the arrival is
// never reported and the mover settles at the target plus the offset.

#include "combat/movement/MovementBehaviourBase.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::Movement {

class MovementToTarget : public MovementBehaviourBase {
public:
    enum class SearchType {
        Player = 0,
    };

    // Set in the editor.
    bool _isSearchTarget = false;
    Engine::Ref<Engine::Transform> _target;
    SearchType _searchBy = SearchType::Player;
    float _stopTolerance = 0.3f;
    bool _updateRotation = true;
    // Degrees per second.
    float _angularSpeed = 180.0f;
    Engine::Vector3 _offset;

    // Raised once on arrival, before the mover stops: a handler that gives a new target
    // is stopped right after.
    Core::Behaviours::Multicast<MovementToTarget> OnTargetReached;

    // Sets the target and starts moving.
    void SetTarget(Engine::Transform* target);
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    bool IsActive() const { return _isActive; }

    void StartMove() override { _isActive = true; }
    void StopMove() override { _isActive = false; }

    // Active; with the search on, the target becomes the player's transform (none
    // without a player).
    void Start() override;
    // While active with a target: a step toward target + offset, a turn toward it, and
    // the arrival test.
    void Update() override;

    std::string TypeName() const override { return "MovementToTarget"; }

private:
    bool _isActive = false;
};

} // namespace Rampart::Combat::Movement
