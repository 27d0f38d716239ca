#pragma once
// `PlayerParameters`: an editor record of the older template game; nothing reads it.
// The field keeps the name it is stored under.

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::GameState {

struct PlayerParameters {
    bool godMode = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("godMode", &PlayerParameters::godMode));
    }
};

} // namespace Rampart::App::GameState
