#pragma once
// `SimpleReceivingMoneyEffect`: a money effect played once where it is asked to; it
// never plays twice.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Rampart::UI::Economic {

class SimpleReceivingMoneyEffect : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::ParticleSystem> _receiveMoneyEffect;

    // Moves to `from` and plays the effect, the first time only.
    void Play(Engine::Vector3 from);
    bool Played() const { return _inProgress; }

    std::string TypeName() const override { return "SimpleReceivingMoneyEffect"; }

private:
    bool _inProgress = false;
};

} // namespace Rampart::UI::Economic
