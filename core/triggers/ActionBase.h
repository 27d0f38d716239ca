#pragma once
// Triggers and actions: behaviour assembled in scene and template builders from
// components. A trigger (`KineTrigger` and its kinds) notices something — its start,
// every frame, a key, a physical contact that passes its conditions — and fires the
// action in its `Action` field; an action (`ActionBase` and its kinds) either does one
// thing or wraps other actions. `TriggerBase<T>` / `DamageableTrigger` keep the objects
// of one component type that are inside a trigger volume.
//
// This folder owns those components and the physical conditions. It uses the engine's
// objects, physics, input, legacy animation, reactive timers, templates and log, the
// behaviour bases, the damageable objects of combat/damage and the sound facade.
// Main thread only.
//
// `ActionBase`: the base of every action. A wrapper's inner action may be missing or
// dead: firing it is then logged and skipped, so a wiring mistake never takes the
// frame down.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Core::Triggers {

class ActionBase : public Engine::Behaviour {
public:
    // The base only says that a subclass forgot to override it.
    virtual void Fire();

    std::string TypeName() const override { return "ActionBase"; }

protected:
    // Fires `inner` when it is alive; otherwise logs which `role` is missing and skips.
    void FireInner(const Engine::Ref<ActionBase>& inner, const char* role) const;
    // Logs that this action cannot do its work because `what` is missing.
    void LogSkipped(const char* what) const;
};

} // namespace Rampart::Core::Triggers
