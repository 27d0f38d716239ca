#pragma once
// `HitBodies`: the bodies one shot or one explosion has already offered damage to, so
// that a body with several colliders is struck once. A collider without a body stands
// for itself. Holds as many as a physics query reports (50), on the stack.

#include "core/physics/PhysicCacheBinder.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>

namespace Rampart::Combat::Ammo {

class HitBodies {
public:
    // The instance id of what a hit on `collider` strikes: its body's object, or the
    // collider's own object when it has no body.
    static int KeyOf(const Engine::Collider& collider) {
        const Engine::Rigidbody* body = collider.AttachedRigidbody();
        return body ? body->GetSceneObject().InstanceId() : collider.GetSceneObject().InstanceId();
    }

    // True, and remembered, when `collider`'s body was not struck yet.
    bool TryAdd(const Engine::Collider& collider) {
        const int key = KeyOf(collider);
        const auto end = _keys.begin() + _count;
        if (std::find(_keys.begin(), end, key) != end || _count == static_cast<int>(_keys.size())) {
            return false;
        }
        _keys[static_cast<std::size_t>(_count++)] = key;
        return true;
    }

    int Count() const { return _count; }

private:
    std::array<int, Core::Physics::PhysicCacheBinder::HitCollidersLenght> _keys{};
    int _count = 0;
};

} // namespace Rampart::Combat::Ammo
