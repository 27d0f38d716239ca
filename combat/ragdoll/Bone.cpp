/*
 * Wires a bone to its physics part, searching inactive objects too.
 */
#include "combat/ragdoll/Bone.h"

#include "combat/ragdoll/BonePhysics.h"

namespace Rampart::Combat::Ragdoll {

void Bone::Setup() {
    Physics = GetComponentInChildren<BonePhysics>(true);
}

} // namespace Rampart::Combat::Ragdoll
