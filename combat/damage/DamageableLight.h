#pragma once
// Damageable objects and teams: `DamageableLight`, the one hittable component of
// everything that can be shot in a fight (tower blocks, enemy actors, parachutes,
// shields, crates), the sides (`Team`, `TeamData`, `DamageSystemConfig`, `DamageUtils`)
// and the small types of the damage contract (`ITeamHolder`, `IDamageParameter`,
// `HitData`, the hit-effect base `DamagablesEffect`).
//
// Weapon damage reaches a DamageableLight only through `TryDealDamage`, which
// Core::Physics::PhysicsUtils calls for a hit collider; owners call `Kill`, `SetHP`,
// `ResetHP` and `SetMaxHp` directly. Events are raised synchronously inside the call
// that changes the state, so a handler that changes the same object runs before that
// call returns. Death is announced once per life: from the moment health reaches 0 the
// object is not alive, until `ResetHP`.
//
// This folder owns the hittable component and the side data. It uses the engine's
// objects, the behaviour registry, the configuration assets, the physics layer helpers
// and the sound facade. Main thread only.

#include "combat/damage/DamagablesEffect.h"
#include "combat/damage/IDamageParameter.h"
#include "combat/damage/ITeamHolder.h"
#include "combat/damage/Team.h"
#include "core/behaviours/ExtendedKineBehavior.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::Damage {

struct TeamData;

class DamageableLight : public Core::Behaviours::ExtendedKineBehavior<DamageableLight>, public ITeamHolder {
public:
    template <class... Args>
    using Event = Core::Behaviours::Multicast<DamageableLight, Args...>;

    // The new health, after every health change that was asked for (also when the
    // clamped value equals the old one).
    Event<int> OnHPChanged;
    // The health lost, raised before it is stored: handlers still read the old HP.
    Event<int> TakeDamage;
    Event<> OnDeath;
    Event<DamageableLight&> OnDeathDamagable;
    // New maximum minus old.
    Event<int> MaxHPChanged;
    // The new side's data (null when the configuration lacks the side).
    Event<const Damage::TeamData*> TeamChanged;

    // The component's own creation step: gathers the hit effects of its object, fills
    // health and marks itself alive. It does not run the registry's creation step, so a
    // DamageableLight never joins `All` and raises no `ObjectCreated`; the registry's
    // enable and disable steps run, so an enabled one is in `Active`.
    void Awake() override;

    // ITeamHolder
    int SubscribeTeamChanged(TeamChangedHandler handler) override;
    void UnsubscribeTeamChanged(int id) override;
    const Damage::TeamData* TeamData() const override;

    // The one entry point of weapon damage. False, with no effect run, when `team` is
    // the object's own side; otherwise every hit effect runs (also while immortal or
    // dead), health drops unless immortal, and the answer is true. Negative damage
    // counts as 0.
    virtual bool TryDealDamage(int value, Damage::Team team, DamageParameters damageParameters);

    Damage::Team Team() const { return _team; }
    // Stores the side and raises TeamChanged, also when the side does not change.
    void SetTeam(Damage::Team value);

    int HP() const { return _hp; }
    // The health setter: clamps to 0..MaxHp and raises TakeDamage (on a drop) and
    // OnHPChanged; does nothing when value equals the current health. Does not touch the
    // alive flag. When a TakeDamage handler changes health itself, its change stands and
    // this request ends there.
    void AssignHP(int value);
    int MaxHp() const { return _maxHp; }
    // Raises MaxHPChanged; health is not clamped until its next change.
    void SetMaxHp(int value);
    bool IsImmortal() const { return _isImmortal; }
    void SetIsImmortal(bool value) { _isImmortal = value; }
    bool IsAlive() const { return _isAlive; }
    // What attackers aim at: the centre body when one is set and alive, else this
    // object's transform.
    Engine::Transform& CenterBody() const;
    void SetCenterBody(Engine::Transform* centerBody);

    bool CanDealDamage(Damage::Team team) const { return team != _team; }
    // Alive, of another side than the dealer's, and not Neitral. False for a null
    // dealer side.
    bool CanAttack(const Damage::TeamData* damageDealerTeam) const;

    void ApplyDamageableEffects(int value, Damage::Team team, DamageParameters damageParameters);
    // Lowers health by value (negative counts as 0) and announces the death when health
    // reaches 0 on a living object.
    void DealDamage(int value);
    // Full health, alive again.
    void ResetHP();
    // The health setter; at 0 the object is marked not alive without any death event.
    void SetHP(int value);
    // DealDamage(HP), with no side or immortality test.
    void Kill();

private:
    Damage::Team _team = Damage::Team::Player;
    bool _isImmortal = false;
    int _maxHp = 0;
    Engine::Ref<Engine::Transform> _centerBody;
    bool _isAlive = false;
    int _hp = 0;
    std::vector<Engine::Ref<DamagablesEffect>> _damagablesEffects;
    // Moves on every stored health change, so the setter can tell that a handler
    // changed health under it.
    std::uint64_t _hpVersion = 0;
};

} // namespace Rampart::Combat::Damage
