#pragma once
// `TowerPartBattle`: the fight behaviour of one level of a module, the base of the
// kinds: guns (AttackingBlock.h, automatic and manual), shields (ShieldBlock.h, and
// the deflector that counts towards the tower's damage per second), the money block,
// the core and the passive blocks. A module carries one behaviour per level under its
// logic parent; only its level's behaviour is active and initialised (TowerPart.h).
//
// The base owns the module's intact and wrecked looks, the colliders that stay off
// until the fight starts (`ActivateLogic`), the material setter that wears the side's
// block material, and the side: once initialised it follows its team holder (the
// module's hittable), and each change of side moves the intact look to that side's
// physics layer, so the other side's shots find it.
//
// A behaviour may be initialised again (a level change, buffs applied again); it then
// takes the new preset and follows the new holder only. Main thread only.

#include "combat/damage/Team.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {
class SceneObject;
}
namespace Corvane::Rampart::Misc {
class CollidersHolder;
}
namespace Rampart::Combat::Damage {
class ITeamHolder;
struct TeamData;
} // namespace Rampart::Combat::Damage
namespace Rampart::Core::Timers {
class MaterialSetter;
}
namespace Rampart::Core::Visuals {
struct VisualPreset;
}

namespace Rampart::Battle::Tower {

class BlockPreset;

class TowerPartBattle : public Engine::Behaviour {
public:
    struct Events {
        Engine::UiEvent<> OnDestroyEvent;
        Engine::UiEvent<> OnStartAttackEvent;
    };

    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _normalPart;
    Engine::Ref<Engine::SceneObject> _explodedPart;
    Engine::Ref<Corvane::Rampart::Misc::CollidersHolder> _collidersHolder;
    Engine::Ref<Core::Timers::MaterialSetter> _materialSetter;
    Events _events;

    // The intact look shown, the wrecked one hidden, every collider off.
    void Awake() override;
    void OnDestroy() override;

    // Follows `teamHolder`'s side from now on (it must be a component, so that the
    // behaviour can tell when it is gone; another kind is a broken contract, refused).
    // `preset` is the one of the module's level; the base keeps nothing of it.
    virtual void Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder);
    // Raises OnStartAttackEvent and switches the colliders on.
    virtual void ActivateLogic();
    virtual void DisableLogic() {}
    // The wrecked look instead of the intact one, then OnDestroyEvent.
    virtual void Die();
    // Keeps the look and its level; the side's block material becomes the material
    // setter's start material, worn at once (a look without one leaves the material).
    virtual void SetVisualPreset(const Core::Visuals::VisualPreset* preset, int level);

    // The side of the holder; Player before Init (or once the holder is gone).
    Combat::Damage::Team Team() const;
    // Null before Init and once the holder is gone.
    Combat::Damage::ITeamHolder* TeamHolder() const;
    const Core::Visuals::VisualPreset* VisualPreset() const { return _visualPreset; }
    int VisualLevel() const { return _visualLevel; }

    std::string TypeName() const override { return "TowerPartBattle"; }

private:
    void OnTeamChanged(const Combat::Damage::TeamData* teamData);
    void ReleaseTeamHolder();

    Engine::Ref<Engine::Component> _teamHolder;
    int _teamSubscription = 0;
    // Valid while the visual service that gave it lives (for the run).
    const Core::Visuals::VisualPreset* _visualPreset = nullptr;
    int _visualLevel = 0;
};

} // namespace Rampart::Battle::Tower
