#pragma once
// `LootSlotsHandler`: the build stage's bar of loot-box slots under the shop strip. The
// tower constructor starts it for each level (ILootSlotsView): it binds its presenters,
// its children in child order, to the game context's loot-box manager's slots, slot i
// to presenter i, and re-announces every state change of a slot as SlotStateChanged:
// the strip's layout switch (ILootSlotsBar) shows the bar only while a slot holds
// something. A presenter beyond the manager's slots is hidden and left unbound (with a
// message). Main thread only.

#include "battle/constructor/ILootSlotsView.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/constructor/ILootSlotsBar.h"

#include <string>
#include <vector>

namespace Rampart::UI::Constructor {

class LootSlotPresenter;

class LootSlotsHandler final : public Engine::Behaviour,
                               public ILootSlotsBar,
                               public Corvane::Rampart::Core::Constructor::ILootSlotsView {
public:
    using BarEvent = Core::Behaviours::Multicast<LootSlotsHandler, LootSlotPresenter&>;

    // Raised with the presenter whose slot's state was written.
    BarEvent SlotStateChanged;

    // Binds the presenters as above. Without a game context or its loot-box manager the
    // bar stays unbound and empty (logged).
    void Init();
    // ILootSlotsView: Init.
    void InitLootSlots() override { Init(); }

    // The bound presenters, in slot order.
    const std::vector<Engine::Ref<LootSlotPresenter>>& Slots() const { return _slots; }

    // ILootSlotsBar.
    bool HasLootBoxes() const override;
    int SubscribeSlotStateChanged(std::function<void()> handler) override;
    void UnsubscribeSlotStateChanged(int id) override;

    void OnDestroy() override;
    ~LootSlotsHandler() override;

    std::string TypeName() const override { return "LootSlotsHandler"; }

private:
    void Unbind();

    std::vector<Engine::Ref<LootSlotPresenter>> _slots;
    std::vector<int> _subscriptions;
};

} // namespace Rampart::UI::Constructor
