#pragma once
// What the physics queries report: `RaycastHit` for rays and sweeps, and the switch that
// says whether trigger colliders count.
//
// A hit's pointers are valid for the rest of the frame it was made in (destruction waits
// for the end of the frame); keep a `Ref` to anything needed longer.

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. `UseGlobal` takes the project setting
// (`Physics::QueriesHitTriggers`, "collide" unless the settings file says otherwise).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Engine::Collider* Collider = nullptr;
    // The body the collider belongs to, or null for a static collider.
    Engine::Rigidbody* Rigidbody = nullptr;
    // The body's transform, or the collider's own when it has no body.
    Engine::Transform* Transform = nullptr;
    // World space. For a sweep that starts inside a collider: the zero vector, with the
    // normal opposite to the sweep and a distance of 0.
    Vector3 Point;
    // Unit surface normal at the hit, pointing out of the collider that was hit.
    Vector3 Normal;
    // Metres from the query's origin along its direction.
    float Distance = 0.0f;
};

} // namespace Engine
