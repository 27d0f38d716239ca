#pragma once
// `UpgradeSlot`: one permanent upgrade the player buys level by level with gems: its
// icon and title, the buff whose first step (a level-track step) tells the bonus per
// level, the highest level and the price parameters, and the price of the first level.

#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::App::Config {

struct UpgradeSlot {
    // A sprite path.
    std::string Icon;
    std::string Title;
    // The path of the slot's buff asset (resources/Buffs/). A path, not the asset: the
    // buffs are a later layer's, which loads it.
    std::string Buff;
    // Gems: the price of level 0 → 1.
    int StartPrice = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Icon", &UpgradeSlot::Icon),
                               Engine::Field("Title", &UpgradeSlot::Title),
                               Engine::Field("_buff", &UpgradeSlot::Buff),
                               Engine::Field("StartPrice", &UpgradeSlot::StartPrice));
    }
};

} // namespace Rampart::App::Config
