/*
 * Collects colliders and gives them one shared material; SetMaterial never calls Setup, so the
 * list must be filled beforehand.
 */
#include "core/timers/PhysicsMaterialSetter.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Timers {

void PhysicsMaterialSetter::Setup() {
    std::vector<Engine::Collider*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Replaces the whole list, so entries set by hand are lost.
    Colliders.assign(found.begin(), found.end());
}

void PhysicsMaterialSetter::SetMaterial() {
    for (const Engine::Ref<Engine::Collider>& collider : Colliders) {
        if (Engine::Collider* live = collider.Get()) {
            live->SetSharedMaterial(Material);
        }
    }
}

} // namespace Rampart::Core::Timers
