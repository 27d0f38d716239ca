#pragma once
// Currency views: the small views that show currency amounts. A presenter observes one
// currency and redraws when its count changes: the head-up display's counters
// (`CurrencyCounterPresenter`, which the currency hub finds among its children) and a
// progress variant (`CurrencyProgressPresenter`). A counter view turns a number into
// text: at once (`DirectCounterView`), a step per frame (`DigitalCounter`) or as a short
// falling text (`FallingCounter`). Price and reward views show what something costs or
// gives (`PricePresentor`, `RewardPresentor`). The reward effects beside them
// (`CurrencyGainParticle`, `StarsCollectingHandler`) fly earned currency into the
// counters.
//
// A presenter shows the count minus what is still flying to it (CurrencyInFlight.h):
// the hub credits a gain whole when it starts, and the counter catches up as it lands.
//
// This folder owns the currency views and the reward effects. It uses the currency hub
// and the currencies (meta/currency), the value views (core/views), the pools
// (core/pools), the sound and haptics facades and the engine's objects, UI toolkit,
// particles, cameras, curves and routines. Main thread only.
//
// `CurrencyPresenterBase`: bound to `ObservableCurrency` from its creation to its
// destruction; set the currency before the object wakes.

#include "engine/objects/Behaviour.h"
#include "meta/currency/Currency.h"

#include <memory>
#include <string>

namespace Rampart::UI::Economic {

class CurrencyPresenterBase : public Engine::Behaviour {
public:
    using Currency = Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;

    // Set in the editor (the builders take it from CurrencyRegistry).
    std::shared_ptr<Currency> ObservableCurrency;

    // After every change of the count (with new minus old), and with 0 when currency
    // flying to it has landed.
    virtual void OnCurrencyCountChanged(int different) = 0;

    void Awake() override;
    void OnDestroy() override;

protected:
    // The count minus what is still flying to the currency's counter; 0 without a
    // currency.
    int ShownCount() const;

private:
    void Unsubscribe();

    // The currency subscribed to, kept so that the subscription ends on it even when
    // ObservableCurrency is replaced meanwhile.
    std::shared_ptr<Currency> _observed;
    int _countChangedId = 0;
    int _landedId = 0;
};

} // namespace Rampart::UI::Economic
