#pragma once
// The build stage's interstitial countdown as the head-up display shows it: a small
// dial at the top of the screen, under the level number (HudBuilder.h), that empties
// over the last seconds before the interstitial with the seconds left in its middle
// ("0:04" … "0:00"), and a caption "Ad in" above it. Laid out in the canvas units of the
// 1080 × 1920 design, so it reads at 540 × 960.

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Hud {

class TimerForShowInterstitial;

// Under `parent` (the head-up display's canvas). The returned component's object is
// left inactive, its dial hidden: the head-up display activates the object and calls
// TimerForShowInterstitial::Init when the level enters the build stage, and
// deactivates it in every other stage.
TimerForShowInterstitial& BuildInterstitialCountdown(Engine::SceneObject& parent);

} // namespace Rampart::UI::Hud
