#pragma once
// `CurrencyCounterPresenter`: a counter of the head-up display. It shows its currency's
// count through its counter view, and it is what the currency hub finds among its
// children (ICurrencyCounter): the object the hub shows and hides and the target that
// flying gains head for.

#include "engine/objects/Ref.h"
#include "meta/currency/ICurrencyCounter.h"
#include "ui/currency/CounterViewBase.h"
#include "ui/currency/CurrencyPresenterBase.h"

namespace Rampart::UI::Economic {

class CurrencyCounterPresenter : public CurrencyPresenterBase,
                                 public Corvane::Rampart::Core::Meta::Economic::Currencies::ICurrencyCounter {
public:
    // Set in the editor.
    Engine::Ref<CounterViewBase> _counter;

    // The count, set at once.
    void Start() override;
    // The count read again (the difference is not used), animated by the view.
    void OnCurrencyCountChanged(int different) override;

    Currency* CounterCurrency() const override { return ObservableCurrency.get(); }
    Engine::SceneObject& CounterObject() const override { return GetSceneObject(); }

    std::string TypeName() const override { return "CurrencyCounterPresenter"; }
};

} // namespace Rampart::UI::Economic
