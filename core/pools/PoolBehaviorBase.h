#pragma once
// `PoolBehaviorBase`: the editor-set fields of every keyed pool component.

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Pools {

class PoolBehaviorBase : public Engine::Behaviour {
public:
    // The key the pool registers under.
    std::string PoolKey;
    // Copies made in advance.
    int InitializeCount = 10;
    // Attach a beacon to each object handed out by GetObject.
    bool needPoolBeacon = true;
    // Record each object handed out by GetObject in the component storage.
    bool needSaveCS = true;
};

} // namespace Rampart::Core::Pools
