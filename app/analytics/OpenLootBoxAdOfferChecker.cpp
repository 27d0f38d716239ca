#include "app/analytics/OpenLootBoxAdOfferChecker.h"

#include "battle/context/GameContext.h"
#include "engine/log/Contract.h"
#include "meta/lootbox/LootBoxManager.h"

namespace Rampart::App::Analytics {

using Ads::AdRewardType;
using Corvane::Rampart::Core::LootBox::LootBoxManager;

void OpenLootBoxAdOfferChecker::Init() {
    if (!IsActiveAndEnabled()) {
        Engine::ContractFailed(
            "OpenLootBoxAdOfferChecker: armed while disabled; arm it once its interface shows");
        return;
    }
    Disarm();
    _isShowed = false;
    _armed = true;
    _rewardShowed = Ads::AdsManager::AddRewardShowed([this](AdRewardType type) { OnRewardShowed(type); });
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    _lootBoxManager = context != nullptr ? context->LootBoxManager : Engine::Ref<LootBoxManager>();
    if (LootBoxManager* manager = _lootBoxManager.Get()) {
        _popupSubscription = manager->PopupOpened.Subscribe([this] { OnPopupOpened(); });
    }
    Check();
}

void OpenLootBoxAdOfferChecker::Check() {
    const LootBoxManager* manager = _lootBoxManager.Get();
    if (!_isShowed && manager != nullptr && manager->HasLootBoxForOpenNow()) {
        Send();
    }
}

void OpenLootBoxAdOfferChecker::OnPopupOpened() {
    if (!_isShowed) {
        Send();
    }
}

void OpenLootBoxAdOfferChecker::OnRewardShowed(AdRewardType type) {
    if (type != AdRewardType::Reward_OpenLootbox) {
        return;
    }
    _isShowed = false;
    Check();
}

void OpenLootBoxAdOfferChecker::Send() {
    Ads::AdsManager::RaiseAdOffer(AdRewardType::Reward_OpenLootbox);
    _isShowed = true;
}

void OpenLootBoxAdOfferChecker::Disarm() {
    _armed = false;
    _rewardShowed.Invoke();
    if (LootBoxManager* manager = _lootBoxManager.Get()) {
        manager->PopupOpened.Unsubscribe(_popupSubscription);
    }
    _popupSubscription = 0;
    _lootBoxManager = {};
}

} // namespace Rampart::App::Analytics
