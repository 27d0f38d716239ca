/*
 * Watches the loot-box manager for a moment when the offer applies and passes it to the base
 * class's `Send`. Arming takes the manager, subscribes to its popup and checks at once, and
 * `IsShowed` holds back repeats.
 */
#include "app/analytics/OpenLootBoxAdOfferChecker.h"

#include "battle/context/GameContext.h"
#include "meta/lootbox/LootBoxManager.h"

namespace Rampart::App::Analytics {

using Corvane::Rampart::Core::LootBox::LootBoxManager;

void OpenLootBoxAdOfferChecker::Arm() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    _lootBoxManager = context != nullptr ? context->LootBoxManager : Engine::Ref<LootBoxManager>();
    if (LootBoxManager* manager = _lootBoxManager.Get()) {
        _popupSubscription = manager->PopupOpened.Subscribe([this] { OnPopupOpened(); });
    }
    Check();
}

void OpenLootBoxAdOfferChecker::Check() {
    const LootBoxManager* manager = _lootBoxManager.Get();
    if (!IsShowed() && manager != nullptr && manager->HasLootBoxForOpenNow()) {
        Send();
    }
}

void OpenLootBoxAdOfferChecker::OnPopupOpened() {
    // The popup counts by itself: no waiting box is looked for here, unlike in `Check`.
    if (!IsShowed()) {
        Send();
    }
}

void OpenLootBoxAdOfferChecker::StopListening() {
    if (LootBoxManager* manager = _lootBoxManager.Get()) {
        manager->PopupOpened.Unsubscribe(_popupSubscription);
    }
    // With the id and reference cleared, a second call unsubscribes nothing.
    _popupSubscription = 0;
    _lootBoxManager = {};
}

} // namespace Rampart::App::Analytics
