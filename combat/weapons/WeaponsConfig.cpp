/*
 * Finds ammunition kinds and gun presets by name, scanning the configured lists in order.
 */
#include "combat/weapons/WeaponsConfig.h"

#include <algorithm>

namespace Rampart::Combat::Weapons {

namespace {

// With duplicate names the first entry wins. The pointer leads into the vector itself, so adding
// or removing entries may invalidate it.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    auto found = std::find_if(entries.begin(), entries.end(), [name](const Entry& entry) { return entry.Name == name; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const Ammo::AmmoConfig* WeaponsConfig::FindAmmo(std::string_view name) const {
    return FindByName(Ammo, name);
}

const GunPreset* WeaponsConfig::FindGun(std::string_view name) const {
    return FindByName(Guns, name);
}

} // namespace Rampart::Combat::Weapons
