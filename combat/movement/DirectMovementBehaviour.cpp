/*
 * Each frame moves the transform straight ahead by direction times speed times frame time, then
 * optionally faces it; a direction of length 2 therefore doubles the pace.
 */
#include "combat/movement/DirectMovementBehaviour.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Rampart::Combat::Movement {

void DirectMovementBehaviour::Update() {
    if (!_isActive) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + _direction * Speed() * Engine::Time::DeltaTime());
    if (_lookAtDirection && _direction != Engine::Vector3::Zero()) {
        transform.SetRotation(Engine::Quaternion::LookRotation(_direction));
    }
}

} // namespace Rampart::Combat::Movement
