#pragma once
// `BuffsSettings`: when buff crates start dropping in fights and how long each waits.
// The buffs a crate can give join the record with the buff configurations.

#include "engine/json/Field.h"

#include <tuple>
#include <vector>

namespace Rampart::App::Config {

struct BuffsSettings {
    // The first level whose fights drop crates.
    int BeginDropLevel = 3;
    // Crates drop on every this-many levels after the first.
    int DropLevelStep = 3;
    // Seconds waited before each crate of a fight, from the previous crate or the start.
    std::vector<int> TimesForSpawnBooster;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("BeginDropLevel", &BuffsSettings::BeginDropLevel),
                               Engine::Field("DropLevelStep", &BuffsSettings::DropLevelStep),
                               Engine::Field("TimesForSpawnBooster", &BuffsSettings::TimesForSpawnBooster));
    }
};

} // namespace Rampart::App::Config
