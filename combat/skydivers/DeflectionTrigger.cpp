/*
 * Filters entering colliders by layer before looking for a skydiver to turn.
 */
#include "combat/skydivers/DeflectionTrigger.h"

#include "combat/skydivers/Skydiver.h"
#include "core/extensions/SceneNodeExtension.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Rampart::Combat::Skydivers {

void DeflectionTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!Core::Extensions::SceneNodeExtension::IsInLayerMask(other.GetSceneObject(), _mask)) {
        return;
    }
    Engine::Rigidbody* body = other.AttachedRigidbody();
    // The search starts at the body's object, so a collider on a child object counts too. Each
    // matching collider that enters turns the descent again.
    Skydiver* skydiver = body ? body->GetSceneObject().GetComponent<Skydiver>() : nullptr;
    if (skydiver) {
        skydiver->BeginDeflection();
    }
}

} // namespace Rampart::Combat::Skydivers
