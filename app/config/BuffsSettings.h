#pragma once
// `BuffsSettings`: when buff crates start dropping in fights, how long each waits, and
// the buffs a crate can give.

#include "engine/json/Field.h"

#include <string>
#include <tuple>
#include <vector>

namespace Rampart::App::Config {

struct BuffsSettings {
    // The first level whose fights drop crates.
    int BeginDropLevel = 3;
    // Crates drop on the levels that are multiples of this (of 0: level 0 alone).
    int DropLevelStep = 3;
    // Seconds waited before each crate of a fight, from the previous crate or the start.
    std::vector<int> TimesForSpawnBooster;
    // The paths of the buff assets (resources/Buffs/) a crate gives one of. Paths, not
    // the assets: the buffs are a later layer's, which loads them.
    std::vector<std::string> DroppingBuffs;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("BeginDropLevel", &BuffsSettings::BeginDropLevel),
                               Engine::Field("DropLevelStep", &BuffsSettings::DropLevelStep),
                               Engine::Field("TimesForSpawnBooster", &BuffsSettings::TimesForSpawnBooster),
                               Engine::Field("DroppingBuffs", &BuffsSettings::DroppingBuffs));
    }
};

} // namespace Rampart::App::Config
