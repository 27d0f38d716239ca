#pragma once
// Head-up display: what the interface shows over the level besides the popups: the
// switch between the build-stage and fight interfaces by the level's stages
// (UIHandler.h, ConstructorUIHandler.h, FightUIHandler.h, laid out in HudBuilder.h), the
// level number and its progression strip, the fight's enemies bar, time left and
// reticle, the sound and haptics switches, the floating texts over the battlefield
// (`TextDamageManager`, the builder of their object in FloatingTextsBuilder.h) and the
// build stage's interstitial countdown (TimerForShowInterstitial.h, AdsTimer.h, its
// builder in InterstitialCountdownBuilder.h).
//
// This folder owns those. It uses the level, its fight and its aim point (battle/), the
// build-stage controls (ui/constructor), the floating texts (ui/floatingtext), the
// currency hub's counters (meta/currency), the widgets' looks and bars (ui/widgets,
// combat/bars), the sound player and haptics (app/sound, app/haptics), the
// advertisement gate and its settings (app/ads), the game context's levels manager,
// the engine's objects, routines, time, UI model and camera. Main thread only.
//
// `TextDamageManager`: the game's one way to the floating texts: `Show` hands a message,
// its world position (in the canvas's units: times the canvas's scale factor) and its
// message type to the floating-text manager. `Instance` holds the newest manager until
// it is destroyed; the fight reaches it from the money modules.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <string_view>

namespace Rampart::UI::FloatingText {
class FloatingTextManager;
}

namespace Rampart::UI::Hud {

class TextDamageManager final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<FloatingText::FloatingTextManager> _damageManager;

    static Engine::Ref<TextDamageManager> Instance() { return s_instance; }

    // Nothing without a floating-text manager.
    void Show(std::string_view message, Engine::Vector3 position, std::string_view typeMessage);

    // Becomes the instance and gives the floating texts the main camera.
    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "TextDamageManager"; }

private:
    static inline Engine::Ref<TextDamageManager> s_instance;
};

} // namespace Rampart::UI::Hud
