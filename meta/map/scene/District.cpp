/*
 * Derives a district's state from the manager's purchase record and the states of its linked
 * districts, then draws it. A purchase is recorded first, and the unlock animation follows. When
 * it ends, the district recomputes its own state and raises CurrentStateChanged, on which
 * neighbours recompute without drawing; UnlockEnded, raised last, makes them redraw. Awake sets up
 * those subscriptions and Init supplies the index and manager the rest relies on.
 */
#include "meta/map/scene/District.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/map/MapProgressionManager.h"
#include "meta/map/scene/Building.h"
#include "meta/map/scene/DistrictUnlockAnimation.h"
#include "meta/map/scene/ViewSwitch.h"

#include <algorithm>

namespace Corvane::Rampart::Core::ProgressionMap {

void District::Awake() {
    const Engine::Ref<District> self(*this);
    if (Engine::Button* button = _openButton.Get()) {
        button->OnClick.AddListener([self] {
            if (District* live = self.Get()) {
                live->BuyDistrict();
            }
        });
    }
    for (const Engine::Ref<District>& linked : _linkedDistricts) {
        District* neighbour = linked.Get();
        if (neighbour == nullptr) {
            continue;
        }
        LinkSubscriptions& link = _links.emplace_back();
        // Kept beside the ids because an id means something only to the district that issued it;
        // OnDestroy needs the pair.
        link.Linked = linked;
        // Only the state is recomputed here, with no event raised, so two districts linked to each
        // other do not answer one another endlessly. The look waits for the second subscription.
        link.StateChanged = neighbour->CurrentStateChanged.Subscribe([self] {
            if (District* live = self.Get()) {
                live->OnLinkedDistrictStateChanged();
            }
        });
        link.Unlocked = neighbour->UnlockEnded.Subscribe([self] {
            if (District* live = self.Get()) {
                live->OnUnlockEnded();
            }
        });
    }
}

void District::OnDestroy() {
    for (const LinkSubscriptions& link : _links) {
        // A neighbour destroyed earlier gives null and is skipped, since there is nothing left to
        // unsubscribe from.
        if (District* neighbour = link.Linked.Get()) {
            neighbour->CurrentStateChanged.Unsubscribe(link.StateChanged);
            neighbour->UnlockEnded.Unsubscribe(link.Unlocked);
        }
    }
    _links.clear();
}

void District::Init(int index, MapProgressionManager& manager) {
    _index = index;
    _manager = Engine::Ref<MapProgressionManager>(manager);
    if (Engine::Text* price = _priceField.Get()) {
        price->SetText(std::to_string(Price()));
    }
    InitBuildings();
    UpdateState(false, true);
}

void District::InitBuildings() {
    MapProgressionManager* manager = _manager.Get();
    if (manager == nullptr) {
        return;
    }
    // The slot number is the building's index, so an empty slot still uses up its number: with
    // slots 0 and 2 filled, the second building gets 2, not 1. Reordering the list would pair
    // buildings with other records.
    for (std::size_t slot = 0; slot < _buildings.size(); ++slot) {
        if (Building* building = _buildings[slot].Get()) {
            building->Init(_index, static_cast<int>(slot), *manager);
        }
    }
}

void District::UpdateState(bool invokeChanged, bool updateView) {
    const MapProgressionManager* manager = _manager.Get();
    const DistrictData* record = manager != nullptr ? manager->GetDistrictData(_index) : nullptr;
    const bool linkedOpened = std::ranges::any_of(_linkedDistricts, [](const Engine::Ref<District>& linked) {
        const District* neighbour = linked.Get();
        return neighbour != nullptr && neighbour->CurrentState() == State::Opened;
    });
    // The district's own purchase outranks its links: a bought record gives Opened whatever the
    // neighbours are, and an unbought one with a single Opened neighbour gives CanOpen.
    _currentState = record != nullptr && record->HasBought ? State::Opened
                    : linkedOpened                         ? State::CanOpen
                                                           : State::Closed;
    // Raised after `_currentState` is set, because the neighbours' handlers read it through
    // CurrentState().
    if (invokeChanged) {
        CurrentStateChanged.Raise();
    }
    if (updateView) {
        UpdateView();
    }
}

void District::UpdateView() {
    const bool closed = _currentState == State::Closed;
    const bool canOpen = _currentState == State::CanOpen;
    SetShown(_hiddenLand, closed);
    SetShown(_availableLand, canOpen);
    SetShown(_ui, _currentState != State::Opened);
    SetShown(_blockedUI, closed);
    SetShown(_canOpenUI, canOpen);
    // A bought district's buildings keep their own states; without this return, a redraw caused by
    // a neighbour's unlock would block them again.
    if (_currentState == State::Opened) {
        return;
    }
    for (const Engine::Ref<Building>& building : _buildings) {
        if (Building* shown = building.Get()) {
            shown->SetState(BuildingState::DestroyedAndBlocked);
        }
    }
}

void District::BuyDistrict() {
    MapProgressionManager* manager = _manager.Get();
    if (manager == nullptr || !manager->TryBuyDistrict(_index)) {
        return;
    }
    // The purchase is already recorded but UpdateState has not run yet, so the open button is
    // hidden by hand while the animation plays.
    SetShown(_canOpenUI, false);
    const Engine::Ref<District> self(*this);
    const auto ended = [self] {
        if (District* live = self.Get()) {
            live->OnUnlockAnimationEnded();
        }
    };
    if (DistrictUnlockAnimation* animation = _districtUnlockAnimation.Get()) {
        animation->Play(ended);
    } else {
        // With no animation set, the ending runs at once; otherwise the bought district would not
        // open here and its neighbours would not hear of it.
        ended();
    }
}

void District::OnUnlockAnimationEnded() {
    UpdateState(true, true);
    // UpdateView leaves an opened district's buildings alone, so they are told separately, once
    // the district is Opened.
    for (const Engine::Ref<Building>& building : _buildings) {
        if (Building* shown = building.Get()) {
            shown->CheckState();
        }
    }
    // Neighbours took their new state at CurrentStateChanged above; a Closed one that became
    // CanOpen shows its openable land only now.
    UnlockEnded.Raise();
}

void District::ShowBuildingsUI(bool show) {
    for (const Engine::Ref<Building>& building : _buildings) {
        if (Building* shown = building.Get()) {
            shown->ShowUI(show);
        }
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
