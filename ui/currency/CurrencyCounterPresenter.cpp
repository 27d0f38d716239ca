/*
 * Passes the current count to a counter view, directly at start and through UpdateValue when a
 * change is reported.
 */
#include "ui/currency/CurrencyCounterPresenter.h"

namespace Rampart::UI::Economic {

void CurrencyCounterPresenter::Start() {
    if (CounterViewBase* counter = _counter.Get()) {
        counter->UpdateValueInstantly(ShownCount());
    }
}

void CurrencyCounterPresenter::OnCurrencyCountChanged(int) {
    if (CounterViewBase* counter = _counter.Get()) {
        counter->UpdateValue(ShownCount());
    }
}

} // namespace Rampart::UI::Economic
