#pragma once
// `FlyBagSettings`: the kinds of flying bonus bag, in the order the build screen tries
// them (the first that fits the level flies).

#include "app/flybag/FlyBagItem.h"
#include "engine/json/Field.h"

#include <tuple>
#include <vector>

namespace Rampart::App::Config {

struct FlyBagSettings {
    std::vector<Flybag::FlyBagItem> Items;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Items", &FlyBagSettings::Items)); }
};

} // namespace Rampart::App::Config
