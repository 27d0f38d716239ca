#pragma once
// `RagdollHandler`: the finer ragdoll, of named bones (`Bone`, `BonePhysics`): switches
// chosen bones physical and the rest kinematic, lets every bone fall while only chosen
// ones may turn, and shapes every bone from a `RagdollBodyParameters` asset by its type.
// The game's characters use `Ragdoll`; scenes may wire this one.
//
// Every operation walks the listed bones whose BonePhysics has a body; bones that are
// gone, that have no BonePhysics or whose BonePhysics has no body are skipped.

#include "combat/ragdoll/Bone.h"
#include "combat/ragdoll/BoneType.h"
#include "combat/ragdoll/RagdollBodyParameters.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <string>
#include <vector>

namespace Rampart::Combat::Ragdoll {

class BonePhysics;

class RagdollHandler : public Engine::Behaviour {
public:
    // Set in the editor. Nothing reads mainRigidbody; it names the figure's main body.
    Engine::Ref<Engine::Rigidbody> mainRigidbody;
    std::vector<Engine::Ref<Bone>> bones;
    std::shared_ptr<const RagdollBodyParameters> _parameters;

    // A bone of a type in `elements` becomes physical, every other one kinematic; their
    // constraints stay as they are.
    void ActivateAny(const std::vector<BoneType>& elements);
    // Every bone becomes physical; one of a type in `elements` gets its saved constraints
    // back, every other one keeps them with its turning frozen on all three axes.
    void ActivateAnyRotate(const std::vector<BoneType>& elements);
    // Every bone physical (or kinematic) with its saved constraints.
    void ActivateAll();
    void DeactivateAll();
    // Keeps the asset, then gives every bone the asset's first entry of its type (a bone
    // of a type the asset leaves out is not changed). A null asset is kept and changes
    // nothing.
    void SetParameters(std::shared_ptr<const RagdollBodyParameters> parameters);

    std::string TypeName() const override { return "RagdollHandler"; }

private:
    template <class Action>
    void ForEachBody(Action action);
};

} // namespace Rampart::Combat::Ragdoll
