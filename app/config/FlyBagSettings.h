#pragma once
// `FlyBagSettings`: the flying bonus bag's settings. Its item list joins the record
// with the bag's item type; until then the record has no fields and reads any object.

#include <tuple>

namespace Rampart::App::Config {

struct FlyBagSettings {
    static constexpr auto Fields() { return std::make_tuple(); }
};

} // namespace Rampart::App::Config
