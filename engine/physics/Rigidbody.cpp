/*
 * Setters check their input first, so a refused value changes nothing. While `_state` is set the
 * body is in a physics world: velocity and pose are then read from and written to the Bullet body,
 * and mass, gravity, kinematic, collision and constraint changes are announced through
 * BodySettingsChanged. Without `_state`, velocities rest in the component's fields, poses go
 * straight to the transform, and forces are dropped. Calls that push a body also activate it,
 * because Bullet does not move a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace Engine {
namespace {

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Forces carry the body's mass in two modes and not in the other two.
btVector3 AsForce(Vector3 value, ForceMode mode, float mass) {
    // Bullet divides a force by the mass, so the modes that ignore mass multiply by it first: an
    // acceleration of 3 on a 2 kg body becomes a force of 6, which Bullet turns back into 3.
    bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return ToBullet(perMass ? value * mass : value);
}

// Instant modes change the velocity during the call; the other two add to a total that Bullet
// spends over the step.
bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

} // namespace

Rigidbody::~Rigidbody() {
    // Normally out of the world already through OnDisable, with its state parked; the
    // state must not outlive the component.
    PhysicsWorld::Release(*this);
}

void Rigidbody::OnEnable() {
    Runtime::Current().Physics().Register(*this);
}

void Rigidbody::OnDisable() {
    // Without a world there is nothing to leave, and `_state` must not be followed.
    if (_state) {
        _state->World->Unregister(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also catches NaN, which fails every comparison; infinity passes it
    // and needs the second test.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        ContractFailed("Rigidbody mass {0} refused for '{1}': it must be above 0", mass, Name());
        return;
    }
    _mass = mass;
    if (_state) {
        _state->World->BodySettingsChanged(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    // Written as a negation so that NaN is refused too. Only the field changes here; the world is
    // not notified.
    if (!(drag >= 0.0f)) {
        ContractFailed("Rigidbody drag {0} refused for '{1}': it must not be negative", drag, Name());
        return;
    }
    _drag = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f)) {
        ContractFailed("Rigidbody angular drag {0} refused for '{1}': it must not be negative", angularDrag,
                       Name());
        return;
    }
    _angularDrag = angularDrag;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) {
        return;
    }
    _useGravity = useGravity;
    if (_state) {
        _state->World->BodySettingsChanged(*this);
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the value it already has must stop here, or the lines below would wipe the
    // velocities of a moving body.
    if (_isKinematic == isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    // The stored velocities are cleared as well, so a body switched while out of the world does
    // not keep an old speed.
    _velocity = Vector3::Zero();
    _angularVelocity = Vector3::Zero();
    if (!_state) {
        return;
    }
    // Either way the body starts from rest: a dynamic body's velocity would make the new
    // kinematic one push others as if it still flew, and Bullet gives a kinematic body
    // the velocity of its last move, which the new dynamic one would fly off with (a
    // ragdoll switched on after its object was placed).
    _state->Body->setLinearVelocity(btVector3(0, 0, 0));
    _state->Body->setAngularVelocity(btVector3(0, 0, 0));
    _state->World->BodySettingsChanged(*this);
}

void Rigidbody::SetDetectCollisions(bool detectCollisions) {
    if (_detectCollisions == detectCollisions) {
        return;
    }
    _detectCollisions = detectCollisions;
    if (_state) {
        _state->World->BodySettingsChanged(*this);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (_constraints == constraints) {
        return;
    }
    _constraints = constraints;
    if (_state) {
        _state->World->BodySettingsChanged(*this);
    }
}

Vector3 Rigidbody::Velocity() const {
    return _state ? FromBullet(_state->Body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) {
        ContractFailed("Rigidbody velocity refused for '{0}': it must be finite", Name());
        return;
    }
    if (!_state) {
        _velocity = velocity;
        return;
    }
    _state->Body->setLinearVelocity(ToBullet(velocity));
    // A sleeping body would keep the new velocity without moving. Passing true wakes it whatever
    // its kind and restarts its sleep timer.
    _state->Body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _state ? FromBullet(_state->Body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!IsFinite(angularVelocity)) {
        ContractFailed("Rigidbody angular velocity refused for '{0}': it must be finite", Name());
        return;
    }
    if (!_state) {
        _angularVelocity = angularVelocity;
        return;
    }
    _state->Body->setAngularVelocity(ToBullet(angularVelocity));
    _state->Body->activate(true);
}

Vector3 Rigidbody::Position() const {
    return _state ? FromBullet(_state->Body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!IsFinite(position)) {
        ContractFailed("Rigidbody position refused for '{0}': it must be finite", Name());
        return;
    }
    if (!_state) {
        GetTransform().SetPosition(position);
        return;
    }
    // Starting from the current pose keeps the rotation; only the origin is replaced.
    btTransform pose = _state->Body->getWorldTransform();
    pose.setOrigin(ToBullet(position));
    _state->World->TeleportBody(*_state, pose);
}

Quaternion Rigidbody::Rotation() const {
    return _state ? FromBullet(_state->Body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        ContractFailed("Rigidbody rotation refused for '{0}': it must be finite", Name());
        return;
    }
    if (!_state) {
        GetTransform().SetRotation(rotation.Normalized());
        return;
    }
    btTransform pose = _state->Body->getWorldTransform();
    pose.setRotation(ToBullet(rotation.Normalized()));
    _state->World->TeleportBody(*_state, pose);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsFinite(force)) {
        ContractFailed("Rigidbody force refused for '{0}': it must be finite", Name());
        return;
    }
    // Testing `_state` here also protects the dereference below.
    if (!_state || _isKinematic) {
        return;
    }
    btRigidBody& body = *_state->Body;
    btVector3 value = AsForce(force, mode, _mass);
    if (IsInstant(mode)) {
        body.applyCentralImpulse(value);
    } else {
        body.applyCentralForce(value);
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!IsFinite(torque)) {
        ContractFailed("Rigidbody torque refused for '{0}': it must be finite", Name());
        return;
    }
    if (!_state || _isKinematic) {
        return;
    }
    btRigidBody& body = *_state->Body;
    switch (mode) {
    case ForceMode::Force:
        body.applyTorque(ToBullet(torque));
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(ToBullet(torque));
        break;
    // These two ignore the inertia, which Bullet has no call for: the world applies the
    // acceleration over the next step, the change at once.
    case ForceMode::Acceleration:
        // Added rather than assigned, so several calls before a step sum up.
        _state->PendingAngularAcceleration += torque;
        break;
    case ForceMode::VelocityChange:
        // Setting the velocity directly bypasses the angular factor Bullet applies to torques, so
        // it is multiplied in here; an axis with factor 0 gets no spin.
        body.setAngularVelocity(body.getAngularVelocity() + ToBullet(torque) * body.getAngularFactor());
        break;
    }
    body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!IsFinite(force) || !IsFinite(position)) {
        ContractFailed("Rigidbody force at a position refused for '{0}': both must be finite", Name());
        return;
    }
    if (!_state || _isKinematic) {
        return;
    }
    btRigidBody& body = *_state->Body;
    btVector3 value = AsForce(force, mode, _mass);
    // Bullet wants the point relative to the body's centre, not in world space. For a body at (2,
    // 0, 0) pushed at (2, 1, 0) the arm is (0, 1, 0), and a force of 10 along x gives a torque of
    // -10 about z.
    btVector3 arm = ToBullet(position) - body.getWorldTransform().getOrigin();
    if (IsInstant(mode)) {
        body.applyImpulse(value, arm);
    } else {
        body.applyForce(value, arm);
    }
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !IsFinite(position) || !std::isfinite(radius) ||
        !std::isfinite(upwardsModifier)) {
        ContractFailed("Rigidbody explosion force refused for '{0}': its values must be finite", Name());
        return;
    }
    if (!_state || _isKinematic) {
        return;
    }
    Vector3 center = WorldCenterOfMass();
    float distance = Vector3::Distance(center, position);
    // A radius of 0 or less skips the range test here and the division below.
    if (radius > 0.0f && distance >= radius) {
        return;
    }
    // With radius 10 and distance 4 the factor is 0.6, so a force of 100 pushes with 60.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered centre; the falloff keeps the distance to the real one.
    // With y up, a body at (3, 0, 0), a blast at the origin and a modifier of 4 give (3, 4, 0), or
    // (0.6, 0.8, 0) at unit length.
    Vector3 direction = (center - (position - Vector3::Up() * upwardsModifier)).Normalized();
    // A body exactly at the lowered centre has no direction away from it, so it is pushed straight
    // up.
    if (direction == Vector3::Zero()) {
        direction = Vector3::Up();
    }
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!IsFinite(position)) {
        ContractFailed("Rigidbody MovePosition refused for '{0}': the position must be finite", Name());
        return;
    }
    if (!_state) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only the target is recorded, for the world to act on; a later call before then replaces it.
    // Position and rotation have separate targets, so either can be set alone.
    _state->TargetPosition = position;
    _state->World->WantSyncWalk();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        ContractFailed("Rigidbody MoveRotation refused for '{0}': the rotation must be finite", Name());
        return;
    }
    if (!_state) {
        GetTransform().SetRotation(rotation.Normalized());
        return;
    }
    _state->TargetRotation = rotation.Normalized();
    _state->World->WantSyncWalk();
}

bool Rigidbody::IsSleeping() const {
    // A body that Bullet merely considers ready for sleep still counts as awake.
    return _state && _state->Body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!_state || _isKinematic) {
        return;
    }
    btRigidBody& body = *_state->Body;
    // Cleared before sleeping, so that the body does not resume its old motion when woken.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // The forced call is needed because setActivationState leaves a body alone whose deactivation
    // is disabled.
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_state && !_isKinematic) {
        _state->Body->activate(true);
    }
}

} // namespace Engine
