#pragma once
// The user-interface scene's builder: the screen-space canvas that the game's screens
// and popups are placed on, with the currency hub and its counters (ui/currency). It is loaded once at start-up beside the game scene and
// stays loaded for the run.
//
// This folder owns the interface scene builders. It uses the engine's UI model and the
// game's canvas scaler (core/screen) and the currency interface's builder.

namespace Engine {
class Scene;
}

namespace Rampart::UI::Scenes {

void BuildUIScene(Engine::Scene& scene);

} // namespace Rampart::UI::Scenes
