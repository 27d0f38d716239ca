/*
 * Switches a figure between animated and physical by walking two wired lists, bodies and
 * colliders, and then raises the matching event. The pose is a separate record of the whole
 * transform tree, taken in Awake, so bones without a body are restored too. Reload combines the
 * two: switch off, then restore.
 */
#include "combat/ragdoll/Ragdoll.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Rampart::Combat::Ragdoll {

void Ragdoll::Awake() {
    // The pose must be recorded before the switch, since bodies made physical could move the bones
    // away from it.
    Record(GetSceneObject());
    SetIsRagdollActive(_enableOnAwake);
}

void Ragdoll::Record(Engine::SceneObject& object) {
    const Engine::Transform& transform = object.GetTransform();
    _bonesInfo.push_back(
        {Engine::Ref<Engine::SceneObject>(object), transform.LocalPosition(), transform.LocalRotation()});
    // Depth first, so a parent always stands before its children in the list.
    for (int i = 0; i < object.ChildCount(); ++i) {
        Record(object.Child(i));
    }
}

void Ragdoll::SetIsRagdollActive(bool value) {
    // A share of nothing (no mass, no bodies) would be refused body by body; say it once.
    float share = _rbs.empty() ? 0.0f : _mass / static_cast<float>(_rbs.size());
    // A mass of 70 over 10 listed bodies gives each 7; a zero or negative mass gives no positive
    // share and turns the override off.
    bool overrideMass = _isOverrideMass && share > 0.0f;
    if (_isOverrideMass && !overrideMass) {
        Engine::Log::Warning("Ragdoll '{0}': mass {1} cannot be shared by {2} bodies; their masses stay",
                             Name(), _mass, _rbs.size());
    }
    for (const Engine::Ref<Engine::Rigidbody>& rb : _rbs) {
        Engine::Rigidbody* body = rb.Get();
        if (!body) {
            continue;
        }
        body->SetIsKinematic(!value);
        if (overrideMass) {
            body->SetMass(share);
        }
    }
    for (const Engine::Ref<Engine::Collider>& collider : _colliders) {
        if (Engine::Collider* live = collider.Get()) {
            live->SetEnabled(value);
        }
    }
    if (value) {
        _onEnableRagdoll.Invoke();
    } else {
        _onDisableRagdoll.Invoke();
    }
}

void Ragdoll::Reload() {
    // Bodies turn kinematic first, so the simulation no longer drives the bones when their pose is
    // put back.
    SetIsRagdollActive(false);
    ResetBones();
}

void Ragdoll::ResetBones() {
    for (const BonesInfo& info : _bonesInfo) {
        if (Engine::SceneObject* bone = info.Bone.Get()) {
            bone->GetTransform().SetLocalPosition(info.StartLocalPosition);
            bone->GetTransform().SetLocalRotation(info.StartLocalRotation);
        }
    }
}

void Ragdoll::Setup() {
    std::vector<Engine::Rigidbody*> bodies;
    GetSceneObject().GetComponentsInChildren(bodies, true);
    // Assigning replaces the old list, so running the set-up again adds no duplicates.
    _rbs.assign(bodies.begin(), bodies.end());
    std::vector<Engine::Collider*> colliders;
    GetSceneObject().GetComponentsInChildren(colliders, true);
    _colliders.assign(colliders.begin(), colliders.end());
}

} // namespace Rampart::Combat::Ragdoll
