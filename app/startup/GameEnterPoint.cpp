/*
 * Passes the start of the game scene on to the referenced game context, or logs an error naming
 * this object and starts nothing when the reference is empty.
 */
#include "app/startup/GameEnterPoint.h"

#include "battle/context/GameContext.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Startup {

void GameEnterPoint::Init() {
    auto* context = _gameContext.Get();
    if (!context) {
        Engine::Log::Error("GameEnterPoint on '{0}': no GameContext is set; the "
                           "game is not started",
                           GetSceneObject().Name());
        return;
    }
    Engine::Log::Info("GameEnterPoint: initialising the game context");
    context->Init();
}

} // namespace Rampart::App::Startup
