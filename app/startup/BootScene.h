#pragma once
// The boot scene's builder: the project entry point and context with the two loading
// overlays, the last-session time, and the run-wide services (save invoker and saves
// watcher, haptics, notification channels, review prompt, sound and music). The boot
// scene is never unloaded, so all of them live for the whole run.

namespace Engine {
class Scene;
}

namespace Rampart::App::Startup {

void BuildBootScene(Engine::Scene& scene);

} // namespace Rampart::App::Startup
