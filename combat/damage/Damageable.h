#pragma once
// `Damageable`: the older, fuller hittable, carried by the template game's player and by
// the enemies and targets of the older enemy and spell-weapon modules. Beyond what
// DamageableLight does it keeps a per-side registry of every enabled object with global
// creation, destruction and hit events, heals, raises editor-wired events, and counts
// the "Enemy Kills" statistic.
//
// Hits arrive through `DealDamage`: refused while immortal or from the object's own
// side (a Neitral attacker hits every side, its own included); otherwise the hit effects
// of the object run and health drops. An immortal object is refilled by any health
// change instead of losing health. Death is announced once per life: the death events
// run while `IsAlive` still reads true, a further hit from inside them announces
// nothing, and the object is not alive once they are over (unless a handler revived it
// with `ResetHP`).
//
// Events are raised synchronously inside the call that changes the state. The registry
// and the static events live for the run and are shared by every object; an object is
// listed from its enable step to its disable step. Main thread only.

#include "combat/damage/DamagablesEffect.h"
#include "combat/damage/IDamageParameter.h"
#include "combat/damage/Team.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::Combat::Damage {

class IVariableTracker;

class Damageable : public Engine::Behaviour {
public:
    template <class... Args>
    using Event = Core::Behaviours::Multicast<Damageable, Args...>;
    using List = std::vector<Engine::Ref<Damageable>>;

    static constexpr std::string_view EnemyKillsAnalyticsKey = "Enemy Kills";

    // Wired in the editor (scene and template builders).
    struct DamageableEvents {
        Engine::UiEvent<> OnDead;
        Engine::UiEvent<> OnTakeDamage;
        // Declared for the editor; no operation of the component raises it (Heal raises
        // the OnHeal event with the amount).
        Engine::UiEvent<> OnHeal;
    };
    DamageableEvents Events;

    // Shared by every object, each with the object as argument. OnCreate and
    // OnDestroyGlobal follow the enable and disable steps.
    static inline Event<Damageable&> OnCreate;
    static inline Event<Damageable&> OnDestroyGlobal;
    static inline Event<Damageable&> OnTakeDamageGlobal;

    // The new health, after every change that passed the setter's first test.
    Event<int> OnHPChange;
    // New maximum minus old.
    Event<int> MaxHPChanged;
    // The health lost, raised before it is stored: handlers still read the old HP.
    Event<int> TakeDamage;
    // The amount of an accepted heal, raised before health changes.
    Event<int> OnHeal;
    Event<> OnDeath;
    Event<Damageable&> OnDeathDamagable;

    // Gathers the hit effects of the object, fills health without events, marks the
    // object alive, then runs OnAwake.
    void Awake() override;
    // Joins the registry list of its side, raises OnCreate, binds "Enemy Kills".
    void OnEnable() override;
    // Leaves the registry, raises OnDestroyGlobal.
    void OnDisable() override;

    virtual int MAXHp() const { return _maxHp; }
    // Stores the maximum and raises MaxHPChanged; health is not touched.
    virtual void SetMAXHp(int value);
    virtual int HP() const { return _hp; }
    // The health setter (see the .cpp): clamps to 0..MAXHp, refills an immortal object,
    // raises TakeDamage, OnTakeDamageGlobal and the editor's OnTakeDamage on a drop, then
    // OnHPChange. Does nothing when value equals the current health. Does not touch the
    // alive flag.
    virtual void SetHP(int value);
    // Stored for others to read (the push a ragdoll takes on death).
    virtual Engine::Vector3 RagdollDir() const { return _ragdollDir; }
    virtual void SetRagdollDir(Engine::Vector3 value) { _ragdollDir = value; }
    virtual Damage::Team CurrentTeam() const { return _team; }
    // On a change of side, an enabled object moves to the registry list of the new side.
    virtual void SetCurrentTeam(Damage::Team value);
    virtual bool IsImmortal() const { return _isImmortal; }
    virtual void SetIsImmortal(bool value) { _isImmortal = value; }
    virtual bool IsAlive() const { return _isAlive; }

    // One hit of `value` (negative counts as 0) from `team`, with the hit's extra
    // records (valid for this call only).
    virtual void DealDamage(int value, Damage::Team team, DamageParameters damageParameters);
    // Only from the object's own side: raises OnHeal(value), then health + value through
    // the setter. A negative amount counts as 0.
    virtual void Heal(int value, Damage::Team team);
    // Alive, full health, stored without events.
    virtual void ResetHP();

    // Kills the object whatever its immortality, which is restored afterwards (also
    // when a handler throws).
    void ForceKill();
    // DealDamage(HP, Neitral) through the virtual operation; false while immortal.
    bool TryKill();
    void SetImmortal(bool value) { _isImmortal = value; }

    // The enabled objects that `team` fights: Player gets Enemy's, Enemy gets Player's,
    // Neitral gets Player's followed by Enemy's. A copy: dealing damage while walking it
    // may disable objects and so change the registry. A side with no objects gives an
    // empty list; any other value of `team` throws std::out_of_range naming "team".
    static List GetAllEnemysOfTeam(Damage::Team team);
    // A copy of the enabled objects of `team`; empty when it has none.
    static List GetAll(Damage::Team team);

    // The statistics that "Enemy Kills" is counted in; none: nothing is counted. Kept
    // for the run (until replaced).
    static void UseVariableTracker(std::shared_ptr<IVariableTracker> tracker);

    std::string TypeName() const override { return "Damageable"; }

protected:
    // Runs at the end of creation; empty here.
    virtual void OnAwake() {}

private:
    void Register();
    void Unregister();
    void AnnounceDeath();

    Damage::Team _team = Damage::Team::Player;
    bool _isImmortal = false;
    int _maxHp = 0;
    bool _isAlive = false;
    int _hp = 0;
    Engine::Vector3 _ragdollDir;
    std::vector<Engine::Ref<DamagablesEffect>> _damagablesEffects;
    // Set when this life's death is announced, cleared by ResetHP: a hit from inside the
    // death events, which still see the object alive, must not announce it again.
    bool _deathAnnounced = false;
    // Whether the object is in the registry list of _team (from enable to disable).
    bool _registered = false;
    // Moves on every stored health change, so the setter can tell that a handler changed
    // health under it.
    std::uint64_t _hpVersion = 0;
};

} // namespace Rampart::Combat::Damage
