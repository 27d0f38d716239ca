/*
 * Checks the template against the registry, copies it at this object's world pose, then applies
 * the optional parenting and timed destruction to that copy.
 */
#include "core/triggers/SpawnBlueprintAction.h"

#include "engine/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Core::Triggers {

void SpawnBlueprintAction::Fire() {
    if (!Blueprint.IsSet() || !Engine::TemplateRegistry::Get().Has(Blueprint.Name)) {
        LogSkipped("registered Blueprint to spawn");
        return;
    }
    Engine::Transform& self = GetTransform();
    Engine::SceneObject& copy = Engine::Instantiate(Blueprint, self.Position(), self.Rotation());
    if (AttachToSelf) {
        copy.SetParent(&GetSceneObject(), true);
    }
    if (IsTemporary) {
        // A NaN, infinite or negative lifespan becomes 0, so Destroy gets a finite delay of at
        // least 0.
        float lifespan = std::isfinite(TemporaryLifespan) ? std::max(TemporaryLifespan, 0.0f) : 0.0f;
        Engine::Object::Destroy(copy, lifespan);
    }
}

} // namespace Rampart::Core::Triggers
