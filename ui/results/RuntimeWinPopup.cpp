#include "ui/results/RuntimeWinPopup.h"

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "ui/results/RewardClaimSummary.h"

namespace Rampart::UI::Results {

bool RuntimeWinPopup::IsPastFirstLevels() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    Corvane::Rampart::Core::Levels::LevelsManager* levels =
        context != nullptr ? context->LevelsManager.Get() : nullptr;
    return levels == nullptr || levels->ActualLevel() >= LevelsBeforeCommonLayout;
}

void RuntimeWinPopup::Initialize(const CompositeCurrencyData& reward) {
    _reward = reward;
    WinPopup::Initialize();
    RewardClaimSummary* summary = _rewardClaimSummary.Get();
    const bool common = IsPastFirstLevels();
    if (Engine::SceneObject* layout = _commonLayout.Get()) {
        layout->SetActive(common);
    }
    if (Engine::SceneObject* layout = _moreMoneyLayout.Get()) {
        layout->SetActive(!common);
    }
    if (common) {
        ShowingObjectsWithDelayAsync();
    } else if (summary != nullptr) {
        summary->SetCustomRewardText(_moreRewardText);
    }
    if (summary == nullptr) {
        Engine::Log::Error("RuntimeWinPopup: its template has no reward summary; it moves on only by its exit wait");
        return;
    }
    summary->Init(reward, true);
    const Engine::Ref<RuntimeWinPopup> self(*this);
    _claimedListener = summary->RewardClaimed.AddListener([self] {
        if (RuntimeWinPopup* popup = self.Get()) {
            popup->ShowNextPopUp();
        }
    });
}

void RuntimeWinPopup::ShowingObjectsWithDelayAsync() {
    StopCoroutine(_showing);
    _showing = StartCoroutine(ShowObjectsAfter(_objectForShowing, _timeBeforeShowingClaimButton, DelayClock::Real));
}

void RuntimeWinPopup::ShowingObjects(bool state) {
    SetObjectsActive(_objectForShowing, state);
}

void RuntimeWinPopup::OnDestroy() {
    if (RewardClaimSummary* summary = _rewardClaimSummary.Get()) {
        summary->RewardClaimed.RemoveListener(_claimedListener);
    }
}

} // namespace Rampart::UI::Results
