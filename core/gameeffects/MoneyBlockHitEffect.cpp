/*
 * Turns each health loss into a burst from the particle system that fits the tower part's level at
 * that moment. Start subscribes to the damage event and remembers the object it subscribed to.
 * OnDestroy ends that subscription, because the callback captures `this` and must not outlive the
 * effect.
 */
#include "core/gameeffects/MoneyBlockHitEffect.h"

#include "battle/tower/TowerPart.h"
#include "combat/damage/DamageableLight.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"

#include <cstddef>

namespace Rampart::Core::GameEffects {

void MoneyBlockHitEffect::Start() {
    Combat::Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        Engine::Log::Warning("'{0}': MoneyBlockHitEffect has no damageable; it plays no effect", Name());
        return;
    }
    _subscription = damageable->TakeDamage.Subscribe([this](int) { OnTakeDamage(); });
    // Kept apart from the public `_damageable`, so OnDestroy unsubscribes from this same object
    // even if that field is reassigned later.
    _followed = _damageable;
}

void MoneyBlockHitEffect::OnDestroy() {
    if (Combat::Damage::DamageableLight* followed = _followed.Get()) {
        followed->TakeDamage.Unsubscribe(_subscription);
    }
}

void MoneyBlockHitEffect::OnTakeDamage() {
    Battle::Tower::TowerPart* towerPart = _towerPart.Get();
    const int level = towerPart ? towerPart->Level() : 0;
    Engine::ParticleSystem* system = nullptr;
    // Level 0, also used when there is no tower part, must fail here, since subtracting 1 from it
    // would wrap to a huge index. With three systems, level 3 takes index 2 and level 4 finds
    // none.
    if (level >= 1 && static_cast<std::size_t>(level) <= _systems.size()) {
        system = _systems[static_cast<std::size_t>(level) - 1].Get();
    }
    if (!system) {
        if (!_reportedMissingSystem) {
            _reportedMissingSystem = true;
            Engine::Log::Warning(
                "'{0}': MoneyBlockHitEffect has no particle system for module level {1} ({2} "
                "listed{3}); such hits play no effect",
                Name(), level, _systems.size(), towerPart ? "" : ", no tower part");
        }
        return;
    }
    system->Play();
}

} // namespace Rampart::Core::GameEffects
