/*
 * Joins the slot presenters under this object to the manager's slots and merges their events into
 * one. Init pairs them by index and subscribes to each presenter, so a slot's state write travels
 * from slot to presenter to this bar and on to its own subscribers. HasLootBoxes reads the slots
 * live instead of keeping a count, so it needs no event to stay right.
 */
#include "ui/constructor/LootSlotsHandler.h"

#include "battle/context/GameContext.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "meta/lootbox/LootBoxManager.h"
#include "ui/constructor/LootSlotPresenter.h"

#include <algorithm>

namespace Rampart::UI::Constructor {

void LootSlotsHandler::Init() {
    // Dropped first, so a second Init does not announce each change twice, and a level without a
    // manager leaves the bar reporting no boxes.
    Unbind();
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    Corvane::Rampart::Core::LootBox::LootBoxManager* manager =
        context != nullptr ? context->LootBoxManager.Get() : nullptr;
    if (manager == nullptr) {
        Engine::Log::Warning(
            "LootSlotsHandler '{}': the game context has no loot-box manager; the bar stays empty", Name());
        return;
    }
    std::vector<LootSlotPresenter*> presenters;
    GetSceneObject().GetComponentsInChildren(presenters, true);
    for (std::size_t i = 0; i < presenters.size(); ++i) {
        LootSlotPresenter& presenter = *presenters[i];
        // With 3 slots and 4 presenters, indices 0 to 2 are bound and index 3 is hidden. It never
        // enters _slots.
        if (static_cast<int>(i) >= manager->SlotCount()) {
            Engine::Log::Error("LootSlotsHandler '{}': {} presenters for {} slots; presenter '{}' is hidden",
                               Name(), presenters.size(), manager->SlotCount(), presenter.Name());
            presenter.GetSceneObject().SetActive(false);
            continue;
        }
        presenter.Init(*manager, *manager->GetSlotData(static_cast<int>(i)));
        _slots.emplace_back(presenter);
        _subscriptions.push_back(presenter.SlotStateChanged.Subscribe(
            [this](LootSlotPresenter& changed) { SlotStateChanged.Raise(changed); }));
    }
}

bool LootSlotsHandler::HasLootBoxes() const {
    return std::ranges::any_of(_slots, [](const Engine::Ref<LootSlotPresenter>& presenter) {
        const auto* slot = presenter ? presenter->BoundSlot() : nullptr;
        // Anything but Empty counts, including a block already won and one in the air.
        return slot != nullptr && slot->CurrentState() != LootSlotPresenter::Slot::State::Empty;
    });
}

int LootSlotsHandler::SubscribeSlotStateChanged(std::function<void()> handler) {
    if (!handler) {
        return 0;
    }
    // Drops the presenter argument, as the layout switch only needs to know that something
    // changed.
    return SlotStateChanged.Subscribe([call = std::move(handler)](LootSlotPresenter&) { call(); });
}

void LootSlotsHandler::UnsubscribeSlotStateChanged(int id) {
    SlotStateChanged.Unsubscribe(id);
}

void LootSlotsHandler::Unbind() {
    // _slots and _subscriptions grow together in Init, so index i names the same presenter in
    // both. A presenter already destroyed took its event with it and is skipped.
    for (std::size_t i = 0; i < _slots.size() && i < _subscriptions.size(); ++i) {
        if (LootSlotPresenter* presenter = _slots[i].Get()) {
            presenter->SlotStateChanged.Unsubscribe(_subscriptions[i]);
        }
    }
    _slots.clear();
    _subscriptions.clear();
}

void LootSlotsHandler::OnDestroy() {
    Unbind();
}

LootSlotsHandler::~LootSlotsHandler() {
    Unbind();
}

} // namespace Rampart::UI::Constructor
