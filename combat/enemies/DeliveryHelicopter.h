#pragma once
// `DeliveryHelicopter`: the transport helicopter that the actor deliverer drives. It
// carries one unit group of a wave, flies to a drop point, unloads the group there
// through a spawner (each unit made lowers LeftUnits), and is sent back by the
// deliverer. It has no gun and pays no reward.
//
// Once dead it does nothing more: no arrival runs its action, no unloading starts, and
// an unloading under way stops, so a transport shot down before its drop unloads no
// one and LeftUnits never goes below 0. Each move keeps one arrival action, replaced
// by the next move and dropped once run, so handlers of earlier deliveries never run
// again.
//
// `Died` is raised once: when it is shot down, or when it is destroyed alive (its scene
// unloaded), so that the deliverer always learns that the units aboard never land.

#include "battle/data/WaveConfig.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}
namespace Corvane::Rampart::Core::Fighting {
class Spawner;
}
namespace Rampart::Combat::Actors {
class DeliverHelicopterConfig;
class HelicopterDeathAnimation;
} // namespace Rampart::Combat::Actors
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Combat::Movement {
class MovementToTarget;
}

namespace Rampart::Combat::Enemies {

class DeliveryHelicopter : public Engine::Behaviour {
public:
    using ActorGroup = Corvane::Rampart::Core::Data::WaveConfig::ActorGroup;
    using Spawner = Corvane::Rampart::Core::Fighting::Spawner;

    // Set in the editor.
    Engine::Ref<Damage::DamageableLight> _damageable;
    Engine::Ref<Movement::MovementToTarget> _movement;
    Engine::Ref<Actors::HelicopterDeathAnimation> _deathAnimation;

    Core::Behaviours::Multicast<DeliveryHelicopter, DeliveryHelicopter&> Died;

    // Keeps the configuration (which must outlive the helicopter), the spawner and a
    // copy of the group; LeftUnits = the group's Count; full health of the
    // configuration's HP; speed and turn from the configuration. Without a hittable or a
    // movement, a broken contract: refused.
    void Init(const Actors::DeliverHelicopterConfig& config, Spawner& spawner, const ActorGroup& group);

    // Flies toward `endPoint`; the routine ends on arrival, at the helicopter's death or
    // when it is destroyed. Dead, it ends at once without moving.
    Engine::Routine MovingToTarget(Engine::Transform& endPoint);
    // Unless dead: flies toward the point and calls `action` with the helicopter once it
    // arrives, unless it died on the way.
    void MoveToTarget(Engine::Transform& presetTargetPoint, std::function<void(DeliveryHelicopter&)> action);
    // Unless dead (or already unloading): starts unloading the group through the spawner.
    void SpawnGroup();

    bool IsDead() const { return _isDead; }
    bool IsUnloading() const { return _isUnloading; }
    // Units aboard, not yet unloaded; never below 0.
    int LeftUnits() const { return _leftUnits; }
    // The deliverer clears it once it has counted the units aboard as dead.
    void SetLeftUnits(int value) { _leftUnits = value < 0 ? 0 : value; }

    void OnDestroy() override;

    std::string TypeName() const override { return "DeliveryHelicopter"; }

private:
    static Engine::Routine MovingSteps(Engine::Ref<DeliveryHelicopter> self);
    Engine::Routine Unloading();
    void BeginMove(Engine::Transform& target, std::function<void(DeliveryHelicopter&)> action);
    void OnArrived();
    void Die();

    const Actors::DeliverHelicopterConfig* _config = nullptr;
    Engine::Ref<Spawner> _spawner;
    ActorGroup _actorGroup;
    int _leftUnits = 0;
    bool _isDead = false;
    bool _isUnloading = false;
    bool _hasArrived = false;
    // The action of the move under way; empty once run or replaced.
    std::function<void(DeliveryHelicopter&)> _arrivalAction;
    // The components the subscriptions were made on.
    Engine::Ref<Damage::DamageableLight> _followedDamageable;
    Engine::Ref<Movement::MovementToTarget> _followedMovement;
    int _deathSubscription = 0;
    int _arrivalSubscription = 0;
};

} // namespace Rampart::Combat::Enemies
