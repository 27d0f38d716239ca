#pragma once
// `BonePhysics`: one bone of a `RagdollHandler`'s figure: which bone it is, and the body,
// joint and collider the handler switches and shapes. The body's movement constraints
// are saved once, so that the handler can freeze a bone's turning and later give the
// bone its own constraints back.

#include "combat/ragdoll/BoneType.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <string>

namespace Rampart::Combat::Ragdoll {

class RagdollHandler;
struct RagdollBoneParameters;

class BonePhysics : public Engine::Behaviour {
public:
    // Set in the editor; Setup fills in all but the type.
    Engine::Ref<RagdollHandler> mainHandler;
    BoneType ragdollType = BoneType::Pelvis;
    Engine::Ref<Engine::Rigidbody> attachedRigidbody;
    Engine::Ref<Engine::CharacterJoint> attachedJoint;
    Engine::Ref<Engine::Collider> _collider;
    // The body's own constraints. What the editor sets stands only until they are taken
    // from the body, on the bone's first frame.
    Engine::RigidbodyConstraints constraints = Engine::RigidbodyConstraints::None;

    // The editor's reset: the handler among its parents (or on its own object), the body,
    // joint and collider of its own object.
    void Setup();

    // The body's mass, drag, angular drag and gravity, the collider's surface and the
    // joint's limits from `parameters`; what the bone lacks is skipped, and a null entry
    // changes nothing. A surface path that names no registered physics material leaves
    // the collider's surface as it is (logged).
    void SetParameters(const RagdollBoneParameters* parameters);

    // `constraints`, taken from the body first if they have not been yet: when the handler
    // changes the body's constraints before the bone's first frame, that frame must not
    // save the handler's frozen turning as the bone's own.
    Engine::RigidbodyConstraints SavedConstraints();

    void Start() override;
    std::string TypeName() const override { return "BonePhysics"; }

private:
    void TakeConstraints();

    bool _constraintsTaken = false;
};

} // namespace Rampart::Combat::Ragdoll
