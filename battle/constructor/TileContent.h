#pragma once
// `TileContent`: the base of every object that can stand on the tiles of a grid.

#include "engine/objects/Behaviour.h"

namespace Corvane::Rampart::Core::Constructor {

class TileContent : public Engine::Behaviour {
protected:
    TileContent() = default;
};

} // namespace Corvane::Rampart::Core::Constructor
