// The joints of the world: registration, and building each CharacterJoint's cone-twist
// constraint once both its bodies are in Bullet. Bodies and colliders are in
// PhysicsWorldSync.cpp.

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {
namespace {

// The joint's frame in world space: x along the twist axis, y along the swing axis
// (made square to it), z across both, at the anchor.
btTransform JointFrame(const CharacterJoint& joint) {
    const Transform& transform = joint.GetTransform();
    Vector3 twist = transform.TransformDirection(joint.Axis()).Normalized();
    Vector3 swing = transform.TransformDirection(joint.SwingAxis());
    swing = (swing - twist * Vector3::Dot(swing, twist)).Normalized();
    Vector3 across = Vector3::Cross(twist, swing);
    btMatrix3x3 basis(twist.x, swing.x, across.x, twist.y, swing.y, across.y, twist.z, swing.z, across.z);
    return btTransform(basis, ToBullet(transform.TransformPoint(joint.Anchor())));
}

} // namespace

void PhysicsWorld::Register(CharacterJoint& joint) {
    if (joint._state) {
        return;
    }
    auto* state = new JointState;
    state->World = this;
    state->Owner = &joint;
    state->RegistryIndex = static_cast<int>(_joints.size());
    _joints.push_back(state);
    joint._state = state;
    WantSyncWalk();
}

void PhysicsWorld::Unregister(CharacterJoint& joint) {
    JointState* state = joint._state;
    if (!state) {
        return;
    }
    ReleaseJoint(*state);
    JointState* last = _joints.back();
    _joints[static_cast<size_t>(state->RegistryIndex)] = last;
    last->RegistryIndex = state->RegistryIndex;
    _joints.pop_back();
    joint._state = nullptr;
    delete state;
}

void PhysicsWorld::JointChanged(CharacterJoint& joint) {
    if (joint._state) {
        joint._state->Dirty = true;
        WantSyncWalk();
    }
}

void PhysicsWorld::SyncJoints() {
    for (JointState* joint : _joints) {
        if (joint->Dirty) {
            ReleaseJoint(*joint);
            joint->Dirty = false;
        }
        if (!joint->Constraint) {
            BuildJoint(*joint);
        }
    }
}

void PhysicsWorld::BuildJoint(JointState& joint) {
    const CharacterJoint& owner = *joint.Owner;
    const auto* own = owner.GetSceneObject().GetComponent<Rigidbody>();
    if (!own) {
        if (!joint.WarnedNoBody) {
            joint.WarnedNoBody = true;
            Log::Warning("CharacterJoint on '{0}' holds nothing: its object has no Rigidbody", owner.Name());
        }
        return;
    }
    // Waits while either body is out of the world (disabled, or its object inactive).
    RigidbodyState* body = own->_state;
    if (!body || body->World != this) {
        return;
    }
    const Rigidbody* connected = owner.ConnectedBody();
    RigidbodyState* connectedState = connected ? connected->_state : nullptr;
    if (connected && (!connectedState || connectedState->World != this)) {
        return;
    }

    // Bullet's twist is symmetric about its frame: turning the connected body's frame to
    // the middle of the twist range gives the asymmetric one.
    float middle = (owner.LowTwistLimit() + owner.HighTwistLimit()) * 0.5f * Mathf::Deg2Rad;
    float twistSpan = (owner.HighTwistLimit() - owner.LowTwistLimit()) * 0.5f * Mathf::Deg2Rad;
    btTransform frame = JointFrame(owner);
    btTransform connectedFrame = frame * btTransform(btQuaternion(btVector3(1, 0, 0), middle));
    btRigidBody& bodyA = connectedState ? *connectedState->Body : btTypedConstraint::getFixedBody();
    btRigidBody& bodyB = *body->Body;
    joint.Constraint = std::make_unique<btConeTwistConstraint>(
        bodyA, bodyB, bodyA.getWorldTransform().inverse() * connectedFrame,
        bodyB.getWorldTransform().inverse() * frame);
    // Bullet's first swing span turns about the frame's z axis, its second about y (the
    // swing axis).
    joint.Constraint->setLimit(owner.Swing2Limit() * Mathf::Deg2Rad, owner.Swing1Limit() * Mathf::Deg2Rad,
                               twistSpan);
    _bullet->addConstraint(joint.Constraint.get(), !owner.EnableCollision());
    joint.Body = body;
    joint.Connected = connectedState;
    if (body->Dynamic()) {
        bodyB.activate(true);
    }
    if (connectedState && connectedState->Dynamic()) {
        bodyA.activate(true);
    }
}

void PhysicsWorld::ReleaseJoint(JointState& joint) {
    if (!joint.Constraint) {
        return;
    }
    _bullet->removeConstraint(joint.Constraint.get());
    joint.Constraint.reset();
    joint.Body = nullptr;
    joint.Connected = nullptr;
}

void PhysicsWorld::ReleaseJointsOf(const RigidbodyState& body) {
    for (JointState* joint : _joints) {
        if (joint->Body == &body || joint->Connected == &body) {
            ReleaseJoint(*joint);
        }
    }
}

} // namespace Engine
