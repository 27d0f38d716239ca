#pragma once
// `FallingDrop`: the base of the objects that fall in a fight until they are shot down
// or land (a buff crate, a loot box). It follows its hittable's death and its ground
// checker's landing from `FollowFall` on, and hands the first of the two to its kind
// (`OnShot` or `OnLanded`): a drop shot and landed in one frame is one or the other,
// never both. Its fall is its movement component's; `StopMovement` ends it. The
// subscriptions end with the drop, or at the next FollowFall.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Combat::Movement {
class MovementBehaviourBase;
}
namespace Rampart::Combat::Props {
class GroundChecker;
}

namespace Rampart::Battle::Drops {

class FallingDrop : public Engine::Behaviour {
public:
    // Set in the template; the movement may be unset (a drop that does not move).
    Engine::Ref<Combat::Movement::MovementBehaviourBase> _movement;
    Engine::Ref<Combat::Damage::DamageableLight> _damageable;
    Engine::Ref<Combat::Props::GroundChecker> _groundChecker;

    // Whether it has been shot down or has landed.
    bool IsDone() const { return _done; }

    void OnDestroy() override;

protected:
    FallingDrop() = default;

    // Follows the hittable's death and the ground checker's landing (either may be
    // unset), in place of what it followed before.
    void FollowFall();
    void StopMovement();

    virtual void OnShot() = 0;
    virtual void OnLanded() = 0;

private:
    void Decide(bool shot);
    void ReleaseSubscriptions();

    Engine::Ref<Combat::Damage::DamageableLight> _followedDamageable;
    Engine::Ref<Combat::Props::GroundChecker> _followedGroundChecker;
    int _deathSubscription = 0;
    int _landedSubscription = 0;
    bool _done = false;
};

} // namespace Rampart::Battle::Drops
