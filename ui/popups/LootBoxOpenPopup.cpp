/*
 * Carries a block from the opening animation into its slot. `Init` stores the manager and the slot
 * and hands the animation trigger a callback; that starts `MoveItemToPlace`, whose tween ends in
 * `OnArrived`, which closes the popup and fills the slot. `_flying` and `_arrived` let each stage
 * run once, and `OnDestroy` finishes a flight that was cut short.
 */
#include "ui/popups/LootBoxOpenPopup.h"

#include "core/providers/AnimationTriggerProvider.h"
#include "engine/animation/Animator.h"
#include "engine/log/Contract.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/lootbox/LootBoxSlot.h"
#include "ui/constructor/ModuleIcon.h"

namespace Rampart::UI::Popups {

using Corvane::Rampart::Core::LootBox::LootBoxSlot;

void LootBoxOpenPopup::Init(LootBoxManager& lootBoxManager, LootBoxSlot& slot) {
    _lootBoxManager = Engine::Ref<LootBoxManager>(lootBoxManager);
    _slot = &slot;
    // The game draws its module icons in code, the shop strip's way, rather than from
    // the preset's picture path.
    if (Engine::Image* icon = _lootIcon.Get()) {
        Constructor::BuildModuleIcon(icon->GetSceneObject(), slot.BlockInfo.Type);
    }
    // The callback holds a `Ref`, not `this`, so a trigger firing after the popup is gone does
    // nothing.
    Engine::Ref<LootBoxOpenPopup> self(*this);
    if (auto* trigger = _animationTriggerProvider.Get()) {
        trigger->Init(nullptr, [self] {
            if (LootBoxOpenPopup* popup = self.Get()) {
                popup->MoveItemToPlace();
            }
        });
    }
}

void LootBoxOpenPopup::Initialize(LootBoxManager* const& lootBoxManager, LootBoxSlot* const& slot) {
    if (lootBoxManager == nullptr || slot == nullptr) {
        Engine::ContractFailed(
            "'{0}': LootBoxOpenPopup::Initialize refused: no {1}; open it through the loot-box "
            "manager",
            Name(), lootBoxManager == nullptr ? "manager" : "slot");
        return;
    }
    Init(*lootBoxManager, *slot);
}

// Null before `Init` as well as after the manager is gone, which makes `MoveItemToPlace` do
// nothing in both cases.
LootBoxSlot* LootBoxOpenPopup::Slot() const {
    // The slots live with their manager.
    return _lootBoxManager.IsAlive() ? _slot : nullptr;
}

void LootBoxOpenPopup::MoveItemToPlace() {
    LootBoxSlot* slot = Slot();
    if (_flying || slot == nullptr) {
        return;
    }
    _flying = true;
    if (Engine::Animator* animator = _animator.Get()) {
        // An enabled animator could go on posing the icon, and `LootBoxOpeningPose` writes its
        // scale as long as its animator runs; either would fight the flight's tweens.
        animator->SetEnabled(false);
    }
    slot->SetState(LootBoxSlot::State::InAir);
    Engine::Image* icon = _lootIcon.Get();
    if (icon == nullptr) {
        OnArrived();
        return;
    }
    Engine::Transform& flying = icon->GetTransform();
    // Read once: the bar does not move while the icon flies.
    const Engine::Vector2 target =
        slot->ScreenPos ? slot->ScreenPos() : Engine::Vector2{flying.Position().x, flying.Position().y};
    Engine::Ref<LootBoxOpenPopup> self(*this);
    Engine::Tweens::MakeSequence()
        .Append(Engine::Tweens::Move(flying, {target.x, target.y, flying.Position().z}, FlightSeconds))
        .Join(Engine::Tweens::Scale(flying, ArrivedScale, FlightSeconds))
        .SetUpdate(true)
        .OnComplete([self] {
            if (LootBoxOpenPopup* popup = self.Get()) {
                popup->OnArrived();
            }
        });
}

void LootBoxOpenPopup::OnArrived() {
    if (_arrived) {
        return;
    }
    // Set before `Close`, so that an `OnDestroy` caused by closing finds the flight finished and
    // does not come here again.
    _arrived = true;
    LootBoxSlot* slot = Slot();
    Close();
    if (slot != nullptr) {
        slot->SetState(LootBoxSlot::State::WithLoot);
    }
}

void LootBoxOpenPopup::OnDestroy() {
    // A popup destroyed before the animation's end never put the slot InAir, so the slot is left
    // as it was.
    if (IsFlying()) {
        OnArrived();
    }
}

} // namespace Rampart::UI::Popups
