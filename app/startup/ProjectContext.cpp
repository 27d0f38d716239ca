/*
 * Publishes itself as the current context and then initialises the two overlays it refers to, each
 * independently of the other.
 */
#include "app/startup/ProjectContext.h"

#include "app/loading/LoadingScreen.h"
#include "app/loading/SplashScreen.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Startup {

ProjectContext* ProjectContext::Instance() {
    return _instance.Get();
}

void ProjectContext::Init() {
    // Set before the overlays are touched, so Instance() already answers while they initialise,
    // and also when one of them is missing.
    _instance = Engine::Ref<ProjectContext>(this);
    if (Loading::LoadingScreen* loadingScreen = LoadingScreen.Get()) {
        loadingScreen->Init();
    } else {
        Engine::Log::Error("ProjectContext on '{0}': no LoadingScreen is set", GetSceneObject().Name());
    }
    if (Loading::SplashScreen* splashScreen = SplashScreen.Get()) {
        splashScreen->Init();
    } else {
        Engine::Log::Error("ProjectContext on '{0}': no SplashScreen is set", GetSceneObject().Name());
    }
    Engine::Log::Info("Start-up: project context ready");
}

} // namespace Rampart::App::Startup
