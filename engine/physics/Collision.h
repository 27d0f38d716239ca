#pragma once
// What a contact callback is told (`Component::OnCollisionEnter/Stay/Exit`): the other
// collider of the pair, its body, the contact points and how hard the two met. Every
// receiver gets the pair seen from its own side: "other" is the collider it touched and
// normals point from that collider toward its own.
//
// A `Collision` and its contact points are valid during the callback only.

#include "engine/math/Vector3.h"

#include <span>

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    // World space, halfway between the two surfaces.
    Vector3 Point;
    // Unit normal pointing from the other collider toward this one.
    Vector3 Normal;
    // Distance between the surfaces at the point in metres; negative while they overlap.
    float Separation = 0.0f;
    Engine::Collider* ThisCollider = nullptr;
    Engine::Collider* OtherCollider = nullptr;
};

struct Collision {
    // The other collider, its body (null when static), and the object that stands for it:
    // the body's, else the collider's.
    Engine::Collider* Collider = nullptr;
    Engine::Rigidbody* Rigidbody = nullptr;
    Engine::Transform* Transform = nullptr;
    Engine::SceneObject* SceneObject = nullptr;
    // The other body's velocity minus this one's, as they were when the step began
    // (metres per second): the speed of the impact for an enter.
    Vector3 RelativeVelocity;
    // The impulse the contact gave this side during the step (newton seconds). Zero on exit.
    Vector3 Impulse;
    // Empty on exit.
    std::span<const ContactPoint> Contacts;

    int ContactCount() const { return static_cast<int>(Contacts.size()); }
    const ContactPoint& GetContact(int index) const { return Contacts[static_cast<size_t>(index)]; }
};

} // namespace Engine
