#include "combat/damage/Damageable.h"

#include "app/sound/SoundPlayer.h"
#include "combat/damage/IVariableTracker.h"
#include "engine/objects/SceneObject.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>
#include <utility>

namespace Rampart::Combat::Damage {
namespace {

std::map<Damage::Team, Damageable::List>& Registry() {
    static std::map<Damage::Team, Damageable::List> registry;
    return registry;
}

std::shared_ptr<IVariableTracker>& Tracker() {
    static std::shared_ptr<IVariableTracker> tracker;
    return tracker;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

void AppendLive(const Damageable::List& from, Damageable::List& to) {
    for (const Engine::Ref<Damageable>& entry : from) {
        if (entry) {
            to.push_back(entry);
        }
    }
}

// Puts the flag back on the way out, also when a death handler throws: a console kill
// must not leave an immortal player mortal.
class ImmortalityRestore {
public:
    explicit ImmortalityRestore(Damageable& target) : _target(&target), _wasImmortal(target.IsImmortal()) {}
    ~ImmortalityRestore() {
        if (Damageable* target = _target.Get()) {
            target->SetImmortal(_wasImmortal);
        }
    }
    ImmortalityRestore(const ImmortalityRestore&) = delete;
    ImmortalityRestore& operator=(const ImmortalityRestore&) = delete;

private:
    Engine::Ref<Damageable> _target;
    bool _wasImmortal;
};

} // namespace

void Damageable::Awake() {
    std::vector<DamagablesEffect*> effects;
    GetSceneObject().GetComponents(effects);
    _damagablesEffects.assign(effects.begin(), effects.end());
    ResetHP();
    OnAwake();
}

void Damageable::OnEnable() {
    Register();
    OnCreate.Raise(*this);
    if (IVariableTracker* tracker = Tracker().get()) {
        tracker->BindKey(EnemyKillsAnalyticsKey);
    }
}

void Damageable::OnDisable() {
    Unregister();
    OnDestroyGlobal.Raise(*this);
}

void Damageable::SetMAXHp(int value) {
    const std::int64_t change = std::int64_t{value} - _maxHp;
    _maxHp = value;
    MaxHPChanged.Raise(ClampToInt(change));
}

void Damageable::SetHP(int value) {
    if (value == _hp) {
        return;
    }
    int limited = (value > _maxHp || _isImmortal) ? _maxHp : value;
    limited = std::max(limited, 0);
    if (limited < _hp) {
        const std::uint64_t version = _hpVersion;
        // Both ends lie in 0..INT_MAX, so the difference fits.
        TakeDamage.Raise(_hp - limited);
        OnTakeDamageGlobal.Raise(*this);
        Events.OnTakeDamage.Invoke();
        if (_hpVersion != version) {
            // A handler set health itself (healed, refilled or killed the object);
            // storing the value computed before would undo that.
            return;
        }
    }
    _hp = limited;
    ++_hpVersion;
    OnHPChange.Raise(limited);
}

void Damageable::SetCurrentTeam(Damage::Team value) {
    if (value == _team) {
        return;
    }
    // Only a listed object moves: a disabled one joins its new side when enabled, and
    // listing it now would leave a stale entry behind at its next disable.
    if (_registered) {
        Unregister();
        _team = value;
        Register();
        return;
    }
    _team = value;
}

void Damageable::DealDamage(int value, Damage::Team team, DamageParameters damageParameters) {
    if (_isImmortal || (team != Damage::Team::Neitral && team == _team)) {
        return;
    }
    const int amount = std::max(value, 0);
    if (_team == Damage::Team::Enemy) {
        App::Sound::SoundPlayer::PlaySoundFx("EnemyHit");
    }
    // Gathered once at creation; the list does not change while it is walked.
    for (const Engine::Ref<DamagablesEffect>& entry : _damagablesEffects) {
        if (DamagablesEffect* effect = entry.Get()) {
            effect->TakeDamage(amount, team, damageParameters);
        }
    }
    // In 64 bits: health and amount both lie in 0..INT_MAX, so the result fits an int.
    SetHP(ClampToInt(std::int64_t{_hp} - amount));
    if (_hp != 0 || !_isAlive || _deathAnnounced) {
        return;
    }
    AnnounceDeath();
}

void Damageable::AnnounceDeath() {
    _deathAnnounced = true;
    if (_team == Damage::Team::Enemy) {
        App::Sound::SoundPlayer::PlaySoundFx("EnemyDie");
        if (IVariableTracker* tracker = Tracker().get()) {
            tracker->AddValue(EnemyKillsAnalyticsKey, 1);
        }
    }
    // Handlers still read the object as alive; a ResetHP among them starts a new life,
    // which the flag below then keeps.
    OnDeath.Raise();
    Events.OnDead.Invoke();
    OnDeathDamagable.Raise(*this);
    if (_deathAnnounced) {
        _isAlive = false;
    }
}

void Damageable::Heal(int value, Damage::Team team) {
    if (team != _team) {
        return;
    }
    const int amount = std::max(value, 0);
    OnHeal.Raise(amount);
    SetHP(ClampToInt(std::int64_t{_hp} + amount));
}

void Damageable::ResetHP() {
    _isAlive = true;
    _deathAnnounced = false;
    _hp = _maxHp;
    ++_hpVersion;
}

void Damageable::ForceKill() {
    ImmortalityRestore restore(*this);
    _isImmortal = false;
    TryKill();
}

bool Damageable::TryKill() {
    DealDamage(HP(), Damage::Team::Neitral, {});
    return !IsImmortal();
}

Damageable::List Damageable::GetAllEnemysOfTeam(Damage::Team team) {
    List result;
    switch (team) {
    case Damage::Team::Player:
        return GetAll(Damage::Team::Enemy);
    case Damage::Team::Enemy:
        return GetAll(Damage::Team::Player);
    case Damage::Team::Neitral:
        AppendLive(GetAll(Damage::Team::Player), result);
        AppendLive(GetAll(Damage::Team::Enemy), result);
        return result;
    }
    throw std::out_of_range("team");
}

Damageable::List Damageable::GetAll(Damage::Team team) {
    List result;
    const auto& registry = Registry();
    if (auto found = registry.find(team); found != registry.end()) {
        AppendLive(found->second, result);
    }
    return result;
}

void Damageable::UseVariableTracker(std::shared_ptr<IVariableTracker> tracker) {
    Tracker() = std::move(tracker);
}

void Damageable::Register() {
    if (_registered) {
        return;
    }
    Registry()[_team].emplace_back(this);
    _registered = true;
}

void Damageable::Unregister() {
    if (!_registered) {
        return;
    }
    auto& registry = Registry();
    if (auto found = registry.find(_team); found != registry.end()) {
        // Entries of objects already gone are dropped on the way.
        std::erase_if(found->second,
                      [this](const Engine::Ref<Damageable>& entry) { return !entry || entry.Get() == this; });
    }
    _registered = false;
}

} // namespace Rampart::Combat::Damage
