#include "ui/upgrades/UpgradePopup.h"

#include "app/ads/AdsManager.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "ui/upgrades/UpgradeButton.h"

#include <cmath>
#include <utility>

namespace Rampart::UI::Upgrades {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyGainParticleData;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

void UpgradePopup::OnAwake() {
    const Engine::Ref<UpgradePopup> self(*this);
    if (Engine::Button* claim = _claimButton.Get()) {
        claim->OnClick.AddListener([self] {
            if (UpgradePopup* popup = self.Get()) {
                popup->ClaimMoreGems();
            }
        });
    }
    if (Engine::Button* close = _closeButton.Get()) {
        close->OnClick.AddListener([self] {
            if (UpgradePopup* popup = self.Get()) {
                popup->Close();
            }
        });
    }
}

void UpgradePopup::OnStart() {
    App::Ads::AdsManager::RaiseAdOffer(App::Ads::AdRewardType::Rwd_Get2ndCurrency);
}

void UpgradePopup::Init(Battle::Upgrades::UpgradeManager& upgradeManager) {
    Unsubscribe();
    _upgradeManager = upgradeManager;
    upgradeManager.SubscribeOnCurrency();
    _dataSubscription = upgradeManager.UpgradeDataChenged.Subscribe([this] {
        ShowButtons();
        UpdateView();
    });
    upgradeManager.UpdateUpgrades();
}

void UpgradePopup::ShowButtons() {
    Battle::Upgrades::UpgradeManager* manager = _upgradeManager.Get();
    if (manager == nullptr) {
        return;
    }
    const auto& items = manager->Items();
    if (items.size() > _buttons.size() && !_missingButtonsReported) {
        _missingButtonsReported = true;
        Engine::Log::Warning(
            "UpgradePopup: {0} upgrade slots but {1} buttons; the slots beyond are not shown", items.size(),
            _buttons.size());
    }
    const Engine::Ref<Battle::Upgrades::UpgradeManager> managerRef(*manager);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        UpgradeButton* button = _buttons[i].Get();
        if (button == nullptr) {
            continue;
        }
        button->GetSceneObject().SetActive(i < items.size());
        if (i >= items.size()) {
            continue;
        }
        button->Init(items[i], manager->IsAvailable(items[i]), [managerRef, i] {
            if (Battle::Upgrades::UpgradeManager* owner = managerRef.Get()) {
                owner->BuyUpgrade(i);
            }
        });
    }
}

void UpgradePopup::UpdateView() {
    const Battle::Upgrades::UpgradeManager* manager = _upgradeManager.Get();
    const int prices = manager != nullptr ? manager->GetPriceForAllUpgrades() : 0;
    // The default rounding mode sends a half to the even neighbour.
    _gemsClaim = static_cast<int>(std::nearbyint(_gemsMultiplier * static_cast<float>(prices)));
    if (Engine::Text* amount = _gemsAmountField.Get()) {
        amount->SetText("+" + std::to_string(_gemsClaim));
    }
}

void UpgradePopup::ClaimMoreGems() {
    if (_adPending || IsClosed()) {
        return;
    }
    _adPending = true;
    const Engine::Ref<UpgradePopup> self(*this);
    const auto giveBack = [self] {
        if (UpgradePopup* popup = self.Get()) {
            popup->_adPending = false;
        }
    };
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Rwd_Get2ndCurrency;
    request.OnSuccess = [self] {
        UpgradePopup* popup = self.Get();
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        popup->OnClaimReward();
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void UpgradePopup::OnClaimReward() {
    CurrencyGainParticleData gain;
    gain.CurrencyType = CurrencyType::Gems;
    gain.Amount = _gemsClaim;
    if (Engine::Text* amount = _gemsAmountField.Get()) {
        gain.StartParticlePosition = amount->GetSceneObject().GetTransform().Position();
    }
    gain.IsWorldPosition = false;
    CurrenciesManager::AddCurrency(gain, &GetSceneObject());
}

void UpgradePopup::Unsubscribe() {
    if (Battle::Upgrades::UpgradeManager* manager = _upgradeManager.Get()) {
        manager->UnSubscribeOnCurrency();
        manager->UpgradeDataChenged.Unsubscribe(_dataSubscription);
    }
    _dataSubscription = 0;
    _upgradeManager = Engine::Ref<Battle::Upgrades::UpgradeManager>();
}

void UpgradePopup::OnDestroy() {
    Unsubscribe();
}

UpgradePopup::~UpgradePopup() {
    Unsubscribe();
}

} // namespace Rampart::UI::Upgrades
