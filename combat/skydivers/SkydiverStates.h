#pragma once
// `SkydiverStates`: the skydiver's states; the value is also the index of the state
// object in the state manager's list.

namespace Rampart::Combat::Skydivers {

enum class SkydiverStates : int {
    Idle = 0,
    Attack = 1,
    Fall = 2,
    GetUp = 3,
    Die = 4,
    None = 5,
};

} // namespace Rampart::Combat::Skydivers
