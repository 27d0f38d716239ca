/*
 * Keeps a subscription to the team holder and passes each team it reports to the derived class's
 * `SwitchVisual`. `_team` is the holder wanted and `_followed` the one subscribed to; `Follow`
 * brings the two together and `StopFollowing` undoes it. Enabling, disabling and a new holder all
 * go through this pair.
 */
#include "core/visuals/TeamVisualSwitcherBase.h"

#include "combat/damage/ITeamHolder.h"
#include "combat/damage/TeamData.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

namespace Rampart::Core::Visuals {

void TeamVisualSwitcherBase::UpdateVisual() {
    Combat::Damage::ITeamHolder* holder = Holder();
    if (!holder) {
        Engine::Log::Warning("'{0}': {1} has no team holder; its look stays as it is", Name(), TypeName());
        return;
    }
    OnTeamChanged(holder->TeamData());
}

void TeamVisualSwitcherBase::SetTeamHolder(Combat::Damage::ITeamHolder& team) {
    auto* component = dynamic_cast<Engine::Component*>(&team);
    if (!component) {
        Engine::ContractFailed(
            "'{0}': {1}::SetTeamHolder refused: the team holder is not a component; give it "
            "the holder's component",
            Name(), TypeName());
        return;
    }
    // Cleared first, `_followed` can no longer match `_team`, so `Follow` subscribes anew even
    // when the same holder is given again.
    StopFollowing();
    _team = Engine::Ref<Engine::Component>(component);
    Follow();
    OnTeamChanged(team.TeamData());
}

void TeamVisualSwitcherBase::OnEnable() {
    Combat::Damage::ITeamHolder* holder = Holder();
    if (!holder) {
        return;
    }
    Follow();
    if (_switchOnEnable) {
        OnTeamChanged(holder->TeamData());
    }
}

void TeamVisualSwitcherBase::OnDisable() {
    StopFollowing();
}

void TeamVisualSwitcherBase::OnDestroy() {
    // A holder given while the switcher was off is followed without an enable to pair it.
    StopFollowing();
}

Combat::Damage::ITeamHolder* TeamVisualSwitcherBase::Holder() const {
    // An unset reference, a destroyed component and one of another kind all come out as null here.
    return dynamic_cast<Combat::Damage::ITeamHolder*>(_team.Get());
}

void TeamVisualSwitcherBase::Follow() {
    Combat::Damage::ITeamHolder* holder = Holder();
    // Stops a second subscription, as when a holder is given while the switcher is disabled and
    // `OnEnable` then follows it again.
    const bool alreadyFollowed = _followed && _followed == _team;
    if (!holder || alreadyFollowed) {
        return;
    }
    StopFollowing();
    // The callback captures `this`, so it must be removed before the switcher is destroyed.
    _subscription =
        holder->SubscribeTeamChanged([this](const Combat::Damage::TeamData* team) { OnTeamChanged(team); });
    _followed = _team;
}

void TeamVisualSwitcherBase::StopFollowing() {
    // A holder that is already gone needs no unsubscribing; only the record of it is cleared.
    if (auto* followed = dynamic_cast<Combat::Damage::ITeamHolder*>(_followed.Get())) {
        followed->UnsubscribeTeamChanged(_subscription);
    }
    _followed.Reset();
    _subscription = 0;
}

void TeamVisualSwitcherBase::OnTeamChanged(const Combat::Damage::TeamData* team) {
    if (!team) {
        Engine::Log::Warning("'{0}': the damage configuration has no entry for the side; {1} leaves the look "
                             "as it is",
                             Name(), TypeName());
        return;
    }
    SwitchVisual(*team);
}

} // namespace Rampart::Core::Visuals
