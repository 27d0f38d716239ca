/*
 * Stores the resolved index before raising the event, so a handler that asks for the current step
 * gets the new one.
 */
#include "meta/upgrades/KineUpgrades.h"

#include "meta/upgrades/UpgradeIndex.h"

namespace Rampart::Meta::Upgrades {

void KineUpgrades::SetCurrentUpgradeIndex(int value) {
    _currentIndex = ResolveUpgradeIndex(value, static_cast<int>(Upgrades.size()), IsLooped);
    if (!Upgrades.empty()) {
        Upgraded.Raise(Upgrades[static_cast<std::size_t>(_currentIndex)]);
    }
}

} // namespace Rampart::Meta::Upgrades
