#pragma once
// The tutorial module: what guides the first levels. So far it holds the end of the
// opening cut scene.
//
// `CutsceneHPListener`: watches the health of a group of hittables (the player's tower:
// one per module) and raises its event asset the first time their health together,
// the sum of their health over the sum of their maximum health, falls strictly below
// `CutsceneSettings.HPPercentForEndCutScene` percent; never again afterwards. A member
// destroyed meanwhile counts with no health and the maximum it last had, so losing a
// module brings the share down rather than up. It is the level scene's watch over the
// tower (ITowerHealthWatch), whose event the scene wires to the cut scene's end
// (CutsceneUI).
//
// Lifetimes: the hittables are followed by reference and watched from the listener's
// first frame (Start) until it is destroyed; set `_damageables` before then.
//
// This folder owns the tutorial's components. It uses the engine's objects, the
// hittable component (combat/damage), the scriptable events (core/scriptable) and the
// root game configuration's cut-scene settings (app/config), and implements the level
// scene's interface of the watch (battle/scenes). Main thread only.

#include "app/config/CutsceneSettings.h"
#include "battle/scenes/ITowerHealthWatch.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Core::Scriptable {
class VoidEvent;
}

namespace Rampart::UI::Tutorial {

class CutsceneHPListener final : public Engine::Behaviour,
                                 public Corvane::Rampart::Core::Scenes::ITowerHealthWatch {
public:
    using CutsceneSettings = App::Config::CutsceneSettings;

    // Set in the builder (the wiring may set the hittables later, before Start).
    std::shared_ptr<Core::Scriptable::VoidEvent> _hpPercentReachedEvent;
    std::vector<Engine::Ref<Combat::Damage::DamageableLight>> _damageables;
    // Empty: taken from the root game configuration on first use, then kept.
    std::optional<CutsceneSettings> _settings;

    const CutsceneSettings& Settings();

    void Start() override;
    void OnDestroy() override;

    // ITowerHealthWatch: the members become `_damageables`.
    void Watch(std::vector<Engine::Ref<Combat::Damage::DamageableLight>> members) override;

    // Raises the event when the group's share of health is below the setting, once.
    void CheckHp(int hp);
    bool IsInvoked() const { return _invoked; }

    std::string TypeName() const override { return "CutsceneHPListener"; }

private:
    struct Watched {
        Engine::Ref<Combat::Damage::DamageableLight> Damageable;
        int Subscription = 0;
        int LastMaxHp = 0;
    };

    void Unsubscribe();

    std::vector<Watched> _watched;
    bool _invoked = false;
};

} // namespace Rampart::UI::Tutorial
