#pragma once
// `MaterialType`: which material of a visual preset a team-coloured renderer wears.

#include <cstdint>

namespace Rampart::Core::Visuals {

enum class MaterialType : std::int32_t {
    Common = 0,
    Rocket = 1,
    Bullet = 2,
    Block = 3,
};

} // namespace Rampart::Core::Visuals
