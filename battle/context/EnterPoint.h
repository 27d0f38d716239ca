#pragma once
// `EnterPoint`: the entry object of a scene. A scene loader finds the first one on the
// root objects of the scene it has just loaded and calls `Init()` once: the boot scene's
// project entry point, the game scene's entry point and the map scene's entry point
// derive it.

#include "engine/objects/Behaviour.h"

namespace Corvane::Rampart::Core {

class EnterPoint : public Engine::Behaviour {
public:
    virtual void Init() = 0;
};

} // namespace Corvane::Rampart::Core
