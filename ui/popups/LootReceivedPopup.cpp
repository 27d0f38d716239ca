/*
 * Lets the player decide what happens to a loot box that has just been won. Init keeps the manager
 * and slot and picks the layout; until then Slot() is null and the choices do nothing. Each choice
 * passes CanChoose, then closes the popup before it acts on the slot, except that opening now
 * first waits for the advertisement's answer.
 */
#include "ui/popups/LootReceivedPopup.h"

#include "app/ads/AdsManager.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/lootbox/LootBoxSlot.h"
#include "ui/widgets/ButtonsBlocker.h"
#include "ui/widgets/TimerView.h"

namespace Rampart::UI::Popups {

void LootReceivedPopup::Init(LootBoxManager& handler, LootBoxSlot& slot) {
    _lootBoxManager = Engine::Ref<LootBoxManager>(handler);
    _slot = &slot;
    // The timer is switched separately because it sits on the panel, outside the common layout.
    const bool firstBox = !handler.BoxAlreadyOpened();
    if (Engine::SceneObject* layout = _firstOpenLayout.Get()) {
        layout->SetActive(firstBox);
    }
    if (Engine::SceneObject* layout = _commonLayout.Get()) {
        layout->SetActive(!firstBox);
    }
    if (Widgets::TimerView* timer = _timerView.Get()) {
        timer->GetSceneObject().SetActive(!firstBox);
    }
}

void LootReceivedPopup::Initialize(LootBoxManager* const& handler, LootBoxSlot* const& slot) {
    if (handler == nullptr || slot == nullptr) {
        Engine::ContractFailed(
            "'{0}': LootReceivedPopup::Initialize refused: no {1}; open it through the loot-box "
            "manager",
            Name(), handler == nullptr ? "manager" : "slot");
        return;
    }
    Init(*handler, *slot);
}

LootReceivedPopup::LootBoxSlot* LootReceivedPopup::Slot() const {
    // The slots live with their manager.
    return _lootBoxManager.IsAlive() ? _slot : nullptr;
}

void LootReceivedPopup::Update() {
    LootBoxSlot* slot = Slot();
    Widgets::TimerView* timer = _timerView.Get();
    if (slot != nullptr && timer != nullptr) {
        timer->UpdateTime(slot->TimeLeftInSeconds());
    }
}

bool LootReceivedPopup::CanChoose() const {
    return Slot() != nullptr && !IsClosed() && !_advertisementPending;
}

void LootReceivedPopup::WaitForOpenLootBox() {
    if (!CanChoose()) {
        return;
    }
    // The slot is fetched before Close, which may finish the popup within the call when its root
    // is already hidden; nothing after it reads the popup's fields.
    LootBoxSlot* slot = Slot();
    Close();
    slot->SetState(LootBoxSlot::State::Unlocking);
}

void LootReceivedPopup::OpenLootBoxNow() {
    if (!CanChoose()) {
        return;
    }
    // Set before the request, so that an answer given during ShowReward itself clears the flag
    // rather than being overwritten by it.
    SetAdvertisementPending(true);
    Engine::Ref<LootReceivedPopup> self(*this);
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Reward_OpenLootbox;
    request.OnSuccess = [self] {
        if (LootReceivedPopup* popup = self.Get()) {
            popup->SetAdvertisementPending(false);
            popup->OpenBox();
        }
    };
    // The box stays as it was; the choices come back.
    auto giveBack = [self] {
        if (LootReceivedPopup* popup = self.Get()) {
            popup->SetAdvertisementPending(false);
        }
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void LootReceivedPopup::OpenFirstLootBox() {
    if (!CanChoose()) {
        return;
    }
    OpenBox();
}

void LootReceivedPopup::OpenBox() {
    LootBoxSlot* slot = Slot();
    // Checked again because an advertisement's success comes later, when the popup may have closed
    // or the manager gone.
    if (slot == nullptr || IsClosed()) {
        return;
    }
    LootBoxManager& manager = *_lootBoxManager.Get();
    Close();
    manager.OpenWithAnimation(*slot);
}

void LootReceivedPopup::SetAdvertisementPending(bool pending) {
    _advertisementPending = pending;
    // Without a blocker the buttons stay lit, but the flag alone still makes CanChoose refuse.
    if (Widgets::ButtonsBlocker* blocker = _buttonsBlocker.Get()) {
        blocker->SetBlock(pending);
    }
}

} // namespace Rampart::UI::Popups
