#pragma once
// `ILootBoxHolder`: what hears of a falling loot box (LootBoxView.h): the loot-box
// spawner of the level.

namespace Corvane::Rampart::Core::LootBox {

class LootBoxView;

class ILootBoxHolder {
public:
    virtual ~ILootBoxHolder() = default;

    // `view` was shot down; it has stopped and goes on existing until the holder ends it.
    virtual void LootBoxHit(LootBoxView& view) = 0;
    // `view` reached the ground unshot; it has stopped where it landed.
    virtual void LootBoxLanded(LootBoxView& view) = 0;

protected:
    ILootBoxHolder() = default;
    ILootBoxHolder(const ILootBoxHolder&) = default;
    ILootBoxHolder& operator=(const ILootBoxHolder&) = default;
};

} // namespace Corvane::Rampart::Core::LootBox
