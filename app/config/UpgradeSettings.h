#pragma once
// `UpgradeSettings`: the permanent-upgrade settings. The upgrade slots join the record
// with the upgrade types.

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::Config {

struct UpgradeSettings {
    // The level a module is raised to when the player gets a duplicate of it.
    int TargetLevelOnDuplicateModule = 3;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("TargetLevelOnDuplicateModule", &UpgradeSettings::TargetLevelOnDuplicateModule));
    }
};

} // namespace Rampart::App::Config
