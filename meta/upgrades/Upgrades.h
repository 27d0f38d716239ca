#pragma once
// `Upgrades<T>`: an upgrade track in memory, of steps of class T (a kind of Upgrade). Its
// index is not saved. The constructor stores the index it is given as it is (without
// the index rule), so the current step may be none until the index is set. It is typed
// already, so it cannot be viewed through a container: GetContainer throws.

#include "core/behaviours/Multicast.h"
#include "meta/upgrades/IUpgradeHolder.h"
#include "meta/upgrades/UpgradeIndex.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Rampart::Meta::Upgrades {

template <std::derived_from<Upgrade> T>
class Upgrades final : public IUpgradeHolder {
public:
    Upgrades(std::vector<std::shared_ptr<T>> steps, int currentIndex, bool looped)
        : Array(std::move(steps)), IsLooped(looped), _currentIndex(currentIndex) {}

    std::vector<std::shared_ptr<T>> Array;
    bool IsLooped = false;

    // Raised with the new current step whenever the index is set.
    Core::Behaviours::Multicast<Upgrades, const std::shared_ptr<T>&> Upgraded;

    std::vector<std::shared_ptr<Upgrade>> GetUpgrades() const override {
        return std::vector<std::shared_ptr<Upgrade>>(Array.begin(), Array.end());
    }
    bool IsLoopedUpgrades() const override { return IsLooped; }
    void SetIsLoopedUpgrades(bool looped) override { IsLooped = looped; }
    int CurrentUpgradeIndex() const override { return _currentIndex; }

    void SetCurrentUpgradeIndex(int value) override {
        _currentIndex = ResolveUpgradeIndex(value, static_cast<int>(Array.size()), IsLooped);
        if (!Array.empty()) {
            Upgraded.Raise(Array[static_cast<std::size_t>(_currentIndex)]);
        }
    }

    std::shared_ptr<Upgrade> CurrentUpgrade() const override { return Current(); }
    // The current step as a T.
    std::shared_ptr<T> Current() const { return StepAt(Array, _currentIndex); }

    int AddUpgraded(UpgradedHandler handler) override {
        if (!handler) {
            return 0;
        }
        return Upgraded.Subscribe(
            [handler = std::move(handler)](const std::shared_ptr<T>& step) { handler(step); });
    }
    void RemoveUpgraded(int id) override { Upgraded.Unsubscribe(id); }

    IUpgradeHolder& ViewedHolder() override {
        throw std::logic_error("Upgrades<T>::GetContainer is not implemented: the track is typed already; "
                               "read its Array");
    }

private:
    int _currentIndex = 0;
};

} // namespace Rampart::Meta::Upgrades
