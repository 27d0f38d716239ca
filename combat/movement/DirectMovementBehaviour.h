#pragma once
// `DirectMovementBehaviour`: moves straight along a direction every frame while active
// (projectiles, falling skydivers). The direction is not normalised, so its length
// scales the speed; facing it is optional.

#include "combat/movement/MovementBehaviourBase.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Rampart::Combat::Movement {

class DirectMovementBehaviour : public MovementBehaviourBase {
public:
    // Set in the editor.
    Engine::Vector3 _direction{0.0f, 0.0f, 1.0f};
    bool _lookAtDirection = true;
    bool _isActiveOnAwake = true;

    void SetDirection(Engine::Vector3 direction) { _direction = direction; }
    bool IsActive() const { return _isActive; }

    void StartMove() override { _isActive = true; }
    void StopMove() override { _isActive = false; }

    void Awake() override { _isActive = _isActiveOnAwake; }
    // Position += direction × speed × frame time; then, when facing it, the rotation
    // becomes the direction's look rotation (a zero direction keeps the rotation).
    void Update() override;

    std::string TypeName() const override { return "DirectMovementBehaviour"; }

private:
    bool _isActive = false;
};

} // namespace Rampart::Combat::Movement
