#pragma once
// `DamageCollider`: a contact damager. While enabled, each object that enters its
// trigger or collides with it and carries a Damageable is dealt `_damageCount` as
// `_attachedTeam`, with a push of `_force` along the direction from the damager to that
// object (the zero vector when the two are closer than 1e-5).

#include "combat/damage/Team.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::Combat::Damage {

class DamageCollider : public Engine::Behaviour {
public:
    // Set in the editor.
    Damage::Team _attachedTeam = Damage::Team::Enemy;
    int _damageCount = 1;
    float _force = 1.0f;

    void OnEnable() override { _isEnable = true; }
    void OnDisable() override { _isEnable = false; }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    std::string TypeName() const override { return "DamageCollider"; }

private:
    void Hit(Engine::SceneObject& other);

    bool _isEnable = false;
};

} // namespace Rampart::Combat::Damage
