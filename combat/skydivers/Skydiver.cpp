/*
 * Wires a skydiver's parts together in Init and then reacts to their events: a parachute shot
 * away, the landing, and death. Init first drops old subscriptions, checks the configuration and
 * parts, and either refuses the skydiver or builds its states before anything that could ask for a
 * state change. The parachutes and their subscription numbers are two lists matched by index, so
 * whatever changes one must change the other. ReportDeath is reached from refusal, death and
 * destruction, and the spawner's count relies on repeats adding nothing.
 */
#include "combat/skydivers/Skydiver.h"

#include "combat/actors/SkydiverConfig.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/EnemyDetector.h"
#include "combat/props/GroundChecker.h"
#include "combat/props/Parachute.h"
#include "combat/skydivers/DeflectionHandler.h"
#include "combat/skydivers/SkydiverDeathHandler.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "combat/skydivers/states/SkydiverAttackState.h"
#include "combat/skydivers/states/SkydiverDieState.h"
#include "combat/skydivers/states/SkydiverGetUpState.h"
#include "combat/skydivers/states/SkydiverIdleState.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/effects/SyncTransforms.h"
#include "core/visuals/VisualChanger.h"
#include "engine/log/Contract.h"
#include "engine/objects/Object.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <utility>

namespace Rampart::Combat::Skydivers {

// Defined here, where the classes that the header merely declares for its references are complete.
Skydiver::Skydiver() = default;
Skydiver::~Skydiver() = default;

void Skydiver::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                    Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService) {
    Init(handler, std::move(actorConfig), buffManager, visualService, nullptr);
}

void Skydiver::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                    Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService,
                    DeflectionHandler* deflectionHandler) {
    ActorHolder::Init(handler, std::move(actorConfig), buffManager, visualService);
    // A second Init would otherwise leave the earlier callbacks in place, and one death would be
    // handled twice.
    Unsubscribe();
    // A plain pointer into the configuration handed to the base, not a second owner; it is null
    // when the kind is wrong.
    _config = dynamic_cast<Actors::SkydiverConfig*>(ActorHolder::Config());
    if (!_config || MissingPart()) {
        Refuse();
        return;
    }
    Damage::DamageableLight& damageable = *Damageable();
    SetupDamageable();
    damageable.SetTeam(Damage::Team::Enemy);
    // Remembered apart from the part itself, so that Unsubscribe goes to the very object that was
    // subscribed to.
    _followedDamageable = damageable;
    _deathSubscription = damageable.OnDeath.Subscribe([this] { Damageable_OnDeath(); });

    // Idle is entered before the detector has its view and side, as the spawner has
    // always started skydivers: the first look happens with the template's view.
    BuildStates();
    _stateManager->ChangeState(SkydiverStates::Idle);
    // Comes after the states are built, because losing the last parachute asks the state manager
    // for Fall.
    InitParachutes(_config->ParachuteHP);
    _deflectionHandler = deflectionHandler;
    _weaponBehaviour->Init(TeamData());
    // The side is read back from the hittable, so SetTeam has to come before this.
    _enemyDetector->Init(_config->ViewRadius.Value(), damageable.Team());
    // The direction and whether it already moves stay as on the template, so the descent
    // goes on at once.
    _movement->SetSpeed(_config->MovementSpeed.Value());
    _followedGroundChecker = _groundChecker;
    _landedSubscription = _groundChecker->Landed.Subscribe([this] { OnLanded(); });
    if (Core::Visuals::VisualChanger* visualChanger = _visualChanger.Get(); visualChanger && VisualPreset()) {
        visualChanger->UpdateVisual(*VisualPreset());
    }
}

// The first gap found is the one named. Parachutes, the focus point and the visual changer are not
// checked, since the skydiver works without them.
const char* Skydiver::MissingPart() const {
    if (!_damageable) {
        return "hittable (_damageable)";
    }
    if (!_stateManager) {
        return "state manager (_stateManager)";
    }
    if (!_movement) {
        return "movement (_movement)";
    }
    if (!_weaponBehaviour) {
        return "gun (_weaponBehaviour)";
    }
    if (!_enemyDetector) {
        return "detector (_enemyDetector)";
    }
    if (!_groundChecker) {
        return "ground checker (_groundChecker)";
    }
    if (!_animator) {
        return "animator (_animator)";
    }
    if (!_deathHandler) {
        return "death handler (_deathHandler)";
    }
    return nullptr;
}

// A skydiver that cannot work would otherwise sink unseen by the fight, which waits for
// every enemy's death: it is counted dead at once and removed.
void Skydiver::Refuse() {
    // A missing part is reported even if the configuration is wrong as well; the other branch is
    // reached when every part is there, so the cast must have failed.
    if (const char* missing = MissingPart()) {
        Engine::ContractFailed(
            "'{0}' cannot be a skydiver: its template has no {1}; it is removed and counted "
            "dead",
            Name(), missing);
    } else {
        const Actors::ActorConfig* given = ActorHolder::Config();
        Engine::ContractFailed(
            "'{0}' was given the configuration '{1}', which is not a SkydiverConfig; give the "
            "skydiver one of its own kind. It is removed and counted dead",
            Name(), given ? given->Name : std::string("(none)"));
    }
    ReportDeath();
    Engine::Object::Destroy(GetSceneObject());
}

void Skydiver::BuildStates() {
    SkydiverStateManager& manager = *_stateManager;
    Core::Animation::UnitAnimatorController& animator = *_animator;
    Props::EnemyDetector& detector = *_enemyDetector;
    // The states take references to these parts, which is why MissingPart must have passed first.
    // The focus point goes in as a pointer because it may be null.
    manager.Init(std::make_unique<SkydiverIdleState>(animator, detector, manager),
                 std::make_unique<SkydiverAttackState>(detector, animator, _syncTransforms.Get(),
                                                       *_weaponBehaviour, manager, *this),
                 std::make_unique<SkydiverFallingState>(_settings, GetTransform(), *Damageable(), *_movement,
                                                        animator, manager, *_groundChecker),
                 std::make_unique<SkydiverGetUpState>(animator, manager, detector, GetTransform()),
                 std::make_unique<SkydiverDieState>());
}

void Skydiver::InitParachutes(int hp) {
    // Sized for every entry, with 0 for an empty one, so that indices match even when a parachute
    // is skipped.
    _parachuteSubscriptions.assign(_parachutes.size(), 0);
    for (std::size_t i = 0; i < _parachutes.size(); ++i) {
        Props::Parachute* parachute = _parachutes[i].Get();
        if (!parachute) {
            continue;
        }
        parachute->Init(hp);
        _parachuteSubscriptions[i] =
            parachute->Destroyed.Subscribe([this](Props::Parachute& shot) { Parachute_Destroyed(shot); });
    }
}

void Skydiver::Unsubscribe() {
    if (Damage::DamageableLight* damageable = _followedDamageable.Get()) {
        damageable->OnDeath.Unsubscribe(_deathSubscription);
    }
    // Forgetting the object and its number makes a second call, such as OnDestroy after a refused
    // Init, find nothing to release here.
    _followedDamageable.Reset();
    _deathSubscription = 0;
    if (Props::GroundChecker* groundChecker = _followedGroundChecker.Get()) {
        groundChecker->Landed.Unsubscribe(_landedSubscription);
    }
    _followedGroundChecker.Reset();
    _landedSubscription = 0;
    ReleaseParachutes();
}

void Skydiver::ReleaseParachutes() {
    // Before Init the number list is empty and the loop does nothing; both bounds are tested
    // because the parachute list can be filled without it.
    for (std::size_t i = 0; i < _parachuteSubscriptions.size() && i < _parachutes.size(); ++i) {
        if (Props::Parachute* parachute = _parachutes[i].Get()) {
            parachute->Destroyed.Unsubscribe(_parachuteSubscriptions[i]);
        }
    }
    _parachuteSubscriptions.assign(_parachutes.size(), 0);
}

bool Skydiver::HasParachutes() const {
    // An entry whose parachute is already destroyed does not count, and an empty list gives false.
    return std::any_of(_parachutes.begin(), _parachutes.end(),
                       [](const Engine::Ref<Props::Parachute>& parachute) { return parachute.IsAlive(); });
}

const Damage::TeamData* Skydiver::TeamData() const {
    const Damage::DamageableLight* damageable = Damageable();
    return damageable ? damageable->TeamData() : nullptr;
}

SkydiverStates Skydiver::CurrentState() const {
    const SkydiverStateManager* manager = _stateManager.Get();
    // None stands for a skydiver whose state manager is unset or gone.
    return manager ? manager->CurrentState() : SkydiverStates::None;
}

void Skydiver::BeginDeflection() {
    DeflectionHandler* handler = _deflectionHandler.Get();
    Movement::DirectMovementBehaviour* movement = _movement.Get();
    if (!handler || !movement) {
        return;
    }
    // The direction is worked out once, from the position at entry, and is not corrected later on
    // the way down.
    movement->SetDirection(handler->GetDeflectionDirection(GetTransform().Position()));
}

void Skydiver::DestroyParachutes() {
    // Must come before the kills: a Destroyed event reaching Parachute_Destroyed would erase from
    // the list while the loop below walks it, and the last one would send the skydiver into Fall.
    ReleaseParachutes();
    for (const Engine::Ref<Props::Parachute>& entry : _parachutes) {
        if (Props::Parachute* parachute = entry.Get()) {
            parachute->Kill();
        }
    }
    _parachutes.clear();
    _parachuteSubscriptions.clear();
}

void Skydiver::Parachute_Destroyed(Props::Parachute& parachute) {
    for (std::size_t i = 0; i < _parachutes.size(); ++i) {
        if (_parachutes[i].Get() != &parachute) {
            continue;
        }
        // Uses the number at the same index, so it has to run before the erasing.
        parachute.Destroyed.Unsubscribe(_parachuteSubscriptions[i]);
        _parachutes.erase(_parachutes.begin() + static_cast<std::ptrdiff_t>(i));
        // Both lists lose the same index: with three parachutes and the second shot, index 1 goes
        // from each and the third moves from 2 to 1 in both.
        _parachuteSubscriptions.erase(_parachuteSubscriptions.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    // While another parachute lives the state stays as it is.
    if (!HasParachutes()) {
        _stateManager->ChangeState(SkydiverStates::Fall);
    }
}

void Skydiver::OnLanded() {
    // Parachutes go quietly here, so touching down under one does not start a fall.
    DestroyParachutes();
    _movement->StopMove();
}

void Skydiver::Damageable_OnDeath() {
    // Reported first, so the count is right before the state change and the death handler run.
    ReportDeath();
    _stateManager->ChangeState(SkydiverStates::Die);
    // Looked up again although Init required it, since it may have been destroyed in the meantime.
    if (SkydiverDeathHandler* deathHandler = _deathHandler.Get()) {
        deathHandler->Die();
    }
}

void Skydiver::OnDestroy() {
    // The callbacks hold a bare pointer to this skydiver, so a part that outlives it must not be
    // left able to call them.
    Unsubscribe();
    // Destroyed without dying (its scene unloaded, or removed by its owner): still one
    // dead enemy for the spawner, and never a second.
    ReportDeath();
}

} // namespace Rampart::Combat::Skydivers
