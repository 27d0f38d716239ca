/*
 * Ties an actor to whoever made it and passes its death back once. Init stores the handler,
 * configuration and look that SetupDamageable and ReportDeath later depend on.
 */
#include "combat/actors/ActorHolder.h"

#include "combat/actors/IActorsHandler.h"
#include "core/visuals/IVisualService.h"
#include "engine/log/Log.h"

namespace Rampart::Combat::Actors {

void ActorHolder::Init(IActorsHandler& handler, std::unique_ptr<ActorConfig> actorConfig,
                       Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService) {
    _handler = &handler;
    // The handler interface need not be an engine object; the cast finds out, and only then can
    // its destruction be noticed. Any other handler must outlive the actor.
    auto* handlerObject = dynamic_cast<Engine::Object*>(&handler);
    _handlerIsObject = handlerObject != nullptr;
    _handlerObject = Engine::Ref<Engine::Object>(handlerObject);
    _deathReported = false;
    _config = std::move(actorConfig);
    _buffManager = buffManager;
    _visualService = &visualService;
    _visualPreset = visualService.GetPreset(Damage::Team::Enemy, 1);
}

void ActorHolder::SetupDamageable() {
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!_config || !damageable) {
        Engine::Log::Error("'{0}': its health is not set up, it has {1}; call Init first and give it its "
                           "hittable",
                           Name(), !_config ? "no configuration" : "no hittable");
        return;
    }
    // The maximum goes first, because the reset fills health up to it.
    damageable->SetMaxHp(_config->HP.Value());
    damageable->ResetHP();
}

bool ActorHolder::ReportDeath() {
    if (!_handler || _deathReported) {
        return false;
    }
    // Set before Died runs, so a handler that kills the actor again from there gets false. It is
    // also used up when the handler is gone, so the warning comes once per Init.
    _deathReported = true;
    if (_handlerIsObject && !_handlerObject.IsAlive()) {
        Engine::Log::Warning("'{0}': the one who made it is gone; its death is reported to no one", Name());
        return false;
    }
    _handler->Died(*this);
    return true;
}

} // namespace Rampart::Combat::Actors
