#pragma once
// `UpgradeSettings`: the permanent-upgrade settings: the slots, and the level a
// duplicated module is raised to.

#include "app/config/UpgradeSlot.h"
#include "engine/json/Field.h"

#include <tuple>
#include <vector>

namespace Rampart::App::Config {

struct UpgradeSettings {
    // The level a module is raised to when the player gets a duplicate of it.
    int TargetLevelOnDuplicateModule = 3;
    std::vector<UpgradeSlot> UpgradeSlots;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("TargetLevelOnDuplicateModule", &UpgradeSettings::TargetLevelOnDuplicateModule),
            Engine::Field("UpgradeSlots", &UpgradeSettings::UpgradeSlots));
    }
};

} // namespace Rampart::App::Config
