#pragma once
// The user-interface scene's builder: the screen-space canvas that the game's screens
// and popups are placed on: the head-up display with the build stage's controls
// (ui/hud, ui/constructor), the currency hub and its counters (ui/currency), and the
// game screen (ui/popups) with its popup
// layer over the whole canvas, drawn last; beside the canvas, the floating texts over
// the battlefield (ui/hud). It is loaded once at start-up beside the
// game scene and stays loaded for the run.
//
// This folder owns the interface scene builders. It uses the engine's UI model, the
// game's canvas scaler (core/screen), the builders of the head-up display, of the
// currency interface and of the floating texts, the popup framework and the widgets' look.

namespace Engine {
class Scene;
}

namespace Rampart::UI::Scenes {

void BuildUIScene(Engine::Scene& scene);

} // namespace Rampart::UI::Scenes
