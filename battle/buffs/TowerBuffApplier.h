#pragma once
// `TowerBuffApplier`: turns a side's buffs into the numbers of a tower's modules. The
// tower makes one over its buff holder (`Tower::Init`) and asks it to apply the buffs
// again whenever a buff module comes or goes; the buff events of the holder join it with
// the buff managers.
//
// Applying (`UpdateBlocksParameters`): the holder's active buffs, then the buffs of
// every module whose preset in use is a buff module's, in module order; every module in
// order gets them all afresh (TowerPart::ApplyBuffs: its level, the preset of its
// possibly new level, that level's fight behaviour); then `BlockParametersUpdated` is
// raised, on which the tower re-collects and re-activates its guns. Every module buffs
// presets of its own, so the catalogue's presets never change.
//
// One module (`ApplyBuffs(TowerPart&)`: a module that joined, a merge's target, an
// upgraded module) gets the list the last application gathered. That list is current:
// it is gathered when the applier is made and again whenever the holder's buffs or the
// tower's buff modules change.
//
// The holder's events: UsingBuff ("Buff Using: {0}" on the log with the kind) refills
// every module's health and shields for InstantHP and changes no numbers; BuffAdded
// ("Buff Added: {0}") makes every module immortal for Immortal, then applies the buffs
// again; BuffRemoved ("Buff Removed: {0}") makes every module mortal again for Immortal,
// then applies them again. Modules that join later are not made immortal.
//
// Lifetimes: the tower owns the applier. A holder that is a component is followed by
// reference (a dead one counts as holding no buffs); any other holder must outlive the
// tower. The subscriptions end with the applier. Main thread only.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Engine {
class Component;
}

namespace Rampart::Battle::Tower {
class Tower;
class TowerPart;
} // namespace Rampart::Battle::Tower

namespace Rampart::Battle::Buffs {

class IBuffManager;
struct BuffConfig;

class TowerBuffApplier {
public:
    TowerBuffApplier(Tower::Tower& tower, IBuffManager& buffManager);
    ~TowerBuffApplier();
    TowerBuffApplier(const TowerBuffApplier&) = delete;
    TowerBuffApplier& operator=(const TowerBuffApplier&) = delete;

    Core::Behaviours::Multicast<TowerBuffApplier> BlockParametersUpdated;

    void UpdateBlocksParameters();
    // The buffs gathered last, to one module; then BlockParametersUpdated.
    void ApplyBuffs(Tower::TowerPart& towerPart);

    // The buffs UpdateBlocksParameters applies, into `out` (cleared first).
    void AggregateBuffs(std::vector<const BuffConfig*>& out) const;

private:
    IBuffManager* Manager() const;
    void OnUsingBuff(const BuffConfig& config);
    void OnBuffAdded(const BuffConfig& config);
    void OnBuffRemoved(const BuffConfig& config);
    void SetTowerImmortal(bool isImmortal);

    Tower::Tower& _tower;
    IBuffManager* _buffManager;
    // Set when the holder is a component.
    Engine::Ref<Engine::Component> _managerComponent;
    bool _managerIsComponent = false;
    int _usingSubscription = 0;
    int _addedSubscription = 0;
    int _removedSubscription = 0;
    // Reused by every application, so applying again allocates no list.
    std::vector<const BuffConfig*> _buffs;
};

} // namespace Rampart::Battle::Buffs
