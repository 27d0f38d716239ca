#pragma once
// `PlacementMode`: the highlight of a build tile and the look of a block while blocks
// are being placed: a place the dragged block may take, a place it may not, or a block
// it may merge into.

#include <cstdint>

namespace Corvane::Rampart::Core::Constructor {

enum class PlacementMode : std::int32_t {
    None = 0,
    PossiblePlace = 1,
    Blocked = 2,
    PossibleMerge = 3,
};

} // namespace Corvane::Rampart::Core::Constructor
