/*
 * Keeps a list of an object's colliders and switches them on or off together.
 */
#include "battle/misc/CollidersHolder.h"

#include "engine/objects/SceneObject.h"

namespace Corvane::Rampart::Misc {

void CollidersHolder::Setup() {
    std::vector<Engine::Collider*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Cleared first, so a second Setup does not list a collider twice; entries set in the editor
    // are replaced too.
    _colliders.clear();
    for (Engine::Collider* collider : found) {
        collider->SetIsTrigger(true);
        _colliders.emplace_back(collider);
    }
    DisableAll();
}

void CollidersHolder::EnableAll() {
    SetAllEnabled(true);
}

void CollidersHolder::DisableAll() {
    SetAllEnabled(false);
}

void CollidersHolder::SetAllEnabled(bool enabled) {
    for (const auto& collider : _colliders) {
        if (Engine::Collider* live = collider.Get()) {
            live->SetEnabled(enabled);
        }
    }
}

} // namespace Corvane::Rampart::Misc
