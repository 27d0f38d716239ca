#pragma once
// `CurrencyGainParticleData`: one flying gain as the shop, the fly bag, the popups and
// the hub describe it (the interface's `CurrencyGainParticle::Data`). It lives here, with
// the hub that takes it, so that code before the interface can ask for a gain.

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "meta/currency/CurrencyType.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

struct CurrencyGainParticleData {
    Currencies::CurrencyType CurrencyType = Currencies::CurrencyType::Money;
    // The amount; 0 or less means nothing flies.
    int Amount = 0;
    // A text that shows the part of the amount still to arrive; empty for none.
    Engine::Ref<Engine::Text> AmountFieldText;
    // Where the particles start.
    Engine::Vector3 StartParticlePosition;
    // True: a world position, turned into a screen position through the main camera;
    // false: a screen position already.
    bool IsWorldPosition = false;
    // Runs once when the whole amount has arrived, or at once when nothing flies.
    std::function<void()> EndCallback;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
