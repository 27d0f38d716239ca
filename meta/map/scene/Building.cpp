/*
 * Shows one map building according to its record in the progression manager and passes purchase
 * clicks back to that manager. Init must come first: it stores the building's position, subscribes
 * to income credits and runs CheckState, which reads the record, picks a state and redraws through
 * SetState and UpdateView. An accepted purchase takes the same path again, so the view follows the
 * record. Income credits bypass the state and only play the gain effect. The callbacks hold object
 * references that are checked on each call, because they can outlive the building.
 */
#include "meta/map/scene/Building.h"

#include "app/config/BuildingRewards.h"
#include "battle/buffs/BuffConfig.h"
#include "core/config/AssetReference.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "meta/map/MapProgressionManager.h"
#include "meta/map/scene/BuffWidget.h"
#include "meta/map/scene/BuildingGainCurrencyEffect.h"
#include "meta/map/scene/BuildingInfo.h"
#include "meta/map/scene/UnlockBuildingButton.h"
#include "meta/map/scene/ViewSwitch.h"

#include <exception>

namespace Corvane::Rampart::Core::ProgressionMap {

void Building::Init(int district, int slot, MapProgressionManager& manager) {
    // Must run before _manager is replaced: it needs the old manager and the old subscription id,
    // and a second Init would otherwise leave the first handler attached.
    Unsubscribe();
    _manager = Engine::Ref<MapProgressionManager>(manager);
    _district = district;
    _slot = slot;
    const Engine::Ref<Building> self(*this);
    _generated = manager.CurrencyGenerated.Subscribe(
        [self, district, slot](int fromDistrict, int fromSlot, CurrencyType type, int amount) {
            Building* live = self.Get();
            // The manager raises this event for whichever building earned, so each one keeps only
            // the credits that carry its own district and slot.
            if (live != nullptr && fromDistrict == district && fromSlot == slot) {
                live->ShowCollectedAmount(type, amount);
            }
        });
    CheckState();
}

const BuildingData* Building::Data() const {
    const MapProgressionManager* manager = _manager.Get();
    return manager != nullptr ? manager->GetBuildingData(_district, _slot) : nullptr;
}

void Building::CheckState() {
    const BuildingData* data = Data();
    // A missing record also gives the broken look. DestroyedAndBlocked never comes from here; it
    // is the initial state or is set through SetState.
    SetState(data != nullptr && data->HasBought ? State::Retrieved : State::DestroyedAndCanRepair);
}

void Building::SetState(State state) {
    _currentState = state;
    UpdateView();
}

void Building::UpdateView() {
    SetShown(_hiddenVisual, _currentState == State::DestroyedAndBlocked);
    SetShown(_brokenVisual, _currentState == State::DestroyedAndCanRepair);
    SetShown(_normalVisual, _currentState == State::Retrieved);
    switch (_currentState) {
    case State::DestroyedAndBlocked:
        SetShown(_ui, false);
        return;
    case State::DestroyedAndCanRepair: {
        SetShown(_ui, true);
        SetShown(_unlockBuildingButton, true);
        SetShown(_gainEffect, false);
        SetShown(_buffWidget, false);
        SetShown(_buildingInfo, false);
        MapProgressionManager* manager = _manager.Get();
        UnlockBuildingButton* button = _unlockBuildingButton.Get();
        if (manager == nullptr || button == nullptr) {
            return;
        }
        const auto cost = manager->GetBuildingCost(_district, _slot);
        const Engine::Ref<Building> self(*this);
        // Without a price, for instance while the building has no number yet, the button gets no
        // currency and a cost of 0. The click still goes through the manager, which decides on the
        // purchase.
        button->SetCost(cost ? cost->Currency : nullptr, cost ? cost->Cost : 0, [self] {
            if (Building* live = self.Get()) {
                live->BuyBuilding();
            }
        });
        return;
    }
    case State::Retrieved:
        SetShown(_ui, true);
        SetShown(_unlockBuildingButton, false);
        ShowReward();
        return;
    }
}

void Building::ShowReward() {
    const BuildingData* data = Data();
    const MapProgressionManager* manager = _manager.Get();
    _buildingReward =
        data != nullptr && manager != nullptr ? manager->GetBuildingReward(data->Index) : nullptr;
    // Both casts give null for a null reward, so a building without one shows neither the buff
    // widget nor the income label.
    const auto* buff = dynamic_cast<const BuffReward*>(_buildingReward);
    const auto* income = dynamic_cast<const CurrencyReward*>(_buildingReward);
    // Stays hidden until the next income credit, when Play switches it on.
    SetShown(_gainEffect, false);
    SetShown(_buffWidget, buff != nullptr);
    SetShown(_buildingInfo, income != nullptr);
    if (income != nullptr) {
        if (BuildingInfo* info = _buildingInfo.Get()) {
            info->Init(income);
        }
    }
    UI::BuffWidget* widget = _buffWidget.Get();
    if (buff == nullptr || widget == nullptr) {
        return;
    }
    // A buff that cannot be fetched or shown is logged with its building, and the exception stops
    // here so that it does not break the caller's redraw.
    try {
        widget->SetBuffInfo(
            *::Rampart::Core::Config::SharedAssets<::Rampart::Battle::Buffs::BuffConfig>::Get(buff->Buff));
    } catch (const std::exception& error) {
        Engine::Log::Error("Building {0} of district {1} gives the buff \"{2}\", which cannot be shown: {3}",
                           _slot, _district, buff->Buff, error.what());
    }
}

void Building::BuyBuilding() {
    MapProgressionManager* manager = _manager.Get();
    if (manager != nullptr && manager->TryBuyBuilding(_district, _slot)) {
        // Reads the record again instead of assuming the result, which also picks up the reward to
        // show.
        CheckState();
    }
}

void Building::ShowCollectedAmount(CurrencyType type, int amount) {
    if (BuildingGainCurrencyEffect* effect = _gainEffect.Get()) {
        effect->Play(type, amount);
    }
}

void Building::ShowUI(bool show) {
    // Keeps a caller that switches the interface on from revealing it over a building that is
    // still hidden.
    if (_currentState != State::DestroyedAndBlocked) {
        SetShown(_ui, show);
    }
}

void Building::Unsubscribe() {
    // Once the manager is gone its event has gone with it, so only the id is left to clear.
    if (MapProgressionManager* manager = _manager.Get()) {
        manager->CurrencyGenerated.Unsubscribe(_generated);
    }
    _generated = 0;
}

void Building::OnDestroy() {
    Unsubscribe();
}

} // namespace Corvane::Rampart::Core::ProgressionMap
