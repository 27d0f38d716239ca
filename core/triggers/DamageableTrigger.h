#pragma once
// `DamageableTrigger`: the trigger volume that keeps the damageable objects around its
// owner (the enemy detector, the raider). A collider counts through the body it belongs
// to: the `DamageableLight` on the rigid body's object.

#include "combat/damage/DamageableLight.h"
#include "core/triggers/TriggerBase.h"

namespace Rampart::Core::Triggers {

class DamageableTrigger : public TriggerBase<Combat::Damage::DamageableLight> {
public:
    // False for a collider without a rigid body, or whose body's object has no
    // DamageableLight.
    bool TryGetComponent(Engine::Collider& collider, Combat::Damage::DamageableLight*& damageable) override;

    std::string TypeName() const override { return "DamageableTrigger"; }
};

} // namespace Rampart::Core::Triggers
