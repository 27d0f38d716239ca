/*
 * Offers two ways to sell all modules through the shop, at once or after a rewarded advertisement.
 * Initialize must come first, since both paths return early without a shop. They share _chosen and
 * _adPending, which CanChoose reads, so starting one path shuts out the other.
 */
#include "ui/contextmenu/SellModulesPopup.h"

#include "app/ads/AdsManager.h"
#include "battle/constructor/IShopHandler.h"
#include "engine/log/Contract.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace Rampart::UI::ContextMenu {

using Corvane::Rampart::Core::Constructor::IShopHandler;

void SellModulesPopup::OnAwake() {
    // The listeners hold a reference instead of this, so a click that outlives the popup finds
    // null and does nothing.
    const Engine::Ref<SellModulesPopup> self(*this);
    if (Engine::Button* sell = _sellButton.Get()) {
        sell->OnClick.AddListener([self] {
            if (SellModulesPopup* popup = self.Get()) {
                popup->SellBlocks();
            }
        });
    }
    if (Engine::Button* ads = _sellAdsButton.Get()) {
        ads->OnClick.AddListener([self] {
            if (SellModulesPopup* popup = self.Get()) {
                popup->SellAllBlocksAds();
            }
        });
    }
}

void SellModulesPopup::Initialize(IShopHandler& shopHandler) {
    auto* shop = dynamic_cast<Engine::Component*>(&shopHandler);
    if (shop == nullptr) {
        Engine::ContractFailed(
            "SellModulesPopup: Initialize refused: the shop handler is the shop, a component");
        return;
    }
    _shopHandler = Engine::Ref<Engine::Component>(shop);
    // Both amounts are read once here; they do not follow later changes in the shop.
    if (Engine::Text* free = _freeSellIncomeField.Get()) {
        free->SetText(std::to_string(shopHandler.GetIncomeAmountForFreeSell()));
    }
    if (Engine::Text* ads = _adsSellIncomeField.Get()) {
        ads->SetText(std::to_string(shopHandler.GetIncomeAmountForAdsSell()));
    }
    App::Ads::AdsManager::RaiseAdOffer(App::Ads::AdRewardType::Reward_SellModules);
}

IShopHandler* SellModulesPopup::ShopHandler() const {
    return dynamic_cast<IShopHandler*>(_shopHandler.Get());
}

void SellModulesPopup::SetButtonsInteractable(bool interactable) {
    for (const Engine::Ref<Engine::Button>* button : {&_sellButton, &_sellAdsButton}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(interactable);
        }
    }
}

void SellModulesPopup::SellBlocks() {
    IShopHandler* shop = ShopHandler();
    if (!CanChoose() || shop == nullptr) {
        return;
    }
    // Set before the shop is called, so that a call back into this popup during the sale already
    // fails CanChoose.
    _chosen = true;
    SetButtonsInteractable(false);
    shop->SellAllTowerPartsFree();
    Close();
}

void SellModulesPopup::SellAllBlocksAds() {
    if (!CanChoose() || ShopHandler() == nullptr) {
        return;
    }
    // Set before ShowReward, because the callbacks act only while this flag is up, even if one
    // runs before that call returns.
    _adPending = true;
    SetButtonsInteractable(false);
    const Engine::Ref<SellModulesPopup> self(*this);
    // Shared by the cancelled and unavailable outcomes. Clearing the flag ends the request: a
    // success reported after it is ignored, and the player may choose again.
    const auto giveBack = [self] {
        SellModulesPopup* popup = self.Get();
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        popup->SetButtonsInteractable(true);
    };
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Reward_SellModules;
    request.OnSuccess = [self] {
        SellModulesPopup* popup = self.Get();
        // Closed meanwhile (the backdrop): the player left the offer.
        if (popup == nullptr || !popup->_adPending || popup->IsClosed()) {
            return;
        }
        // The popup moves from pending to chosen before the sale, so neither a repeated success
        // nor a late cancel has any effect. It closes even if the shop is gone.
        popup->_adPending = false;
        popup->_chosen = true;
        if (IShopHandler* shop = popup->ShopHandler()) {
            shop->SellAllTowerPartsAdsGranted();
        }
        popup->Close();
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

} // namespace Rampart::UI::ContextMenu
