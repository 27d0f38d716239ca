#pragma once
// The keys of the template level generation on the event bus.
//
// Only the names reach the bus; the values must stay as they are, since scenes and
// editor data store them. Global namespace, like every key enumeration of the bus.
// Uses core/events/EventKey.h.

#include "core/events/EventKey.h"

#include <array>

enum class GenerateEnumEM : int {
    Generate = 0,
    Update = 1,
    SetPlayer = 2,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(GenerateEnumEM) {
    using enum GenerateEnumEM;
    using Name = Tq::EventManager::KeyName<GenerateEnumEM>;
    return std::array{Name{Generate, "Generate"}, Name{Update, "Update"}, Name{SetPlayer, "SetPlayer"}};
}
