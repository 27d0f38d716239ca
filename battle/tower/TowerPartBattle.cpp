/*
 * Holds what a module's fight behaviour does whatever its kind: it swaps the normal part for the
 * exploded one, switches the colliders, and takes on the team's layer and the visual preset's
 * material. Awake sets the state before the fight, Init follows the team holder, ActivateLogic
 * opens the fight and Die shows the wreck. Parts, colliders and material setter are each optional.
 */
#include "battle/tower/TowerPartBattle.h"

#include "battle/misc/CollidersHolder.h"
#include "combat/damage/ITeamHolder.h"
#include "combat/damage/TeamData.h"
#include "core/timers/MaterialSetter.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Battle::Tower {

void TowerPartBattle::Awake() {
    if (Engine::SceneObject* normal = _normalPart.Get()) {
        normal->SetActive(true);
    }
    if (Engine::SceneObject* exploded = _explodedPart.Get()) {
        exploded->SetActive(false);
    }
    if (Corvane::Rampart::Misc::CollidersHolder* colliders = _collidersHolder.Get()) {
        // The colliders stay off until ActivateLogic enables them.
        colliders->DisableAll();
    }
}

void TowerPartBattle::OnDestroy() {
    ReleaseTeamHolder();
}

// The preset is left unnamed because this base version makes no use of it; only the team holder is
// kept.
void TowerPartBattle::Init(BlockPreset&, Combat::Damage::ITeamHolder& teamHolder) {
    auto* holderComponent = dynamic_cast<Engine::Component*>(&teamHolder);
    if (holderComponent == nullptr) {
        Engine::ContractFailed("'{}': TowerPartBattle::Init refused: the team holder is not a component; "
                               "give it the module's hittable",
                               Name());
        return;
    }
    // Init runs again whenever the module refreshes its served behaviour, so the former
    // subscription must go first or one team change would be handled several times.
    ReleaseTeamHolder();
    _teamHolder = Engine::Ref<Engine::Component>(holderComponent);
    _teamSubscription = teamHolder.SubscribeTeamChanged(
        [this](const Combat::Damage::TeamData* teamData) { OnTeamChanged(teamData); });
}

void TowerPartBattle::ActivateLogic() {
    _events.OnStartAttackEvent.Invoke();
    if (Corvane::Rampart::Misc::CollidersHolder* colliders = _collidersHolder.Get()) {
        colliders->EnableAll();
    }
}

// The parts are swapped before the event, so its listeners find the wreck in place.
void TowerPartBattle::Die() {
    if (Engine::SceneObject* normal = _normalPart.Get()) {
        normal->SetActive(false);
    }
    if (Engine::SceneObject* exploded = _explodedPart.Get()) {
        exploded->SetActive(true);
    }
    _events.OnDestroyEvent.Invoke();
}

void TowerPartBattle::SetVisualPreset(const Core::Visuals::VisualPreset* preset, int level) {
    // Stored even when null, while the material then stays as it was.
    _visualPreset = preset;
    _visualLevel = level;
    Core::Timers::MaterialSetter* setter = _materialSetter.Get();
    if (preset == nullptr || setter == nullptr) {
        return;
    }
    if (std::shared_ptr<Engine::Material> material =
            Core::Visuals::FindPresetMaterial(preset->BlockMaterial, Name())) {
        setter->ChangeStartMaterial(std::move(material), true);
    }
}

// Player is the answer before Init and when the holder has no team data.
Combat::Damage::Team TowerPartBattle::Team() const {
    const Combat::Damage::ITeamHolder* holder = TeamHolder();
    const Combat::Damage::TeamData* data = holder != nullptr ? holder->TeamData() : nullptr;
    return data != nullptr ? data->Team : Combat::Damage::Team::Player;
}

Combat::Damage::ITeamHolder* TowerPartBattle::TeamHolder() const {
    return dynamic_cast<Combat::Damage::ITeamHolder*>(_teamHolder.Get());
}

void TowerPartBattle::OnTeamChanged(const Combat::Damage::TeamData* teamData) {
    Engine::SceneObject* normal = _normalPart.Get();
    if (teamData == nullptr || normal == nullptr) {
        return;
    }
    // Only the normal part takes the team's layer; the exploded part keeps its own.
    normal->SetLayer(teamData->Layer);
}

void TowerPartBattle::ReleaseTeamHolder() {
    // TeamHolder() reads _teamHolder, so unsubscribing has to come before the reset. With no
    // holder there is nothing to undo, which lets Init call this the first time.
    if (Combat::Damage::ITeamHolder* holder = TeamHolder()) {
        holder->UnsubscribeTeamChanged(_teamSubscription);
    }
    _teamHolder.Reset();
    _teamSubscription = 0;
}

} // namespace Rampart::Battle::Tower
