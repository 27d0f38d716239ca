#pragma once
// `AmmoHandler`: one fired projectile. `Fire` sends it straight along a direction with
// its configuration's numbers and a side; it hits on its first accepted contact with
// something of the enemy layers (single damage, or once per body in its area), and it
// ends by that hit or after BattleFieldConfig::DestroyTime seconds of flight. Then it
// goes back to the pool it came from, or its object is destroyed.
//
// A player projectile that touches the "Floor" layer explodes there without damage;
// the other sides' projectiles pass the floor. A hit refused by the body struck (a
// deflector answers false) lets it fly on, turned and taken over by the deflector's
// hit effect through IDamageDealer.
//
// The numbers it needs are copied at Fire, so the configuration (often a shooter's
// private copy) may change or die while the projectile flies. Nothing here allocates
// once its pools are warm.

#include "combat/damage/ITeamHolder.h"
#include "combat/weapons/IDamageDealer.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
struct Collision;
} // namespace Engine

namespace Rampart::Combat::Movement {
class DirectMovementBehaviour;
}
namespace Rampart::Core::Visuals {
class TeamVisualSwitcher;
}

namespace Rampart::Combat::Ammo {

struct AmmoConfig;

class AmmoHandler : public Engine::Behaviour, public Damage::ITeamHolder, public Weapons::IDamageDealer {
public:
    // Set in the editor; the switcher is optional.
    Engine::Ref<Movement::DirectMovementBehaviour> _movement;
    Engine::Ref<Core::Visuals::TeamVisualSwitcher> _teamVisualSwitcher;

    // Launches the projectile along `dir` (unit length, or zero to stand still) for
    // `teamData`'s side, looking as visual `level`.
    void Fire(Engine::Vector3 dir, const AmmoConfig& config, const Damage::TeamData* teamData, int level);

    // Re-skins the projectile for its side at `level`, when it has a switcher.
    void SetVisualLevel(int level);
    // Set by whoever took it out of a keyed pool, so that it goes back there.
    void SetFromPool(bool fromPool) { _fromPool = fromPool; }
    bool FromPool() const { return _fromPool; }
    // Fired, and neither hit nor expired yet.
    bool IsFlying() const { return _isFlying; }

    // ITeamHolder and IDamageDealer.
    int SubscribeTeamChanged(TeamChangedHandler handler) override;
    void UnsubscribeTeamChanged(int id) override;
    const Damage::TeamData* TeamData() const override { return _teamData; }
    // Stores the side and always raises TeamChanged.
    void SetTeamData(const Damage::TeamData* teamData) override;
    // The projectile's forward vector.
    Engine::Vector3 Direction() const override;
    void SetDirection(Engine::Vector3 direction) override;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    std::string TypeName() const override { return "AmmoHandler"; }

private:
    struct Subscriber {
        int Id;
        TeamChangedHandler Handler;
    };

    void OnContact(Engine::Collider& other);
    bool TryDealDamage(Engine::Collider& other);
    void HitTarget();
    void PlayHitEffect();
    void Remove();

    float _destroyTime = 3.0f;
    const Damage::TeamData* _teamData = nullptr;
    bool _hasConfig = false;
    bool _damageDealed = false;
    bool _isFlying = false;
    bool _fromPool = false;
    float _lifeLeft = 0.0f;
    // Copied from the configuration at Fire; the strings keep their buffers between
    // flights, so a warm projectile copies without allocating.
    float _damage = 0.0f;
    float _aoeRadius = 0.0f;
    bool _hasHitEffect = false;
    bool _effectFromPool = false;
    std::string _hitEffect;
    std::string _effectPoolName;

    std::vector<Subscriber> _teamChanged;
    int _lastSubscriberId = 0;
};

} // namespace Rampart::Combat::Ammo
