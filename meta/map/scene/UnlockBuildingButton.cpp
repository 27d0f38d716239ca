/*
 * Shows a building's price and runs the stored purchase callback on a click. SetCost supplies the
 * currency, price and callback, and subscribes to the currency's count, so each change leads back
 * to UpdateView; OnDestroy ends that subscription.
 */
#include "meta/map/scene/UnlockBuildingButton.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/Currency.h"
#include "meta/map/scene/CurrencyIcons.h"

#include <utility>

namespace Corvane::Rampart::Core::ProgressionMap {

void UnlockBuildingButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        // The listener holds a reference instead of `this` and looks it up on each click, so a
        // click does nothing once the reference yields null.
        const Engine::Ref<UnlockBuildingButton> self(*this);
        button->OnClick.AddListener([self] {
            if (UnlockBuildingButton* live = self.Get()) {
                live->OnClicked();
            }
        });
    }
}

void UnlockBuildingButton::SetCost(std::shared_ptr<Currency> currency, int cost,
                                   std::function<void()> onClicked) {
    // The same currency keeps its subscription. For a different one, the old must be unsubscribed
    // before `_currency` is overwritten below, and the new subscribed before `currency` is moved
    // from.
    if (currency != _currency) {
        if (_currency) {
            _currency->CountChanged.Unsubscribe(_countChanged);
        }
        _countChanged = 0;
        if (currency) {
            const Engine::Ref<UnlockBuildingButton> self(*this);
            _countChanged = currency->CountChanged.Subscribe([self](int) {
                if (UnlockBuildingButton* live = self.Get()) {
                    live->UpdateView();
                }
            });
        }
    }
    _currency = std::move(currency);
    _cost = cost;
    _onClicked = std::move(onClicked);
    UpdateView();
}

void UnlockBuildingButton::UpdateView() {
    if (Engine::Text* text = _costField.Get()) {
        text->SetText(std::to_string(_cost));
    }
    if (_currency) {
        CurrencyIcons{_moneyIcon, _gemsIcon, _starsIcon}.Show(_currency->Type);
    }
    if (Engine::Button* button = _button.Get()) {
        // A count equal to the cost is enough: 50 of 50 enables, 49 disables. Without a currency
        // the button stays disabled, even at cost 0.
        button->SetInteractable(_currency && _currency->Count() >= _cost);
    }
}

void UnlockBuildingButton::OnClicked() {
    if (_onClicked) {
        _onClicked();
    }
}

void UnlockBuildingButton::OnDestroy() {
    if (_currency) {
        _currency->CountChanged.Unsubscribe(_countChanged);
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
