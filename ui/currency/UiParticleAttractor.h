#pragma once
// `UiParticleAttractor`: pulls the particles of a particle system to a point of the
// interface and reports each one that reaches it (`ParticleArrived`), which then dies.
// A particle flies on its own for `_delay` seconds of its life before the pull takes
// over, so that a burst spreads out first. The system must simulate in world space,
// where a screen-space canvas has one unit per screen pixel. Runs after the particles
// move (late update); allocates nothing once the system's storage is taken.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Particle.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Rampart::UI::Economic {

class UiParticleAttractor : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::ParticleSystem> _particles;
    // Units (pixels) per second once pulled.
    float _speed = 1800.0f;
    // Seconds of a particle's life before the pull takes over.
    float _delay = 0.2f;
    // A particle this close to the target has arrived, in units.
    float _arrivalRadius = 12.0f;

    // Once per particle that arrives.
    Engine::UiEvent<> ParticleArrived;

    // Where the particles go, in world units.
    void SetTarget(Engine::Vector3 target) { _target = target; }
    Engine::Vector3 Target() const { return _target; }

    void LateUpdate() override;

    std::string TypeName() const override { return "UiParticleAttractor"; }

private:
    Engine::Vector3 _target;
    std::vector<Engine::Particle> _buffer;
};

} // namespace Rampart::UI::Economic
