/*
 * Gathers one bone's body, joint and collider, and applies a parameter entry to whichever of them
 * exist. It also keeps the body's own constraints, copied once by whichever comes first, Start or
 * SavedConstraints. After that copy the saved value no longer follows the body.
 */
#include "combat/ragdoll/BonePhysics.h"

#include "combat/ragdoll/RagdollBoneParameters.h"
#include "combat/ragdoll/RagdollHandler.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace Rampart::Combat::Ragdoll {

void BonePhysics::Setup() {
    mainHandler = GetComponentInParent<RagdollHandler>(true);
    attachedRigidbody = GetComponent<Engine::Rigidbody>();
    attachedJoint = GetComponent<Engine::CharacterJoint>();
    _collider = GetComponent<Engine::Collider>();
}

void BonePhysics::Start() {
    // A SavedConstraints call may have come before the first frame; copying again would overwrite
    // the saved value with whatever the body holds now.
    if (!_constraintsTaken) {
        TakeConstraints();
    }
}

Engine::RigidbodyConstraints BonePhysics::SavedConstraints() {
    if (!_constraintsTaken) {
        TakeConstraints();
    }
    return constraints;
}

void BonePhysics::TakeConstraints() {
    // Without a body there is nothing to take; a body wired later is taken at its first use.
    if (Engine::Rigidbody* body = attachedRigidbody.Get()) {
        constraints = body->Constraints();
        // Set only when a body was found, so a bone without one tries again at the next call.
        _constraintsTaken = true;
    }
}

void BonePhysics::SetParameters(const RagdollBoneParameters* parameters) {
    if (!parameters) {
        return;
    }
    if (Engine::Rigidbody* body = attachedRigidbody.Get()) {
        body->SetMass(parameters->mass);
        body->SetDrag(parameters->drag);
        body->SetAngularDrag(parameters->angularDrag);
        body->SetUseGravity(parameters->useGravity);
    }
    if (Engine::Collider* collider = _collider.Get()) {
        // An empty path is a deliberate choice of no material and clears the surface, unlike an
        // unknown path, which keeps it.
        if (parameters->physicsMaterial.empty()) {
            collider->SetSharedMaterial(nullptr);
        } else if (auto material =
                       Engine::Resources::Load<Engine::PhysicsMaterial>(parameters->physicsMaterial)) {
            collider->SetSharedMaterial(std::move(material));
        } else {
            Engine::Log::Warning("Bone '{0}': no physics material is registered as '{1}'; its surface stays",
                                 Name(), parameters->physicsMaterial);
        }
    }
    if (Engine::CharacterJoint* joint = attachedJoint.Get()) {
        joint->SetSwing1Limit(parameters->swing1.Get());
        joint->SetSwing2Limit(parameters->swing2.Get());
        // Both twist limits go in with one call, as a pair, while each swing limit stands alone.
        joint->SetTwistLimits(parameters->lowTwist.Get(), parameters->highTwist.Get());
    }
}

} // namespace Rampart::Combat::Ragdoll
