#pragma once
// `KineUpgrades`: an upgrade track on a scene object, its steps and looped flag set by the
// builder. The index starts at 0 with the component and is not saved.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "meta/upgrades/IUpgradeHolder.h"

#include <memory>
#include <vector>

namespace Rampart::Meta::Upgrades {

class KineUpgrades : public Engine::Behaviour, public IUpgradeHolder {
public:
    // Set in the builder.
    std::vector<std::shared_ptr<Upgrade>> Upgrades;
    bool IsLooped = false;

    // Raised with the new current step whenever the index is set.
    Core::Behaviours::Multicast<KineUpgrades, const std::shared_ptr<Upgrade>&> Upgraded;

    std::vector<std::shared_ptr<Upgrade>> GetUpgrades() const override { return Upgrades; }
    bool IsLoopedUpgrades() const override { return IsLooped; }
    void SetIsLoopedUpgrades(bool looped) override { IsLooped = looped; }
    int CurrentUpgradeIndex() const override { return _currentIndex; }
    void SetCurrentUpgradeIndex(int value) override;
    std::shared_ptr<Upgrade> CurrentUpgrade() const override { return StepAt(Upgrades, _currentIndex); }
    int AddUpgraded(UpgradedHandler handler) override { return Upgraded.Subscribe(std::move(handler)); }
    void RemoveUpgraded(int id) override { Upgraded.Unsubscribe(id); }
    IUpgradeHolder& ViewedHolder() override { return *this; }

private:
    int _currentIndex = 0;
};

} // namespace Rampart::Meta::Upgrades
