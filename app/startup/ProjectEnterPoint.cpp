/*
 * Runs the boot in five logged steps, from input settings through the context and last-session
 * time to the loading of the first scenes. A missing object in step 2 or 3 is logged and the boot
 * goes on, but step 5 cannot do without the loading screen and ends the boot there.
 */
#include "app/startup/ProjectEnterPoint.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/analytics/ProgressionEvents.h"
#include "app/loading/LoadingGameScene.h"
#include "app/loading/LoadingScreen.h"
#include "app/loading/LoadingUIScene.h"
#include "app/session/LastSessionHandler.h"
#include "app/startup/FatalStop.h"
#include "app/startup/ProjectContext.h"
#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <memory>

namespace Rampart::App::Startup {

void ProjectEnterPoint::Start() {
    Init();
}

void ProjectEnterPoint::Init() {
    // Tested before any step, so a stop raised earlier leaves input, services and scenes
    // untouched.
    if (FatalStop::IsRaised()) {
        Engine::Log::Error("Boot not started: the game is stopping for the fatal failure logged above");
        return;
    }
    const std::string& name = GetSceneObject().Name();
    Engine::Input::SetMultiTouchEnabled(false);
    Engine::Log::Info("Boot 1/5: multi-touch off");

    if (ProjectContext* context = _projectContext.Get()) {
        context->Init();
        Engine::Log::Info("Boot 2/5: project context initialised");
    } else {
        Engine::Log::Error("Boot 2/5: ProjectEnterPoint on '{0}' has no ProjectContext; skipped", name);
    }

    if (Session::LastSessionHandler* lastSession = _lastSessionHandler.Get()) {
        lastSession->Init();
        Engine::Log::Info("Boot 3/5: last-session time loaded");
    } else {
        Engine::Log::Error("Boot 3/5: ProjectEnterPoint on '{0}' has no "
                           "LastSessionHandler; skipped",
                           name);
    }

    Tq::EventManager::EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                                              ProgressionEvents::EnterInGame);
    Engine::Log::Info("Boot 4/5: entry analytics event published");

    // Goes through Instance() and not _projectContext, so it relies on the Init of step 2 having
    // set it. If that step was skipped and no context is current, the pointer is null and the boot
    // ends below.
    ProjectContext* current = ProjectContext::Instance();
    Loading::LoadingScreen* loadingScreen = current ? current->LoadingScreen.Get() : nullptr;
    if (!loadingScreen) {
        Engine::Log::Error("Boot 5/5: no loading screen to run the scene loads "
                           "behind; nothing is loaded");
        return;
    }
    Engine::Log::Info("Boot 5/5: loading the user-interface and game scenes");
    // Passes both loads in one call, with the user interface listed ahead of the game scene.
    loadingScreen->Execute(
        {std::make_shared<Loading::LoadingUIScene>(), std::make_shared<Loading::LoadingGameScene>()});
}

} // namespace Rampart::App::Startup
