#pragma once
// `UnloadingLevel`: closes the current level before a trip to the map: the loaded
// "Environment…" scene, then the "Level…" scene.

#include "app/loading/IAsyncOperation.h"

namespace Rampart::App::Loading {

class UnloadingLevel final : public IAsyncOperation {
public:
    // Runs LoadingLevel(true).CleanUp() to its end; needs the initialised game context.
    Engine::Routine Load() override;
};

} // namespace Rampart::App::Loading
