#pragma once
// `FlyBagItem`: one kind of flying bonus bag in the root configuration's fly-bag
// settings: on which levels it flies, when and how long, the money it pays and the
// template of its view.

#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::App::Flybag {

struct FlyBagItem {
    // -1: every level; 0: only level 0; otherwise the multiples of it.
    int TargetLevel = 0;
    // Money paid when the advertisement is watched.
    int RewardCurrencyCount = 0;
    // The template of the bag's view (a FlyBagView at its root).
    std::string View;
    // Seconds between the build screen's activation and the bag's appearance.
    float DelayBeforeStart = 2.0f;
    // Seconds of the flight along the whole path.
    float Duration = 10.0f;
    // First level at which the item may fit.
    int StartShowLevel = 3;

    // Whether the item flies on `level` (the count of completed levels).
    bool Fits(int level) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("TargetLevel", &FlyBagItem::TargetLevel),
                               Engine::Field("RewardCurrencyCount", &FlyBagItem::RewardCurrencyCount),
                               Engine::Field("View", &FlyBagItem::View),
                               Engine::Field("DelayBeforeStart", &FlyBagItem::DelayBeforeStart),
                               Engine::Field("Duration", &FlyBagItem::Duration),
                               Engine::Field("StartShowLevel", &FlyBagItem::StartShowLevel));
    }
};

} // namespace Rampart::App::Flybag
