/*
 * Turns a currency's shown count into a fraction for a view. Count changes and landings both end
 * in `Refresh`, which recomputes the value from scratch, so repeated calls do no harm.
 */
#include "ui/currency/CurrencyProgressPresenter.h"

#include "core/views/FloatView.h"

namespace Rampart::UI::Economic {

float CurrencyProgressPresenter::Progress(int count, int startCount) {
    if (startCount <= 0) {
        return count > 0 ? 1.0f : 0.0f;
    }
    // Dividing as integers would turn 50 of 200 into 0 instead of 0.25. A count above the start
    // gives more than 1.
    return static_cast<float>(count) / static_cast<float>(startCount);
}

void CurrencyProgressPresenter::Refresh() {
    Core::Views::FloatView* view = _progressVisualizer.Get();
    if (view == nullptr || !ObservableCurrency) {
        return;
    }
    // Currency still in flight is left out: a count of 150 with 50 flying, from a start of 200,
    // shows 0.5.
    view->SetValue(Progress(ShownCount(), ObservableCurrency->StartCount));
}

void CurrencyProgressPresenter::Show() {
    if (Core::Views::FloatView* view = _progressVisualizer.Get()) {
        view->Enable();
    }
}

void CurrencyProgressPresenter::Hide() {
    if (Core::Views::FloatView* view = _progressVisualizer.Get()) {
        view->Disable();
    }
}

void CurrencyProgressPresenter::OnGameStarted() {
    Show();
    Refresh();
}

} // namespace Rampart::UI::Economic
