#pragma once
// `ShootingPointFocus`: an aim point that locks onto what the player taps. A press of
// the pointer casts a ray from the main camera (up to 100 metres, against
// `_layerMask`); a hittable body met by it becomes the target (with several, the last
// one met), and the point follows it and shoots until the target dies or is gone. It is
// shown exactly while it holds a target.
//
// The ray goes through the shared query buffers, so a tap allocates nothing. Main
// thread only.

#include "battle/level/ShootingPointBase.h"
#include "engine/objects/Ref.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Engine {
class Camera;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class ShootingPointFocus final : public ShootingPointBase {
public:
    // Metres: how far a tap reaches.
    static constexpr float TapReach = 100.0f;

    // Set in the editor: what a tap can take.
    Engine::LayerMask _layerMask;

    // Only switches the point on.
    void Init() override { SetIsActive(true); }

    void Start() override;
    // While active: a press tries to take a target at the pointer; a held target is
    // followed.
    void Update() override;
    void OnDestroy() override { Drop(); }

    ::Rampart::Combat::Damage::DamageableLight* Target() const { return _target.Get(); }
    // Takes the hittable body under `screenPoint` (pixels), when the ray meets one.
    void TryTakeTarget(Engine::Vector3 screenPoint);

    std::string TypeName() const override { return "ShootingPointFocus"; }

private:
    void Take(::Rampart::Combat::Damage::DamageableLight& target);
    // Stops following the target's death and lets it go.
    void Drop();
    void OnTargetDied();
    void ApplyStateRule();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<::Rampart::Combat::Damage::DamageableLight> _target;
    int _deathSubscription = 0;
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
