#pragma once
// `TeamVisualSwitcherBase`: the base of the components that re-skin an object by the
// side its team holder (a component implementing Combat::Damage::ITeamHolder, usually
// the object's DamageableLight) fights for. While enabled it follows the holder's team
// changes, so every change re-skins the object at once.
//
// A switcher follows one holder at a time: `SetTeamHolder` leaves the holder it
// followed before, so a holder that is no longer the object's cannot re-skin it.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rampart::Combat::Damage {
class ITeamHolder;
struct TeamData;
} // namespace Rampart::Combat::Damage

namespace Rampart::Core::Visuals {

class TeamVisualSwitcherBase : public Engine::Behaviour {
public:
    // Set in the editor: the component implementing ITeamHolder; another kind of
    // component counts as none.
    Engine::Ref<Engine::Component> _team;
    // Re-skin at once each time the switcher is enabled.
    bool _switchOnEnable = false;

    // Re-skins the object for the holder's present side. Without a holder, nothing
    // (logged).
    void UpdateVisual();
    // Follows `team` from now on and re-skins at once, enabled or not. The holder must
    // be a component (so that the switcher can tell when it is gone); another kind is a
    // broken contract and refused.
    void SetTeamHolder(Combat::Damage::ITeamHolder& team);

    // The object's look for `team`'s side.
    virtual void SwitchVisual(const Combat::Damage::TeamData& team) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    TeamVisualSwitcherBase() = default;

private:
    Combat::Damage::ITeamHolder* Holder() const;
    void Follow();
    void StopFollowing();
    // A side the damage configuration has no entry for leaves the look as it is.
    void OnTeamChanged(const Combat::Damage::TeamData* team);

    // The holder the subscription was made on; empty while none is held.
    Engine::Ref<Engine::Component> _followed;
    int _subscription = 0;
};

} // namespace Rampart::Core::Visuals
