#pragma once
// The head-up display on the game's canvas, laid out for the portrait picture in the
// canvas units of the 1080 × 1920 reference screen (a unit is half a pixel at 540 × 960).
// Measured from the top left corner:
//
//   build stage                                 fight
//   money · "关卡 N" · gems        (40–140)      stars · enemies bar or time left · —
//   map button place [40–280]      (160–300)
//     interstitial countdown [455–625] (150–340), start-fight button on the right
//   restore · sell all · upgrades  (340–460)
//   progression strip [40–900]     (470–570)    the reticle wherever the aim point is
//   wave strip [40–900]            (580–690)
//   sound and haptics switches [920–1040] beside the two strips
//   the grid, then the shop strip along the bottom
//
// The map button's place is left free here: the map's own builder puts its button there.
// `UIHandler` on the display's root switches the build-stage and fight parts by the
// level's stages, heard through the shared level events (battle/level/LevelEventAssets.h).

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Hud {

class UIHandler;

// The map button's rect in the build stage, in the units above: left, top, right, bottom.
struct HudRect {
    float Left, Top, Right, Bottom;
};
inline constexpr HudRect MapButtonPlace{40.0f, 160.0f, 280.0f, 300.0f};

// Under `canvas` (the game canvas's object, whose Canvas converts screen points): the
// build-stage controls (ui/constructor) with the level's widgets, the fight's widgets
// and the interstitial countdown, under one root that the map can hide.
UIHandler& BuildHud(Engine::SceneObject& canvas);

} // namespace Rampart::UI::Hud
