#pragma once
// `BuffView`: a buff crate falling in the fight. Shot down (its hittable dies), it
// tells its holder, shows its destroy effect where it was and goes; landed (its ground
// checker reports the ground), it stops and goes without a buff. Its fall is its
// movement component's.
//
// Lifetimes: the holder is followed by reference: a crate shot after its spawner is
// gone gives nothing. The subscriptions end with the crate.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>

namespace Engine {
class Component;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Combat::Movement {
class MovementBehaviourBase;
}
namespace Rampart::Combat::Props {
class GroundChecker;
}

namespace Rampart::Battle::Buffs {

class IBuffHolder;

class BuffView final : public Engine::Behaviour {
public:
    // Set in the template; the movement and the effect may be unset.
    Engine::Ref<Combat::Movement::MovementBehaviourBase> _movement;
    Engine::Ref<Combat::Damage::DamageableLight> _damageable;
    Engine::Ref<Combat::Props::GroundChecker> _groundChecker;
    Engine::Template _destroyEffect;

    // Keeps the holder (a component; another kind is a broken contract, refused) and
    // follows the hittable's death and the ground checker's landing.
    void Init(IBuffHolder& holder);

    void OnDestroy() override;

    std::string TypeName() const override { return "BuffView"; }

private:
    void OnShot();
    void OnLanded();
    void ReleaseSubscriptions();

    Engine::Ref<Engine::Component> _holder;
    Engine::Ref<Combat::Damage::DamageableLight> _followedDamageable;
    Engine::Ref<Combat::Props::GroundChecker> _followedGroundChecker;
    int _deathSubscription = 0;
    int _landedSubscription = 0;
    bool _done = false;
};

} // namespace Rampart::Battle::Buffs
