/*
 * Moves bones between physics and animation through one shared walk, ForEachBody, which hands each
 * usable bone's BonePhysics and body to the caller's action. Nothing records which bones were
 * switched last, so each call decides anew for the whole list. ActivateAny leaves constraints
 * alone, so a turning freeze set by an earlier ActivateAnyRotate lasts through it, until a call
 * that writes the saved constraints back.
 */
#include "combat/ragdoll/RagdollHandler.h"

#include "combat/ragdoll/BonePhysics.h"

#include <algorithm>

namespace Rampart::Combat::Ragdoll {
namespace {

bool Contains(const std::vector<BoneType>& elements, BoneType type) {
    return std::find(elements.begin(), elements.end(), type) != elements.end();
}

} // namespace

template <class Action>
void RagdollHandler::ForEachBody(Action action) {
    for (const Engine::Ref<Bone>& bone : bones) {
        // The references are resolved again on every walk, because a bone or its parts may have
        // been destroyed since the last one.
        Bone* live = bone.Get();
        BonePhysics* physics = live ? live->Physics.Get() : nullptr;
        Engine::Rigidbody* body = physics ? physics->attachedRigidbody.Get() : nullptr;
        if (body) {
            action(*physics, *body);
        }
    }
}

void RagdollHandler::ActivateAny(const std::vector<BoneType>& elements) {
    ForEachBody([&](BonePhysics& physics, Engine::Rigidbody& body) {
        // An empty list makes every walked body kinematic.
        body.SetIsKinematic(!Contains(elements, physics.ragdollType));
    });
}

void RagdollHandler::ActivateAnyRotate(const std::vector<BoneType>& elements) {
    ForEachBody([&](BonePhysics& physics, Engine::Rigidbody& body) {
        // Building on the saved set, not the body's present one, keeps an earlier freeze from
        // sticking to a bone that is now listed.
        Engine::RigidbodyConstraints saved = physics.SavedConstraints();
        body.SetIsKinematic(false);
        body.SetConstraints(Contains(elements, physics.ragdollType)
                                ? saved
                                : saved | Engine::RigidbodyConstraints::FreezeRotation);
    });
}

void RagdollHandler::ActivateAll() {
    ForEachBody([](BonePhysics& physics, Engine::Rigidbody& body) {
        body.SetIsKinematic(false);
        body.SetConstraints(physics.SavedConstraints());
    });
}

void RagdollHandler::DeactivateAll() {
    ForEachBody([](BonePhysics& physics, Engine::Rigidbody& body) {
        body.SetIsKinematic(true);
        body.SetConstraints(physics.SavedConstraints());
    });
}

void RagdollHandler::SetParameters(std::shared_ptr<const RagdollBodyParameters> parameters) {
    _parameters = std::move(parameters);
    if (!_parameters) {
        return;
    }
    ForEachBody([this](BonePhysics& physics, Engine::Rigidbody&) {
        physics.SetParameters(_parameters->Find(physics.ragdollType));
    });
}

} // namespace Rampart::Combat::Ragdoll
