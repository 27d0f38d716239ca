#pragma once
// Start-up: the boot scene's entry object (`ProjectEnterPoint`), which turns the
// engine's start into the game's, the `ProjectContext` that holds the two loading
// overlays for the whole run, the game scene's entry object (`GameEnterPoint`), the
// application setup and the start-up hooks the executable runs once.
//
// This folder owns those, the executable's command line and scene list, the check of
// the configuration the boot depends on (BootConfigCheck.h) and the fatal stop with
// its message screen (FatalStop.h). It uses the engine, the configuration assets, the
// event bus and the analytics keys, the levels configuration (app/levels), the
// loading pipeline (app/loading), the last-session time (app/session), the haptics
// switch, and the game context of the tower game (battle/context), which the game
// scene's entry object starts by design.

#include "battle/context/EnterPoint.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::Session {
class LastSessionHandler;
}

namespace Rampart::App::Startup {

class ProjectContext;

class ProjectEnterPoint : public Corvane::Rampart::Core::EnterPoint {
public:
    // Set in the editor.
    Engine::Ref<ProjectContext> _projectContext;
    Engine::Ref<Rampart::App::Session::LastSessionHandler> _lastSessionHandler;

    // The boot sequence, in order: multi-touch off, the project context, the
    // last-session time, the analytics entry event, then the user-interface and game
    // scenes behind the loading screen. A missing reference is logged and its step
    // skipped; without a loading screen nothing is loaded. Once a fatal stop has been
    // raised (FatalStop.h) nothing runs: the game is on its way out.
    void Init() override;

    // The first-frame handler: runs Init and nothing else.
    void Start() override;

    std::string TypeName() const override { return "ProjectEnterPoint"; }
};

} // namespace Rampart::App::Startup
