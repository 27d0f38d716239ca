#pragma once
// `ILootSlotsBar`: what the shop strip's layout switch needs of the build stage's bar of
// loot-box slots: whether any slot holds a box, and a notice whenever a slot's state
// changes. The bar itself (its slots and presenters) comes with the loot boxes and
// implements this; until then a strip without a bar lays out as one with no boxes.

#include <functional>

namespace Rampart::UI::Constructor {

class ILootSlotsBar {
public:
    virtual ~ILootSlotsBar() = default;

    // Some slot is not empty.
    virtual bool HasLootBoxes() const = 0;
    // `handler` runs after every change of a slot's state; the id removes it again.
    virtual int SubscribeSlotStateChanged(std::function<void()> handler) = 0;
    virtual void UnsubscribeSlotStateChanged(int id) = 0;

protected:
    ILootSlotsBar() = default;
    ILootSlotsBar(const ILootSlotsBar&) = default;
    ILootSlotsBar& operator=(const ILootSlotsBar&) = default;
};

} // namespace Rampart::UI::Constructor
