#pragma once
// `LevelBase`: the component on the root object of a level scene through which the
// level loader starts the level it has just opened, handing it the level's
// extensions from the levels configuration.

#include "app/levels/LevelDataBase.h"
#include "engine/objects/Behaviour.h"

#include <vector>

namespace Corvane::Rampart::Core::Levels {

class LevelBase : public Engine::Behaviour {
public:
    // Starts the level; it is fully initialised when this returns. `data` is the
    // level's extensions in order (entries may be empty); valid for this call only.
    virtual void Init(const std::vector<::Rampart::App::Levels::AdditionData>& data) = 0;
};

} // namespace Corvane::Rampart::Core::Levels
