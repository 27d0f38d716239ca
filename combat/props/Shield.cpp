/*
 * Joins a shield bubble to its block: Init passes in health, scale, layer and side, and later side
 * changes arrive through a subscription on the team holder. Awake separately listens for the
 * bubble's death, which hides the bubble's object. The remaining calls reach the hittable or the
 * collider only while that reference is alive. OnDestroy drops both subscriptions, because their
 * callbacks capture this object.
 */
#include "combat/props/Shield.h"

#include "combat/damage/DamageableLight.h"
#include "combat/damage/ITeamHolder.h"
#include "combat/damage/TeamData.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"

namespace Rampart::Combat::Props {

void Shield::Awake() {
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        return;
    }
    _deathSubscription = damageable->OnDeath.Subscribe([this] { OnBubbleDied(); });
    // OnDestroy must unsubscribe from this same hittable, and the public _damageable could point
    // at another one by then.
    _followedDamageable = _damageable;
}

void Shield::OnDestroy() {
    if (Damage::DamageableLight* damageable = _followedDamageable.Get()) {
        damageable->OnDeath.Unsubscribe(_deathSubscription);
    }
    // Null when Init never got as far as storing a holder, or when the holder's component is
    // already gone.
    if (Damage::ITeamHolder* holder = Holder()) {
        holder->UnsubscribeTeamChanged(_teamSubscription);
    }
    _followedDamageable.Reset();
    _teamHolder.Reset();
}

void Shield::Init(const Settings& settings, Damage::ITeamHolder& teamHolder) {
    if (_shieldInited) {
        return;
    }
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        Engine::ContractFailed(
            "'{0}': Shield::Init refused: the shield has no bubble hittable; set _damageable "
            "in its builder",
            Name());
        return;
    }
    // An interface reference cannot tell when its object is destroyed; the component behind it can
    // be held in a Ref.
    auto* holderComponent = dynamic_cast<Engine::Component*>(&teamHolder);
    if (!holderComponent) {
        Engine::ContractFailed("'{0}': Shield::Init refused: the team holder is not a component; give it the "
                               "block's component",
                               Name());
        return;
    }
    _teamHolder = Engine::Ref<Engine::Component>(holderComponent);
    _teamSubscription = teamHolder.SubscribeTeamChanged(
        [this](const Damage::TeamData* teamData) { OnTeamChanged(teamData); });
    damageable->SetMaxHp(settings.HP);
    damageable->ResetHP();
    // The subscription covers later changes; this call applies the side the holder has now.
    OnTeamChanged(teamHolder.TeamData());
    damageable->GetTransform().SetLocalScale({settings.Radius, settings.Radius, settings.Radius});
    // Set last, so a refused call leaves the flag false and a later Init can still succeed.
    _shieldInited = true;
}

void Shield::SetActive(bool value) {
    _isActive = value;
    if (Engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(value);
    }
}

void Shield::ResetHP() {
    if (Damage::DamageableLight* damageable = _damageable.Get()) {
        damageable->ResetHP();
    }
}

void Shield::SetImmortal(bool value) {
    if (Damage::DamageableLight* damageable = _damageable.Get()) {
        damageable->SetIsImmortal(value);
    }
}

void Shield::Kill() {
    if (Damage::DamageableLight* damageable = _damageable.Get()) {
        damageable->Kill();
    }
}

Damage::ITeamHolder* Shield::Holder() const {
    // A Ref whose component is gone gives null, and casting null yields null again.
    return dynamic_cast<Damage::ITeamHolder*>(_teamHolder.Get());
}

void Shield::OnTeamChanged(const Damage::TeamData* teamData) {
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        return;
    }
    if (!teamData) {
        Engine::Log::Warning(
            "'{0}': the damage configuration has no entry for the block's side; the shield keeps "
            "its layer and side",
            Name());
        return;
    }
    damageable->GetSceneObject().SetLayer(teamData->Layer);
    damageable->SetTeam(teamData->Team);
}

void Shield::OnBubbleDied() {
    if (Damage::DamageableLight* damageable = _damageable.Get()) {
        damageable->GetSceneObject().SetActive(false);
    }
}

} // namespace Rampart::Combat::Props
