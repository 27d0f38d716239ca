/*
 * Turns a module's losses of health into effects. Start subscribes to the hittable's loss event; a
 * loss then becomes the health left, which the battle-field configuration maps to an effect name.
 * A name equal to the remembered one changes nothing, while a new one is remembered and played if
 * it is a registered template.
 */
#include "battle/tower/TowerHitEffect.h"

#include "battle/tower/BattleFieldConfig.h"
#include "combat/damage/DamageableLight.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/effects/EffectPlayer.h"

namespace Rampart::Battle::Tower {

void TowerHitEffect::Start() {
    _battleFieldConfig = &BattleFieldConfig::Instance();
    if (Combat::Damage::DamageableLight* damageable = _damageable.Get()) {
        // Kept apart from the editor's field, so OnDestroy unsubscribes from the very object
        // subscribed to here.
        _followed = _damageable;
        _damageSubscription = damageable->TakeDamage.Subscribe([this](int lost) { OnTakeDamage(lost); });
    }
}

void TowerHitEffect::OnDestroy() {
    if (Combat::Damage::DamageableLight* damageable = _followed.Get()) {
        damageable->TakeDamage.Unsubscribe(_damageSubscription);
    }
    _followed.Reset();
    _damageSubscription = 0;
}

void TowerHitEffect::OnTakeDamage(int lost) {
    const Combat::Damage::DamageableLight* damageable = _followed.Get();
    if (damageable == nullptr || _battleFieldConfig == nullptr) {
        return;
    }
    // HP() still holds the health before the hit: at 100 with a loss of 30, the effect asked for
    // is that of 70.
    const std::string_view effect =
        _battleFieldConfig->GetDamageEffect(damageable->HP() - lost, damageable->MaxHp(), _isCore);
    if (effect == _lastEffect) {
        return;
    }
    // Remembered before the checks below, so a missing template is logged once per band entered,
    // not at every hit.
    _lastEffect = effect;
    if (effect.empty()) {
        return;
    }
    // Thrown from here, a missing template would cut the hit short before its health
    // is stored.
    if (!Engine::TemplateRegistry::Get().Has(effect)) {
        Engine::Log::Error("'{0}': the damage effect '{1}' is no registered template; BattleFieldConfig "
                           "names the effects' templates",
                           Name(), effect);
        return;
    }
    Meta::Effects::PlayEffect(effect, GetTransform().Position(), Engine::Quaternion::Identity());
}

} // namespace Rampart::Battle::Tower
