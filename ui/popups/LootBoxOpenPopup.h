#pragma once
// `LootBoxOpenPopup`: opens a loot box in front of the player. It shows the icon of the
// block the box holds (the manager chose it before this popup opened), plays the opening
// animation, and when the animation reports its end flies the block's icon into the
// box's slot on the loot-box bar: a move to the slot's screen position over one second,
// joined by a shrink to 0.6 of unit scale. The slot is InAir from the animation's end
// and WithLoot only once the icon has arrived, when the popup closes.
//
// The flight runs in real time, as every popup's effects do, so a paused game does not
// hold it. A slot without a screen position (no presenter bound to it) lets the icon
// shrink where it is. A popup that goes before its icon arrives (its scene unloaded)
// still puts the block into the slot, which would otherwise stay InAir for good.
//
// Lifetimes: the manager is followed by reference; the slot is one of its slots, which
// live as long as it does. The flight stops with the icon.

#include "engine/objects/Ref.h"
#include "meta/lootbox/LootBoxPopups.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class Animator;
class Image;
} // namespace Engine
namespace Rampart::Core::Providers {
class AnimationTriggerProvider;
}

namespace Rampart::UI::Popups {

class LootBoxOpenPopup final : public Popup, public Corvane::Rampart::Core::LootBox::LootBoxPopup {
public:
    using LootBoxManager = Corvane::Rampart::Core::LootBox::LootBoxManager;
    using LootBoxSlot = Corvane::Rampart::Core::LootBox::LootBoxSlot;

    // Seconds of the icon's flight, and its scale at the end.
    static constexpr float FlightSeconds = 1.0f;
    static constexpr float ArrivedScale = 0.6f;

    // Set in the template.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<::Rampart::Core::Providers::AnimationTriggerProvider> _animationTriggerProvider;
    Engine::Ref<Engine::Image> _lootIcon;

    // Keeps both, draws the slot's block on the icon and waits for the animation's end.
    void Init(LootBoxManager& lootBoxManager, LootBoxSlot& slot);
    // The manager's opening: Init; without a manager or a slot, a broken contract.
    void Initialize(LootBoxManager* const& lootBoxManager, LootBoxSlot* const& slot) override;

    // The animation's end: the slot goes InAir and the icon flies to it. Once.
    void MoveItemToPlace();

    bool IsFlying() const { return _flying && !_arrived; }

    void OnDestroy() override;

    std::string TypeName() const override { return "LootBoxOpenPopup"; }

protected:
    void OnAwake() override {}
    void OnStart() override {}

private:
    void OnArrived();
    LootBoxSlot* Slot() const;

    Engine::Ref<LootBoxManager> _lootBoxManager;
    LootBoxSlot* _slot = nullptr;
    bool _flying = false;
    bool _arrived = false;
};

} // namespace Rampart::UI::Popups
