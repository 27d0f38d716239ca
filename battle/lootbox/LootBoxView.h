#pragma once
// `LootBoxView`: a loot box falling in the fight. Shot down (its hittable dies) or
// landed (its ground checker reports the ground), it stops, runs its template's
// `_onDeath` (the parachute goes, the box can no longer be hit) and tells its holder,
// which decides where the box goes from there. Which of the two comes first is the
// falling drop's (battle/drops/FallingDrop.h).
//
// Lifetimes: the holder is followed by reference: a box that comes down after its
// spawner is gone tells nobody. The subscriptions end with the box.

#include "battle/drops/FallingDrop.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {
class Component;
}

namespace Corvane::Rampart::Core::LootBox {

class ILootBoxHolder;

class LootBoxView final : public ::Rampart::Battle::Drops::FallingDrop {
public:
    // Set in the template beside the falling drop's parts: what the box shows when it
    // comes down.
    Engine::UiEvent<> _onDeath;

    // Keeps the holder (a component; another kind is a broken contract, refused) and
    // follows the hittable's death and the ground checker's landing.
    void Init(ILootBoxHolder& holder);

    std::string TypeName() const override { return "LootBoxView"; }

protected:
    void OnShot() override;
    void OnLanded() override;

private:
    ILootBoxHolder* Holder() const;

    Engine::Ref<Engine::Component> _holder;
};

} // namespace Corvane::Rampart::Core::LootBox
