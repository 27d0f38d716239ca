#pragma once
// Scene utilities of the battle: small components that scene objects and templates
// carry, each turning one engine moment (enabled, particles stopped) into a wired
// reaction or keeping one transform in step with another: `CollidersHolder`,
// `EnableEventInvoker`, `NullParentSetter`, `ParticleStopCallback`, `SyncWithCursor`,
// `SyncParts`, `SoundInvoker`, `BoxCastTest`, and `LazyProperty`/`LazyConfig`. The
// static helpers beside them are in battle/utils.
//
// This folder uses the engine's objects, physics, particles, input, chance and log, the
// configuration assets and the sound facade. Main thread only.
//
// `CollidersHolder`: the colliders of a tower block that must not touch anything until
// the block fights. The block's battle behaviour switches them off when it is made and
// on when its logic starts.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

namespace Corvane::Rampart::Misc {

class CollidersHolder : public Engine::Behaviour {
public:
    // Set in the editor (or by Setup).
    std::vector<Engine::Ref<Engine::Collider>> _colliders;

    // Preparation of a template: takes every collider of this object and its children,
    // inactive ones too (a collider left out would stay solid once its object is
    // switched on), makes each a trigger, and switches them all off.
    void Setup();
    // Colliders that are gone are passed over.
    void EnableAll();
    void DisableAll();

    std::string TypeName() const override { return "CollidersHolder"; }

private:
    void SetAllEnabled(bool enabled);
};

} // namespace Corvane::Rampart::Misc
