#pragma once
// `ActorHolder`: the base component of every actor, on the root of its template. A
// spawner calls `Init` once right after making the object, with itself as the death
// handler, the actor's own configuration copy (which the holder keeps for the actor's
// life), the enemies' buff holder and the visual service; each actor kind calls the
// base `Init` first from its own. Kinds with health of their own (helicopters, raiders,
// skydivers) then call `SetupDamageable`.
//
// At its death an actor calls `ReportDeath`, which tells the handler once per `Init`:
// a kind that reaches its death by two paths (shot, and killed by its owner) still
// counts as one dead enemy, and the fight's count of the living stays right.

#include "combat/actors/ActorConfig.h"
#include "combat/damage/DamageableLight.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Rampart::Battle::Buffs {
class IBuffManager;
}

namespace Rampart::Core::Visuals {
class IVisualService;
struct VisualPreset;
} // namespace Rampart::Core::Visuals

namespace Rampart::Combat::Actors {

class IActorsHandler;

class ActorHolder : public Engine::Behaviour {
public:
    // Set in the editor: the actor's hittable body.
    Engine::Ref<Damage::DamageableLight> _damageable;

    // Stores the four and takes the enemies' look of the present progress as the
    // actor's look. The buff holder may be null (a fight without enemy buffs); it and
    // the visual service must outlive the actor. Calling it again (an actor used
    // again) replaces everything and allows one more death report.
    virtual void Init(IActorsHandler& handler, std::unique_ptr<ActorConfig> actorConfig,
                      Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService);

    // Maximum health = the configuration's HP value (raising MaxHPChanged), then full
    // health and alive. Refused (logged, nothing changes) before Init or without a
    // hittable.
    void SetupDamageable();

    // Tells the handler of the death: true when it was told now; false when this life
    // was already reported, before Init, or when the handler is gone (logged).
    bool ReportDeath();

    Damage::DamageableLight* Damageable() const { return _damageable.Get(); }
    // The copy given to Init; null before.
    ActorConfig* Config() const { return _config.get(); }
    IActorsHandler* Handler() const { return _handler; }
    Battle::Buffs::IBuffManager* BuffManager() const { return _buffManager; }
    Core::Visuals::IVisualService* VisualService() const { return _visualService; }
    // Null when the visual settings hold no enemy look. Valid while the service lives.
    const Core::Visuals::VisualPreset* VisualPreset() const { return _visualPreset; }
    void SetVisualPreset(const Core::Visuals::VisualPreset* value) { _visualPreset = value; }

    std::string TypeName() const override { return "ActorHolder"; }

private:
    std::unique_ptr<ActorConfig> _config;
    IActorsHandler* _handler = nullptr;
    // Set when the handler is itself an engine object (a spawner), so that a report
    // after its destruction is refused instead of calling into a dead object.
    Engine::Ref<Engine::Object> _handlerObject;
    bool _handlerIsObject = false;
    bool _deathReported = false;
    Battle::Buffs::IBuffManager* _buffManager = nullptr;
    Core::Visuals::IVisualService* _visualService = nullptr;
    const Core::Visuals::VisualPreset* _visualPreset = nullptr;
};

} // namespace Rampart::Combat::Actors
