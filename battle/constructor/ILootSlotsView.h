#pragma once
// `ILootSlotsView`: the build stage's bar of loot-box slots as the tower constructor
// starts it, once per level, after the level has started the loot-box manager with the
// shop's selection: the bar binds its slots to the game context's manager, which selects
// a slot's block for tap placement itself. Implemented by the
// interface's bar (ui/constructor), which lives in the interface scene; the tower
// constructor finds it there (LoadedSceneViews.h) and includes no interface code.

namespace Corvane::Rampart::Core::Constructor {

class ILootSlotsView {
public:
    virtual ~ILootSlotsView() = default;

    virtual void InitLootSlots() = 0;

protected:
    ILootSlotsView() = default;
    ILootSlotsView(const ILootSlotsView&) = default;
    ILootSlotsView& operator=(const ILootSlotsView&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
