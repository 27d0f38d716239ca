#pragma once
// `ICurrencyCounter`: what the currency hub needs of a counter of the interface (the
// head-up display's `CurrencyCounterPresenter`): the currency it shows, and the object
// that the hub switches on and off and that flying currency heads for. The interface
// implements it, so the hub before it needs no interface type.

#include "meta/currency/Currency.h"

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class ICurrencyCounter {
public:
    virtual ~ICurrencyCounter() = default;

    // The currency it shows; null while none is set.
    virtual Currency* CounterCurrency() const = 0;
    // The counter's object: shown and hidden by the hub, the target of flying gains.
    virtual Engine::SceneObject& CounterObject() const = 0;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
