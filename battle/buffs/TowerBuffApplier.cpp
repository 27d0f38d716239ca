/*
 * Keeps a tower's modules in step with a buff holder. The constructor gathers the buffs and
 * subscribes to the holder's three events; an added or removed buff then rebuilds the list in
 * _buffs, applies it whole to the living modules and raises BlockParametersUpdated. ApplyBuffs
 * gives the stored list to a single module. An instant buff bypasses the list and acts on the
 * modules at once.
 */
#include "battle/buffs/TowerBuffApplier.h"

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/IBuffManager.h"
#include "battle/tower/BuffBlockPreset.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"

namespace Rampart::Battle::Buffs {

TowerBuffApplier::TowerBuffApplier(Tower::Tower& tower, IBuffManager& buffManager)
    : _tower(tower), _buffManager(&buffManager) {
    // A plain interface pointer cannot tell whether its object still lives, so a holder that is
    // also a component is followed by reference as well, for Manager to check.
    if (auto* component = dynamic_cast<Engine::Component*>(&buffManager)) {
        _managerComponent = Engine::Ref<Engine::Component>(component);
        _managerIsComponent = true;
    }
    // A module registered before the first application finds the holder's buffs.
    AggregateBuffs(_buffs);
    _usingSubscription = buffManager.UsingBuff.Subscribe([this](const BuffConfig& config) { OnUsingBuff(config); });
    _addedSubscription = buffManager.BuffAdded.Subscribe([this](const BuffConfig& config) { OnBuffAdded(config); });
    _removedSubscription =
        buffManager.BuffRemoved.Subscribe([this](const BuffConfig& config) { OnBuffRemoved(config); });
}

TowerBuffApplier::~TowerBuffApplier() {
    // The handlers captured this object, so one left subscribed would call into a destroyed
    // applier. A holder that is already gone is not touched.
    if (IBuffManager* manager = Manager()) {
        manager->UsingBuff.Unsubscribe(_usingSubscription);
        manager->BuffAdded.Unsubscribe(_addedSubscription);
        manager->BuffRemoved.Unsubscribe(_removedSubscription);
    }
}

void TowerBuffApplier::OnUsingBuff(const BuffConfig& config) {
    Engine::Log::Info("Buff Using: {0}", BuffTypeName(config.BuffType));
    if (config.BuffType != BuffType::InstantHP) {
        return;
    }
    const std::vector<Engine::Ref<Tower::TowerPart>>& parts = _tower.TowerParts();
    // Going by index holds no iterator across ResetHP, so none can go stale if the list changes
    // meanwhile.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (Tower::TowerPart* part = parts[i].Get()) {
            part->ResetHP();
        }
    }
}

void TowerBuffApplier::OnBuffAdded(const BuffConfig& config) {
    Engine::Log::Info("Buff Added: {0}", BuffTypeName(config.BuffType));
    // Immortality is a switch on the modules, not a parameter in the buff list, so it is set apart
    // from the update below.
    if (config.BuffType == BuffType::Immortal) {
        SetTowerImmortal(true);
    }
    UpdateBlocksParameters();
}

void TowerBuffApplier::OnBuffRemoved(const BuffConfig& config) {
    Engine::Log::Info("Buff Removed: {0}", BuffTypeName(config.BuffType));
    if (config.BuffType == BuffType::Immortal) {
        SetTowerImmortal(false);
    }
    UpdateBlocksParameters();
}

void TowerBuffApplier::SetTowerImmortal(bool isImmortal) {
    const std::vector<Engine::Ref<Tower::TowerPart>>& parts = _tower.TowerParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (Tower::TowerPart* part = parts[i].Get()) {
            part->SetImmortal(isImmortal);
        }
    }
}

IBuffManager* TowerBuffApplier::Manager() const {
    // A holder that is not a component cannot be followed; its pointer is returned unchecked, so
    // it has to outlive this applier.
    if (_managerIsComponent && !_managerComponent.IsAlive()) {
        return nullptr;
    }
    return _buffManager;
}

void TowerBuffApplier::AggregateBuffs(std::vector<const BuffConfig*>& out) const {
    // Clearing keeps the vector's capacity for the next update, and it is needed because GetBuffs
    // appends.
    out.clear();
    if (const IBuffManager* manager = Manager()) {
        manager->GetBuffs(out);
    }
    for (const Engine::Ref<Tower::TowerPart>& ref : _tower.TowerParts()) {
        const Tower::TowerPart* part = ref.Get();
        // The cast gives null for a missing preset as well as for one of another kind.
        const auto* preset =
            part != nullptr ? dynamic_cast<const Tower::BuffBlockPreset*>(part->BlockPreset()) : nullptr;
        if (preset == nullptr) {
            continue;
        }
        for (const auto& buff : preset->Buffs) {
            // A module's preset buffs join the list for the whole tower: two holder buffs and two
            // such modules with one buff each make four entries.
            out.push_back(buff.Get());
        }
    }
}

void TowerBuffApplier::UpdateBlocksParameters() {
    AggregateBuffs(_buffs);
    // By index over the tower's list: a module's new behaviour raises nothing that
    // changes the list, and the count is read each time all the same.
    const std::vector<Engine::Ref<Tower::TowerPart>>& parts = _tower.TowerParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Tower::TowerPart* part = parts[i].Get();
        if (part == nullptr) {
            continue;
        }
        part->ApplyBuffs(_buffs);
    }
    // Raised once, after the loop, so listeners find the living modules already updated.
    BlockParametersUpdated.Raise();
}

void TowerBuffApplier::ApplyBuffs(Tower::TowerPart& towerPart) {
    // Uses the list as last gathered, by the constructor or an update, without collecting it
    // again.
    towerPart.ApplyBuffs(_buffs);
    BlockParametersUpdated.Raise();
}

} // namespace Rampart::Battle::Buffs
