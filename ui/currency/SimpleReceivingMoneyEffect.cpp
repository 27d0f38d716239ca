/*
 * Places the object and starts its particles on the first call; the flag is set even without an
 * effect, so later calls do nothing.
 */
#include "ui/currency/SimpleReceivingMoneyEffect.h"

#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Rampart::UI::Economic {

void SimpleReceivingMoneyEffect::Play(Engine::Vector3 from) {
    if (_inProgress) {
        return;
    }
    GetTransform().SetPosition(from);
    if (Engine::ParticleSystem* effect = _receiveMoneyEffect.Get()) {
        effect->Play();
    }
    _inProgress = true;
}

} // namespace Rampart::UI::Economic
