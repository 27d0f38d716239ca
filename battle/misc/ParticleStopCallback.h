#pragma once
// `ParticleStopCallback`: raises its wired event when the particle system on its object
// has stopped. The engine tells it only for a system whose stop action is `Callback`
// (engine/render/ParticleSystem.h); pooled effects go back to their pool from here.

#include "engine/objects/Behaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Corvane::Rampart::Misc {

class ParticleStopCallback : public Engine::Behaviour, public Engine::ParticleSystemStopListener {
public:
    // Wired in the editor.
    Engine::UiEvent<> _event;

    void OnParticleSystemStopped() override { _event.Invoke(); }

    std::string TypeName() const override { return "ParticleStopCallback"; }
};

} // namespace Corvane::Rampart::Misc
