#pragma once
// Ragdolls: a character's bones as loose physical bodies. `Ragdoll` switches every
// listed body between kinematic (the character's own animation or placement moves it)
// and physical, switches the listed colliders with them, and can put every transform
// under it back to the pose it had at creation. Death sequences switch it on, read the
// centre body's speed to see when the corpse rests, and switch it off.
// `RagdollHandler` (RagdollHandler.h) is a finer variant of named bones with per-bone
// parameters from an asset and partial activation, for scenes that wire it;
// RagdollVisuals.h holds editor data for two looks of a ragdoll.
//
// Uses the engine's physics (bodies, colliders, character joints, physics materials),
// resources and UI events for the editor-wired notifications; nothing of the game's.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Rampart::Combat::Ragdoll {

// One transform of the pose taken at creation, local to its parent.
struct BonesInfo {
    Engine::Ref<Engine::SceneObject> Bone;
    Engine::Vector3 StartLocalPosition;
    Engine::Quaternion StartLocalRotation;
};

class Ragdoll : public Engine::Behaviour {
public:
    // Set in the editor.
    bool _isOverrideMass = false;
    bool _enableOnAwake = false;
    // Kilograms shared equally by the listed bodies while _isOverrideMass.
    float _mass = 0.0f;
    std::vector<Engine::Ref<Engine::Rigidbody>> _rbs;
    // The body whose speed stands for the whole corpse.
    Engine::Ref<Engine::Rigidbody> _centerBody;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::UiEvent<> _onEnableRagdoll;
    Engine::UiEvent<> _onDisableRagdoll;

    // Null when none is set or it is gone.
    Engine::Rigidbody* CenterBody() const { return _centerBody.Get(); }
    // On: every listed body physical, every listed collider enabled; off: kinematic and
    // disabled. Raises _onEnableRagdoll or _onDisableRagdoll every time, also when the
    // ragdoll already was in that state. Bodies and colliders that are gone are skipped.
    void SetIsRagdollActive(bool value);
    void ActivateRagdoll() { SetIsRagdollActive(true); }
    void DisableRagdoll() { SetIsRagdollActive(false); }
    // Off, then back to the creation pose: for a character that is used again.
    void Reload();
    // Every recorded transform (the ragdoll's own first) back at its creation pose.
    void ResetBones();
    // _rbs and _colliders = every body and collider on this object and below, active
    // or not (the editor's set-up step).
    void Setup();

    const std::vector<BonesInfo>& Bones() const { return _bonesInfo; }

    // Records the pose, then switches to _enableOnAwake.
    void Awake() override;
    std::string TypeName() const override { return "Ragdoll"; }

private:
    void Record(Engine::SceneObject& object);

    std::vector<BonesInfo> _bonesInfo;
};

} // namespace Rampart::Combat::Ragdoll
