#pragma once
// `LootReceivedPopup`: tells that a loot box has just gone into a slot, at the start of
// the level after the fight that won it. The player waits for the box (the slot starts
// its unlock countdown), opens it at once after a rewarded advertisement, or, for the
// very first box of the game, opens it free. The first box shows the first-open layout;
// every later one the common layout with the running unlock timer.
//
// Each choice acts once: every choice closes the popup, and a tap after the first (a
// double tap, a tap during the hide effect) does nothing. While the advertisement is
// on screen the buttons are off and further taps do nothing, so a second tap cannot ask
// for a second advertisement; a cancelled or unavailable one gives the buttons back.
// The advertisement's success after the popup has gone does nothing.
//
// Lifetimes: the manager is followed by reference; the slot is one of its slots, which
// live as long as it does.

#include "engine/objects/Ref.h"
#include "meta/lootbox/LootBoxPopups.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class SceneObject;
}
namespace Rampart::UI::Widgets {
class ButtonsBlocker;
class TimerView;
} // namespace Rampart::UI::Widgets

namespace Rampart::UI::Popups {

class LootReceivedPopup final : public Popup, public Corvane::Rampart::Core::LootBox::LootBoxPopup {
public:
    using LootBoxManager = Corvane::Rampart::Core::LootBox::LootBoxManager;
    using LootBoxSlot = Corvane::Rampart::Core::LootBox::LootBoxSlot;

    // Set in the template.
    Engine::Ref<Widgets::TimerView> _timerView;
    Engine::Ref<Engine::SceneObject> _commonLayout;
    Engine::Ref<Engine::SceneObject> _firstOpenLayout;
    // The choices' buttons, off while an advertisement is on screen; may be unset.
    Engine::Ref<Widgets::ButtonsBlocker> _buttonsBlocker;

    // Keeps both and shows the layout for whether a box has been opened before.
    void Init(LootBoxManager& handler, LootBoxSlot& slot);
    // The manager's opening: Init; without a manager or a slot, a broken contract.
    void Initialize(LootBoxManager* const& handler, LootBoxSlot* const& slot) override;

    // The choices.
    void WaitForOpenLootBox();
    void OpenLootBoxNow();
    void OpenFirstLootBox();

    // Whether an advertisement asked for by OpenLootBoxNow has not answered yet.
    bool IsAdvertisementPending() const { return _advertisementPending; }

    // Shows the slot's time left while a slot is kept.
    void Update() override;

    std::string TypeName() const override { return "LootReceivedPopup"; }

protected:
    void OnAwake() override {}
    void OnStart() override {}

private:
    // A choice may be made: Init has run, nothing has been chosen, no advertisement waits.
    bool CanChoose() const;
    // Closes, then opens the box with the manager's opening popup.
    void OpenBox();
    void SetAdvertisementPending(bool pending);
    LootBoxSlot* Slot() const;

    Engine::Ref<LootBoxManager> _lootBoxManager;
    LootBoxSlot* _slot = nullptr;
    bool _advertisementPending = false;
};

} // namespace Rampart::UI::Popups
