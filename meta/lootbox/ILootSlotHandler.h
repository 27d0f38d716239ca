#pragma once
// `ILootSlotHandler`: what a slot's presenter in the build stage's bar asks of the loot
// boxes: open the slot's box (with the opening popup, or quietly), take its block out by
// drag, open it at once after an advertisement, name its block's catalogue entry and
// icon, and select the slot for tap placement. The loot-box manager implements it
// (LootBoxManager.h).

#include <string_view>

namespace Rampart::Battle::Tower {
class BlockConfig;
}
namespace Corvane::Rampart::Core::Constructor {
class ISelectableModule;
}

namespace Corvane::Rampart::Core::LootBox {

class LootBoxSlot;

class ILootSlotHandler {
public:
    virtual ~ILootSlotHandler() = default;

    // Opens the box (Open without a state change), then the box-opening popup.
    virtual void OpenWithAnimation(LootBoxSlot& slot) = 0;
    // Chooses the box's block; with `updateState` the slot then holds it (WithLoot).
    // False, with nothing changed, when no block can be chosen (logged).
    virtual bool Open(LootBoxSlot& slot, bool updateState) = 0;
    // Makes the slot's block for a drag out of the slot.
    virtual void Create(LootBoxSlot& slot) = 0;
    // The slot's box may be opened at once (after the advertisement).
    virtual void FinishUnlocking(LootBoxSlot& slot) = 0;
    // The icon of the slot's block, at its level; empty when the catalogue has none.
    virtual std::string_view GetIcon(const LootBoxSlot& slot) const = 0;
    // The catalogue entry of the slot's block; null when the catalogue has none.
    virtual ::Rampart::Battle::Tower::BlockConfig* GetConfig(const LootBoxSlot& slot) const = 0;
    // The presenter of `slot` becomes (or, selected already, stops being) the item
    // selected for tap placement.
    virtual void Select(Constructor::ISelectableModule& presenter, LootBoxSlot& slot) = 0;

protected:
    ILootSlotHandler() = default;
    ILootSlotHandler(const ILootSlotHandler&) = default;
    ILootSlotHandler& operator=(const ILootSlotHandler&) = default;
};

} // namespace Corvane::Rampart::Core::LootBox
