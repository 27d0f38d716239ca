#pragma once
// `ProjectContext`: the boot scene's holder of the two loading overlays. The boot
// scene is never unloaded, so the overlays and this object live for the whole run;
// every scene switch reaches them through `Instance()`.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::Loading {
class LoadingScreen;
class SplashScreen;
} // namespace Rampart::App::Loading

namespace Rampart::App::Startup {

class ProjectContext : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Rampart::App::Loading::LoadingScreen> LoadingScreen;
    Engine::Ref<Rampart::App::Loading::SplashScreen> SplashScreen;

    // The context made current by Init; null before that and once its object is gone.
    static ProjectContext* Instance();

    // Becomes the Instance, then initialises the loading screen, then the splash
    // screen (both hidden, input passing). A missing overlay is logged and skipped.
    void Init();

    std::string TypeName() const override { return "ProjectContext"; }

private:
    static inline Engine::Ref<ProjectContext> _instance;
};

} // namespace Rampart::App::Startup
