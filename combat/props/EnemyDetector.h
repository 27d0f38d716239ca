#pragma once
// `EnemyDetector`: a trigger sphere around a skydiver that picks what it will shoot at:
// the first object in view, in the order they came in, that is alive and fights for
// another side than the detector's. While enabled each newcomer to the view makes it
// look again. A view with nothing to pick leaves the target it had: a target that has
// died stays until something else can be picked, and reads as empty once destroyed.

#include "combat/damage/Team.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SphereCollider;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Core::Triggers {
class DamageableTrigger;
}

namespace Rampart::Combat::Props {

class EnemyDetector : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::SphereCollider> _viewCollider;
    Engine::Ref<Core::Triggers::DamageableTrigger> _trigger;

    // The view's radius (world units, before scale) and the detector's own side.
    void Init(float radius, Damage::Team team);
    Damage::Team GetTeam() const { return _team; }

    // True when an object in view could be picked (it is Target now); false leaves
    // Target as it was.
    bool TryFindTarget();

    Damage::DamageableLight* Target() const { return _target.Get(); }

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "EnemyDetector"; }

private:
    Damage::Team _team = Damage::Team::Enemy;
    Engine::Ref<Damage::DamageableLight> _target;
    // The trigger the subscription was made on.
    Engine::Ref<Core::Triggers::DamageableTrigger> _followed;
    int _enteredSubscription = 0;
};

} // namespace Rampart::Combat::Props
