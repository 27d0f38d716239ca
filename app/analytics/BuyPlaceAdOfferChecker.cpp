/*
 * Watches the unlock buttons and reports the offer when a refreshed button passes the test in
 * OnViewChanged. LookAgain puts the current buttons through that same test without waiting for a
 * refresh.
 */
#include "app/analytics/BuyPlaceAdOfferChecker.h"

#include "app/analytics/AnalyticsProvider.h"
#include "engine/objects/SceneObject.h"
#include "ui/constructor/UnlockTilesButton.h"

namespace Rampart::App::Analytics {

using UI::Constructor::UnlockTilesButton;

void BuyPlaceAdOfferChecker::Arm() {
    for (const Engine::Ref<UnlockTilesButton>& button : _unlockTilesButtons) {
        // Dead references are skipped; the subscription id is kept because unsubscribing needs it.
        if (UnlockTilesButton* live = button.Get()) {
            const int id =
                live->ViewChanged.Subscribe([this](UnlockTilesButton& changed) { OnViewChanged(changed); });
            _listened.push_back({button, id});
        }
    }
}

void BuyPlaceAdOfferChecker::OnViewChanged(const UnlockTilesButton& button) {
    // An affordable zone needs no advertisement, and a hidden one offers nothing.
    if (IsShowed() || AnalyticsProvider::LevelValue() <= 1 || !button.GetSceneObject().ActiveInHierarchy() ||
        button.IsActive()) {
        return;
    }
    Send();
}

void BuyPlaceAdOfferChecker::LookAgain() {
    for (const Engine::Ref<UnlockTilesButton>& button : _unlockTilesButtons) {
        if (const UnlockTilesButton* live = button.Get()) {
            OnViewChanged(*live);
        }
    }
}

// The callbacks capture this checker, so they must be gone before it is. Clearing the list makes a
// second call do nothing.
void BuyPlaceAdOfferChecker::StopListening() {
    for (const Listened& listened : _listened) {
        if (UnlockTilesButton* button = listened.Button.Get()) {
            button->ViewChanged.Unsubscribe(listened.Subscription);
        }
    }
    _listened.clear();
}

} // namespace Rampart::App::Analytics
