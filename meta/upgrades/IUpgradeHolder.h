#pragma once
// `IUpgradeHolder`: a holder of an upgrade track (Upgrade.h): its steps, whether it loops,
// its current index and step, and the `Upgraded` event raised with the new current step
// whenever the index is set. Setting the index follows the index rule (UpgradeIndex.h);
// a track without steps stays at 0 and raises nothing (it has no step to announce).
//
// A subscription to `Upgraded` is named by the id that adding it returns, which removes
// it again. `GetContainer<T>()` (UpgradeContainer.h) views the holder's steps as the step
// class T.

#include "meta/upgrades/Upgrade.h"

#include <functional>
#include <memory>
#include <vector>

namespace Rampart::Meta::Upgrades {

template <class T>
class UpgradeContainer;

class IUpgradeHolder {
public:
    using UpgradedHandler = std::function<void(const std::shared_ptr<Upgrade>&)>;

    virtual ~IUpgradeHolder() = default;

    // The steps, in order (a copy of the list; the steps are shared).
    virtual std::vector<std::shared_ptr<Upgrade>> GetUpgrades() const = 0;
    virtual bool IsLoopedUpgrades() const = 0;
    virtual void SetIsLoopedUpgrades(bool looped) = 0;
    virtual int CurrentUpgradeIndex() const = 0;
    // Stores the index the rule gives for `value`, then raises Upgraded with the step
    // there.
    virtual void SetCurrentUpgradeIndex(int value) = 0;
    // The step at the current index; null when the index names no step (a track without
    // steps, or an index stored past the steps by a constructor).
    virtual std::shared_ptr<Upgrade> CurrentUpgrade() const = 0;
    // The id is never 0; an empty handler is refused with 0.
    virtual int AddUpgraded(UpgradedHandler handler) = 0;
    // An unknown id (or 0) is ignored.
    virtual void RemoveUpgraded(int id) = 0;

    // A new container over the holder that ViewedHolder() names; it must not outlive
    // that holder. Throws as ViewedHolder() does.
    template <class T>
    std::unique_ptr<UpgradeContainer<T>> GetContainer();

    // The holder a container made by GetContainer views: the holder itself, or for a
    // container the holder it views. Throws std::logic_error for a holder that cannot
    // be viewed (Upgrades<T>, which is typed already).
    virtual IUpgradeHolder& ViewedHolder() = 0;

protected:
    IUpgradeHolder() = default;
    IUpgradeHolder(const IUpgradeHolder&) = default;
    IUpgradeHolder& operator=(const IUpgradeHolder&) = default;
};

// The step at `index` of `steps`, or null when there is none.
template <class Step>
std::shared_ptr<Step> StepAt(const std::vector<std::shared_ptr<Step>>& steps, int index) {
    if (index < 0 || index >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<std::size_t>(index)];
}

} // namespace Rampart::Meta::Upgrades
