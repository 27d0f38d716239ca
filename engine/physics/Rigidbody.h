#pragma once
// `Rigidbody`: puts its object under the physics simulation. A dynamic body falls, is
// pushed by forces and contacts and writes its pose back to its transform after every
// step; a kinematic body is moved by its transform or by MovePosition/MoveRotation and
// pushes dynamic bodies without being pushed. The colliders on its object and below it
// (down to the next Rigidbody) are its shape.
//
// The body is in the physics world while its object is active in the hierarchy. Its
// settings may be changed at any time; velocities and forces act only while it is in the
// world (set while it is out, a velocity is kept for when it comes back; forces are
// dropped). Units: kilograms, metres, seconds, radians for angular velocity.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

#include <cstdint>

namespace Engine {

struct RigidbodyState;

enum class ForceMode {
    // A continuous force over the next step (newtons): mass matters.
    Force,
    // A continuous acceleration over the next step (metres per second squared).
    Acceleration,
    // An instant push (newton seconds): mass matters.
    Impulse,
    // An instant change of velocity (metres per second).
    VelocityChange,
};

// World axes on which the body may not move or turn; values as the editor data stores them.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (set & flag) == flag && flag != RigidbodyConstraints::None;
}

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    // Kilograms, above 0; anything else is refused (logged, nothing changes).
    void SetMass(float mass);
    // Slowing of the linear and angular velocity, per second (v *= 1 / (1 + drag * dt));
    // 0 or more.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    // May be switched at any time; either way the body's velocities become 0. A body
    // made kinematic stops where it is and follows its transform from then on (moved,
    // it reports the velocity of its move); one made dynamic starts from rest at its
    // transform's pose and falls from the next step.
    void SetIsKinematic(bool isKinematic);
    // Off: the body's colliders neither collide nor trigger (queries still see them).
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detectCollisions);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;
    // The velocity's magnitude (metres per second): how fast the body moves.
    float Speed() const { return Velocity().Magnitude(); }
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // The body's pose; setting it moves the body there at once (a teleport, velocities
    // kept) and its transform with it.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // The point the body turns about, in world space: its object's position.
    Vector3 WorldCenterOfMass() const { return Position(); }

    // Ignored on a kinematic body or one out of the world.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A force applied at a world point, which turns the body as well.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from `position`, at full `force` at the centre and falling off linearly
    // to nothing at `radius` (a radius of 0 pushes with full force at any distance). The
    // centre is taken `upwardsModifier` metres lower, so that the push also lifts.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // For kinematic bodies: arrive there during the next step, pushing what is in the way.
    // On a dynamic body they teleport like SetPosition/SetRotation.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // A body at rest for a while sleeps until something touches or wakes it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Rigidbody"; }

private:
    friend class PhysicsWorld;

    // Set while the body is in a physics world.
    RigidbodyState* _state = nullptr;
    // Its state while it is out of the world, kept for the next enable (PhysicsWorld.h).
    RigidbodyState* _parked = nullptr;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Held while out of the world.
    Vector3 _velocity;
    Vector3 _angularVelocity;
};

} // namespace Engine
