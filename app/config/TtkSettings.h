#pragma once
// `TtkSettings`: the constants of enemy health balancing by time to kill. The enemy
// buff applier names it as its own `EnemyBuffApplier::TtkSettings` (an alias of this).

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::Config {

struct TtkSettings {
    // Seconds: below MinTtk the enemies get more health, above MaxTtk less.
    int MinTtk = 15;
    int MaxTtk = 30;
    float HpMultIncreasingStep = 0.1f;
    float HpMultDecreaseStep = 0.02f;
    float MinHpMultiplier = 0.5f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("MinTtk", &TtkSettings::MinTtk),
                               Engine::Field("MaxTtk", &TtkSettings::MaxTtk),
                               Engine::Field("HpMultIncreasingStep", &TtkSettings::HpMultIncreasingStep),
                               Engine::Field("HpMultDecreaseStep", &TtkSettings::HpMultDecreaseStep),
                               Engine::Field("MinHpMultiplier", &TtkSettings::MinHpMultiplier));
    }
};

} // namespace Rampart::App::Config
