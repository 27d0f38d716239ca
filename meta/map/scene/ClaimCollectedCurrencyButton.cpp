/*
 * Keeps the income panel current in two ways: the texts are rewritten when the manager raises its
 * collected or cap event, while the bar is read from the generator every frame. Awake wires the
 * tap, but the tap and the redraws do nothing until Init has supplied the manager. A claim goes to
 * the manager, and the texts change through its events.
 */
#include "meta/map/scene/ClaimCollectedCurrencyButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/CurrencyGenerator.h"
#include "meta/map/MapProgressionManager.h"
#include "meta/map/scene/CollectedCurrencyClaim.h"

namespace Corvane::Rampart::Core::ProgressionMap {

namespace {

void Show(const Engine::Ref<Engine::Text>& text, int amount) {
    if (Engine::Text* shown = text.Get()) {
        shown->SetText(std::to_string(amount));
    }
}

} // namespace

void ClaimCollectedCurrencyButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        // The listener holds a reference object rather than `this`, so a click that finds the
        // panel gone does nothing.
        const Engine::Ref<ClaimCollectedCurrencyButton> self(*this);
        button->OnClick.AddListener([self] {
            if (ClaimCollectedCurrencyButton* live = self.Get()) {
                live->OnClicked();
            }
        });
    }
}

void ClaimCollectedCurrencyButton::Init(CurrencyGenerator& generator, MapProgressionManager& manager) {
    // Must run before `_manager` is replaced: the stored ids belong to the old manager, and a
    // second Init would otherwise leave its handlers subscribed there.
    Unsubscribe();
    _currencyGenerator = Engine::Ref<CurrencyGenerator>(generator);
    _manager = Engine::Ref<MapProgressionManager>(manager);
    const Engine::Ref<ClaimCollectedCurrencyButton> self(*this);
    _collectedChanged = manager.CollectedCurrencyChanged.Subscribe([self] {
        if (ClaimCollectedCurrencyButton* live = self.Get()) {
            live->UpdateCollectedView();
        }
    });
    _maxChanged = manager.MaxCurrencyChanged.Subscribe([self] {
        if (ClaimCollectedCurrencyButton* live = self.Get()) {
            live->UpdateMaxView();
        }
    });
    // Draws the current values now, without waiting for the next change event; the caps come
    // first, then the amounts.
    UpdateMaxView();
    UpdateCollectedView();
}

void ClaimCollectedCurrencyButton::Update() {
    const CurrencyGenerator* generator = _currencyGenerator.Get();
    Engine::Image* progress = _generatingProgress.Get();
    if (generator != nullptr && progress != nullptr) {
        progress->SetFillAmount(generator->GeneratingProgress());
    }
}

void ClaimCollectedCurrencyButton::UpdateCollectedView() {
    if (const MapProgressionManager* manager = _manager.Get()) {
        Show(_collectedMoney, manager->GetCollectedAmount(CurrencyType::Money));
        Show(_collectedGems, manager->GetCollectedAmount(CurrencyType::Gems));
    }
}

void ClaimCollectedCurrencyButton::UpdateMaxView() {
    if (const MapProgressionManager* manager = _manager.Get()) {
        Show(_maxCollectedMoney, manager->GetMaxAmount(CurrencyType::Money));
        Show(_maxCollectedGems, manager->GetMaxAmount(CurrencyType::Gems));
    }
}

void ClaimCollectedCurrencyButton::UpdateView() {
    UpdateMaxView();
    UpdateCollectedView();
}

void ClaimCollectedCurrencyButton::OnClicked() {
    if (MapProgressionManager* manager = _manager.Get()) {
        // A multiplier of 1 pays the collected amount as it is; the two amount texts are also
        // where the flight starts.
        ClaimCollectedCurrency(*manager, 1, {_collectedMoney, _collectedGems});
    }
}

void ClaimCollectedCurrencyButton::Unsubscribe() {
    if (MapProgressionManager* manager = _manager.Get()) {
        manager->CollectedCurrencyChanged.Unsubscribe(_collectedChanged);
        manager->MaxCurrencyChanged.Unsubscribe(_maxChanged);
    }
    // Forgets the used ids, so a later call does not hand them to a manager again. On the first
    // Init `_manager` is still empty and only this reset happens.
    _collectedChanged = 0;
    _maxChanged = 0;
}

void ClaimCollectedCurrencyButton::OnDestroy() {
    Unsubscribe();
}

} // namespace Corvane::Rampart::Core::ProgressionMap
