#pragma once
// `Bone`: marks a transform of a `RagdollHandler`'s figure as a bone and points at its
// `BonePhysics`, which may sit on the same object or below it.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Ragdoll {

class BonePhysics;

class Bone : public Engine::Behaviour {
public:
    // Set in the editor, or by Setup.
    Engine::Ref<BonePhysics> Physics;

    // The editor's reset: the BonePhysics on this object or below it, active or not.
    void Setup();

    std::string TypeName() const override { return "Bone"; }
};

} // namespace Rampart::Combat::Ragdoll
