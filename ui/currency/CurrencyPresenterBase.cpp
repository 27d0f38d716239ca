/*
 * Ties a view to one currency for the life of its object. `Awake` subscribes to two events, the
 * currency's own count and the landing event shared by all currencies, and both lead to
 * `OnCurrencyCountChanged`. `OnDestroy` ends both, which matters because the handlers capture
 * `this`.
 */
#include "ui/currency/CurrencyPresenterBase.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "meta/currency/CurrencyInFlight.h"

namespace Rampart::UI::Economic {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyInFlight;

void CurrencyPresenterBase::Awake() {
    if (!ObservableCurrency) {
        Engine::ContractFailed("'{0}': a currency view without a currency shows nothing; set ObservableCurrency "
                               "before the object wakes",
                               GetSceneObject().Name());
        // `_observed` stays empty, so the later `Unsubscribe` has nothing to undo.
        return;
    }
    _observed = ObservableCurrency;
    _countChangedId = _observed->CountChanged.Subscribe([this](int different) { OnCurrencyCountChanged(different); });
    _landedId = CurrencyInFlight::Landed().Subscribe([this](const Currency* landed) {
        // The event reports landings of other currencies too. The count itself has not changed,
        // hence the 0.
        if (landed == _observed.get()) {
            OnCurrencyCountChanged(0);
        }
    });
}

void CurrencyPresenterBase::OnDestroy() {
    Unsubscribe();
}

void CurrencyPresenterBase::Unsubscribe() {
    if (_observed) {
        _observed->CountChanged.Unsubscribe(_countChangedId);
        CurrencyInFlight::Landed().Unsubscribe(_landedId);
        // Marks the subscriptions as ended, so a repeated call does nothing.
        _observed.reset();
    }
}

int CurrencyPresenterBase::ShownCount() const {
    return ObservableCurrency ? CurrencyInFlight::Shown(*ObservableCurrency) : 0;
}

} // namespace Rampart::UI::Economic
