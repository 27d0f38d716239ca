/*
 * Runs an enemy built from the same kind of modules as a tower. Init checks the configuration and
 * the tower, starts the modules and then follows their destruction; each loss pays its reward and
 * goes to CheckDieState, which may end the enemy through Die or DemolishTower. Both meet in
 * Finish, and the _isDeath flag they share lets only the first one through. Setup and Clear fill
 * and empty the tower's module list, and OnDestroy ends the subscription and reports a death not
 * yet reported.
 */
#include "battle/enemytowers/ConstructorEnemy.h"

#include "app/sound/SoundPlayer.h"
#include "battle/buffs/IBuffManager.h"
#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/tower/BlockPreset.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartBattle.h"
#include "combat/actors/BossConfig.h"
#include "combat/actors/KillRewards.h"
#include "core/config/ConfigError.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace Rampart::Combat::EnemyTowers {
namespace {

using Battle::Tower::BlockType;

// The buffs of a fight that has none for the enemies: the tower still needs a holder.
class NoBuffs final : public Battle::Buffs::IBuffManager {
public:
    void GetBuffs(std::vector<const Battle::Buffs::BuffConfig*>&) const override {}
};

// The tower's Init takes a reference, so the stand-by holder is a static that outlives the enemies
// using it.
NoBuffs& TheNoBuffs() {
    static NoBuffs none;
    return none;
}

bool IsManualGun(const ConstructorEnemy::Part& part) {
    const Battle::Tower::TowerPartBattle* battle = part.TowerPartBattle();
    // The exact type is compared: a class derived from ManualAttackingBlock does not count as a
    // manual gun.
    return battle != nullptr && typeid(*battle) == typeid(Battle::Tower::ManualAttackingBlock);
}

} // namespace

void ConstructorEnemy::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                            Battle::Buffs::IBuffManager* buffManager,
                            Core::Visuals::IVisualService& visualService) {
    // The typed pointer is taken before ownership moves on below. A null configuration also casts
    // to null, so the one check refuses both a missing entry and one of the wrong kind, before
    // anything has changed.
    auto* bossConfig = dynamic_cast<EnemyConfig*>(actorConfig.get());
    if (bossConfig == nullptr) {
        throw Core::Config::ConfigError(fmt::format(
            "'{}': an enemy tower is configured by a BossConfig, but {}; give its wave an entry of kind "
            "BossConfig",
            Name(),
            actorConfig ? fmt::format("its configuration '{}' is of another kind", actorConfig->Name)
                        : std::string("it was given none")));
    }
    EnemyTower* tower = Tower();
    if (tower == nullptr) {
        Engine::ContractFailed(
            "'{}': ConstructorEnemy::Init refused: it has no tower; set _tower in its template", Name());
        return;
    }
    if (_broughtToLife) {
        Engine::ContractFailed("'{}': ConstructorEnemy::Init refused: its tower was brought to life already; "
                               "make a new enemy from its template",
                               Name());
        return;
    }
    ActorHolder::Init(handler, std::move(actorConfig), buffManager, visualService);
    _bossConfig = bossConfig;
    // Set before the modules start, so a start that throws halfway cannot be repeated on a
    // half-started tower.
    _broughtToLife = true;
    BringToLife(*tower, buffManager, visualService);
    _followedTower = *tower;
    // Subscribed only after the tower is running, so a module lost while it starts neither pays
    // nor ends the enemy. The callback holds a bare this, which is why ReleaseTower must run
    // before the enemy is gone.
    _partDestroyedSubscription =
        tower->TowerPartDestroyed.Subscribe([this](Part& part) { OnTowerPartDestroyed(part); });
    Corvane::Rampart::Core::Constructor::Connector::HideAll();
}

ConstructorEnemy::EnemyTower* ConstructorEnemy::Tower() const {
    return _tower.Get();
}

void ConstructorEnemy::BringToLife(EnemyTower& tower, Battle::Buffs::IBuffManager* buffManager,
                                   Core::Visuals::IVisualService& visualService) {
    // By index over the list itself: starting a module leaves the list as it is.
    for (std::size_t i = 0; i < tower.TowerParts().size(); ++i) {
        if (Part* part = tower.TowerParts()[i].Get()) {
            part->SetIsCopyPreset(true);
            // Every enemy module is a level 1 module.
            part->Init(1, tower, visualService);
        }
    }
    tower.UpdateConnectedTowerParts(false);
    tower.Init(buffManager != nullptr ? *buffManager : TheNoBuffs());
    tower.UpdateConnectedTowerParts(false);
    tower.UpdateTowerParameters();
    tower.PrepareForFight();
    tower.StartAttack();
}

void ConstructorEnemy::OnTowerPartDestroyed(Part& part) {
    // Modules lost after the death pay nothing and start no second test; the core killed by
    // DemolishTower comes through here too.
    if (_isDeath) {
        return;
    }
    if (const Battle::Tower::BlockPreset* preset = part.BlockPreset()) {
        // The gain flies from the module's own place, which its fight behaviour marks.
        const Battle::Tower::TowerPartBattle* battle = part.TowerPartBattle();
        Actors::KillRewards::Pay(preset->KillCost,
                                 battle != nullptr ? battle->GetTransform() : part.GetTransform());
    }
    // Comes after the payment, because the test may mark the enemy dead: the module whose loss
    // ends the fight is still paid for.
    CheckDieState(part);
}

// Losing the core kills at once. Losing another module demolishes the tower when no manual gun is
// left: with two guns, the first loss leaves one and the fight goes on, the second ends it. A
// tower that is gone counts as having no gun.
void ConstructorEnemy::CheckDieState(Part& part) {
    if (part.Type() == BlockType::Core) {
        Die();
    }
    // Die has just set the flag if the core was lost; without this return the gun test could go on
    // to a dead enemy.
    if (_isDeath) {
        return;
    }
    const EnemyTower* tower = Tower();
    const bool gunLeft =
        tower != nullptr &&
        std::any_of(tower->TowerParts().begin(), tower->TowerParts().end(), [](const Engine::Ref<Part>& ref) {
            const Part* live = ref.Get();
            return live != nullptr && IsManualGun(*live);
        });
    if (!gunLeft) {
        DemolishTower();
    }
}

// Counts live modules only; references whose module is gone stay out of the result.
int ConstructorEnemy::CountParts(BlockType type) const {
    const EnemyTower* tower = Tower();
    if (tower == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(tower->TowerParts().begin(), tower->TowerParts().end(),
                                          [type](const Engine::Ref<Part>& ref) {
                                              const Part* live = ref.Get();
                                              return live != nullptr && live->Type() == type;
                                          }));
}

void ConstructorEnemy::DemolishWhenNoEngineLeft() {
    // For kinds of enemy that must be able to move; the base test does not call it. An enemy that
    // has already died by its core or guns is left alone.
    if (!_isDeath && CountParts(BlockType::Engine) == 0) {
        DemolishTower();
    }
}

void ConstructorEnemy::Die() {
    if (_isDeath) {
        return;
    }
    // Raised before Finish, so a listener to the death report that calls Die or DemolishTower
    // again returns at once.
    _isDeath = true;
    Finish();
}

void ConstructorEnemy::DemolishTower() {
    if (_isDeath) {
        return;
    }
    // Must precede the core's ForceKill: otherwise the core's loss would reach CheckDieState and
    // Die, and Finish would run twice.
    _isDeath = true;
    // The core may have gone already (a module destroyed some other way): the rest of
    // the tower then stands as it is.
    EnemyTower* tower = Tower();
    if (Part* core = tower != nullptr ? tower->MainBlock() : nullptr) {
        // Its loss finds the enemy dead already and pays nothing.
        core->ForceKill();
    }
    Finish();
}

// Callers set _isDeath first, which keeps this to one run per enemy. The attack stops before the
// death is reported.
void ConstructorEnemy::Finish() {
    if (EnemyTower* tower = Tower()) {
        tower->StopAttack();
    }
    ReportDeath();
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::ModuleEnemyExplosion);
}

void ConstructorEnemy::Setup() {
    EnemyTower* tower = Tower();
    if (tower == nullptr) {
        Engine::ContractFailed("'{}': ConstructorEnemy::Setup refused: it has no tower; set _tower first",
                               Name());
        return;
    }
    std::vector<Part*> parts;
    GetSceneObject().GetComponentsInChildren(parts, true);
    // Emptied first, so a repeated Setup does not list a module twice; the links are made last,
    // once the new modules are in the list.
    tower->ClearBlocks();
    tower->AddBlocks(parts);
    tower->ConnectTowerParts();
}

void ConstructorEnemy::Clear() {
    if (EnemyTower* tower = Tower()) {
        // Undoes Setup in reverse, links before modules.
        tower->ClearAllConnections();
        tower->ClearBlocks();
    }
}

void ConstructorEnemy::OnDestroy() {
    // Unsubscribes first, so modules going down from here on no longer call into this enemy.
    ReleaseTower();
    // An enemy removed without being beaten still reports its death, but without the explosion
    // sound or the stop of the attack that Finish adds.
    if (!_isDeath) {
        _isDeath = true;
        ReportDeath();
    }
}

void ConstructorEnemy::ReleaseTower() {
    // Works on the tower subscribed to, not on _tower, which may have been set anew. The reset
    // below makes a second call harmless.
    if (EnemyTower* tower = _followedTower.Get()) {
        tower->TowerPartDestroyed.Unsubscribe(_partDestroyedSubscription);
    }
    _followedTower.Reset();
    _partDestroyedSubscription = 0;
}

} // namespace Rampart::Combat::EnemyTowers
