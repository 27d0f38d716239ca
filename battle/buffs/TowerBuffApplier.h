#pragma once
// `TowerBuffApplier`: turns a side's buffs into the numbers of a tower's modules. The
// tower makes one over its buff holder (`Tower::Init`) and asks it to apply the buffs
// again whenever a buff module comes or goes; the buff events of the holder join it with
// the buff managers.
//
// Applying (`UpdateBlocksParameters`): the holder's active buffs, then the buffs of
// every module whose preset in use is a buff module's, in module order; every module in
// order is reset, gets them all, and picks the fight behaviour of its possibly new
// level (TowerPart::ChangeTowerBattle); then `BlockParametersUpdated` is raised, on
// which the tower re-collects and re-activates its guns. Modules that share a catalogue
// preset each reset and buff it alike, so it ends with the buffs applied once.
//
// Lifetimes: the tower owns the applier. A holder that is a component is followed by
// reference (a dead one counts as holding no buffs); any other holder must outlive the
// tower. Main thread only.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Engine {
class Component;
}

namespace Rampart::Battle::Tower {
class Tower;
}

namespace Rampart::Battle::Buffs {

class IBuffManager;
struct BuffConfig;

class TowerBuffApplier {
public:
    TowerBuffApplier(Tower::Tower& tower, IBuffManager& buffManager);
    TowerBuffApplier(const TowerBuffApplier&) = delete;
    TowerBuffApplier& operator=(const TowerBuffApplier&) = delete;

    Core::Behaviours::Multicast<TowerBuffApplier> BlockParametersUpdated;

    void UpdateBlocksParameters();

    // The buffs UpdateBlocksParameters applies, into `out` (cleared first).
    void AggregateBuffs(std::vector<const BuffConfig*>& out) const;

private:
    const IBuffManager* Manager() const;

    Tower::Tower& _tower;
    IBuffManager* _buffManager;
    // Set when the holder is a component.
    Engine::Ref<Engine::Component> _managerComponent;
    bool _managerIsComponent = false;
    // Reused by every application, so applying again allocates no list.
    std::vector<const BuffConfig*> _buffs;
};

} // namespace Rampart::Battle::Buffs
