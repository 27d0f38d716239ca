#pragma once
// The loading pipeline: every scene switch runs as an ordered list of small loading
// operations behind one of the two overlays of the boot scene (LoadingScreen.h,
// SplashScreen.h). An operation is built for one run and has one routine; the overlay
// resumes it frame by frame on its own scene object, so unloading level or map scenes
// meanwhile does not stop it.
//
// This folder owns the operations, the overlays and the scene queries they use. It uses
// the engine's scenes, routines, UI model and resources, the configuration assets, and
// the level-loading operation of the tower game (battle/loading/LoadingLevel.h), which
// the game-scene operation runs after the game scene's entry object.

#include "engine/routines/Routine.h"

namespace Rampart::App::Loading {

class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;

    // The operation's work as a routine; it ends when the work is done. Called once.
    virtual Engine::Routine Load() = 0;

protected:
    IAsyncOperation() = default;
    IAsyncOperation(const IAsyncOperation&) = default;
    IAsyncOperation& operator=(const IAsyncOperation&) = default;
};

} // namespace Rampart::App::Loading
