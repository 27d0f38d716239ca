#include "combat/damage/DamageableLight.h"

#include "app/sound/SoundPlayer.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/TeamData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace Rampart::Combat::Damage {

void DamageableLight::Awake() {
    // Deliberately not the registry's Awake: see the header.
    std::vector<DamagablesEffect*> effects;
    GetSceneObject().GetComponents(effects);
    _damagablesEffects.clear();
    _damagablesEffects.reserve(effects.size());
    for (DamagablesEffect* effect : effects) {
        effect->SetDamageable(this);
        _damagablesEffects.emplace_back(effect);
    }
    AssignHP(_maxHp);
    _isAlive = true;
}

int DamageableLight::SubscribeTeamChanged(TeamChangedHandler handler) {
    return TeamChanged.Subscribe(std::move(handler));
}

void DamageableLight::UnsubscribeTeamChanged(int id) {
    TeamChanged.Unsubscribe(id);
}

const Damage::TeamData* DamageableLight::TeamData() const {
    return DamageUtils::GetTeamData(_team);
}

bool DamageableLight::TryDealDamage(int value, Damage::Team team, DamageParameters damageParameters) {
    if (team == _team) {
        return false;
    }
    const int amount = std::max(value, 0);
    ApplyDamageableEffects(amount, team, damageParameters);
    if (!_isImmortal) {
        DealDamage(amount);
    }
    return true;
}

void DamageableLight::SetTeam(Damage::Team value) {
    _team = value;
    TeamChanged.Raise(DamageUtils::GetTeamData(value));
}

void DamageableLight::AssignHP(int value) {
    if (value == _hp) {
        return;
    }
    const int limited = std::max(std::min(value, _maxHp), 0);
    if (limited < _hp) {
        const std::uint64_t version = _hpVersion;
        // Both ends lie in 0..INT_MAX, so the difference fits.
        TakeDamage.Raise(_hp - limited);
        if (_hpVersion != version) {
            // A handler set health itself (killed or refilled the object); storing the
            // value computed before would undo that and leave, say, a dead object with
            // health.
            return;
        }
    }
    _hp = limited;
    ++_hpVersion;
    OnHPChanged.Raise(limited);
}

void DamageableLight::SetMaxHp(int value) {
    const std::int64_t change = std::int64_t{value} - _maxHp;
    _maxHp = value;
    MaxHPChanged.Raise(static_cast<int>(std::clamp<std::int64_t>(change, INT_MIN, INT_MAX)));
}

Engine::Transform& DamageableLight::CenterBody() const {
    if (Engine::Transform* center = _centerBody.Get()) {
        return *center;
    }
    return GetTransform();
}

void DamageableLight::SetCenterBody(Engine::Transform* centerBody) {
    _centerBody = Engine::Ref<Engine::Transform>(centerBody);
}

bool DamageableLight::CanAttack(const Damage::TeamData* damageDealerTeam) const {
    if (damageDealerTeam == nullptr) {
        return false;
    }
    return _isAlive && _team != damageDealerTeam->Team && _team != Damage::Team::Neitral;
}

void DamageableLight::ApplyDamageableEffects(int value, Damage::Team team,
                                             DamageParameters damageParameters) {
    // Gathered once at creation; the list does not change while it is walked.
    for (const Engine::Ref<DamagablesEffect>& entry : _damagablesEffects) {
        if (DamagablesEffect* effect = entry.Get()) {
            effect->TakeDamage(value, team, damageParameters);
        }
    }
}

void DamageableLight::DealDamage(int value) {
    const int amount = std::max(value, 0);
    // In 64 bits; with health in 0..INT_MAX and amount in 0..INT_MAX the result fits an
    // int again. An object already at 0 asks for a negative value, which the setter
    // clamps and announces as OnHPChanged(0).
    const std::int64_t lowered = std::int64_t{_hp} - amount;
    AssignHP(static_cast<int>(lowered));
    if (_hp != 0 || !_isAlive) {
        return;
    }
    if (_team == Damage::Team::Enemy) {
        App::Sound::SoundPlayer::PlaySoundFx("EnemyDie");
    }
    // Cleared before the events, so a death handler that hits the object again finds
    // it dead and the death is not announced twice.
    _isAlive = false;
    OnDeath.Raise();
    OnDeathDamagable.Raise(*this);
}

void DamageableLight::ResetHP() {
    AssignHP(_maxHp);
    _isAlive = true;
}

void DamageableLight::SetHP(int value) {
    AssignHP(value);
    if (_hp == 0) {
        _isAlive = false;
    }
}

void DamageableLight::Kill() {
    DealDamage(_hp);
}

} // namespace Rampart::Combat::Damage
