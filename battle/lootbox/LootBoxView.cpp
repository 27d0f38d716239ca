/*
 * Turns either end of a fall, shot or landed, into the same sequence: stop, run _onDeath, tell the
 * holder. Init stores that holder and starts following the fall.
 */
#include "battle/lootbox/LootBoxView.h"

#include "battle/lootbox/ILootBoxHolder.h"
#include "engine/log/Contract.h"
#include "engine/objects/Component.h"

namespace Corvane::Rampart::Core::LootBox {

void LootBoxView::Init(ILootBoxHolder& holder) {
    // The stored reference follows components, so the holder is kept by its component side and
    // cast back in Holder.
    auto* component = dynamic_cast<Engine::Component*>(&holder);
    if (component == nullptr) {
        Engine::ContractFailed(
            "'{0}': LootBoxView::Init refused: the holder is not a component; give the box its "
            "LootBoxSpawner",
            Name());
        return;
    }
    _holder = Engine::Ref<Engine::Component>(component);
    FollowFall();
}

ILootBoxHolder* LootBoxView::Holder() const {
    return dynamic_cast<ILootBoxHolder*>(_holder.Get());
}

void LootBoxView::OnShot() {
    StopMovement();
    _onDeath.Invoke();
    // The holder is told last because it may destroy the box, as the spawner does when it has no
    // receiving animation.
    if (ILootBoxHolder* holder = Holder()) {
        holder->LootBoxHit(*this);
    }
}

void LootBoxView::OnLanded() {
    StopMovement();
    _onDeath.Invoke();
    if (ILootBoxHolder* holder = Holder()) {
        holder->LootBoxLanded(*this);
    }
}

} // namespace Corvane::Rampart::Core::LootBox
