/*
 * Runs the defeat popup: it reveals the claim objects after a delay, hands the bundle to the
 * reward summary and restarts the level once the claimed money has arrived.
 */
#include "ui/results/RuntimeLosePopup.h"

#include "engine/log/Log.h"
#include "ui/results/RewardClaimSummary.h"

namespace Rampart::UI::Results {

void RuntimeLosePopup::Initialize(const CompositeCurrencyData& reward) {
    LosePopup::Initialize(reward);
    // Stops an earlier wait before its handle is overwritten.
    StopCoroutine(_showing);
    _showing = StartCoroutine(ShowObjectsAfter(_objectForShowing, _timeBeforeShowingClaimButton, DelayClock::Real));
    RewardClaimSummary* summary = _rewardClaimSummary.Get();
    if (summary == nullptr) {
        Engine::Log::Error("RuntimeLosePopup: its template has no reward summary; it restarts only by its exit wait");
        return;
    }
    // False because a defeat puts no loot boxes into the slots.
    summary->Init(reward, false);
    const Engine::Ref<RuntimeLosePopup> self(*this);
    _claimedListener = summary->RewardClaimed.AddListener([self] {
        if (RuntimeLosePopup* popup = self.Get()) {
            popup->RestartLevel();
        }
    });
}

void RuntimeLosePopup::OnDestroy() {
    // The summary may be gone before the popup, so it is resolved again here.
    if (RewardClaimSummary* summary = _rewardClaimSummary.Get()) {
        summary->RewardClaimed.RemoveListener(_claimedListener);
    }
}

} // namespace Rampart::UI::Results
