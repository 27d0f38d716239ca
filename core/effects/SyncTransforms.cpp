/*
 * Copies another transform's world position, and on request its rotation, onto this object;
 * without a source the object stays put.
 */
#include "core/effects/SyncTransforms.h"

namespace Rampart::Core::Effects {

void SyncTransforms::Sync() {
    const Engine::Transform* source = SyncWith.Get();
    if (source == nullptr) {
        return;
    }
    Engine::Transform& own = GetTransform();
    own.SetPosition(source->Position());
    if (SyncRotation) {
        own.SetRotation(source->Rotation());
    }
}

} // namespace Rampart::Core::Effects
