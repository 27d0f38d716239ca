#pragma once
// Enemy towers: the enemies built from the same modules as the player's tower (bosses,
// mini-bosses, assault towers on wheels and money towers). Each template holds a
// `Tower` whose modules are already placed and paired (the editor's `Setup`); the
// actor on its root brings that tower to life for the fight at `Init` (every module at
// level 1 on a private preset, the enemies' buffs, the enemy side's looks and layers,
// the attack), pays the kill reward of every module the player destroys, and decides
// when the enemy counts as dead. The kinds differ in how they move and in that test:
// `ConstructorEnemy` dies when its core falls and is demolished when no manual gun is
// left; bosses and mini-bosses are demolished too when no engine is left; a money tower
// never dies from lost modules.
//
// Death is reached once: the spawner (IActorsHandler) hears it exactly once, whatever
// ends the enemy (its core shot, its demolition, its object destroyed with the scene
// or by its owner); a module lost after that pays nothing.
//
// This folder owns the four kinds and their templates (EnemyTowerTemplates.h). It uses
// the engine's objects and log, the actor base, BossConfig and the kill rewards' slot
// (combat/actors), the movement and wheel toggles of combat, the tower and its module
// templates (battle/tower), the joints (battle/constructor), the enemy aim points
// (battle/level), the buff vocabulary, the currency reward record and the sound
// facade. Main thread only. They are actors, so they share the combat actors'
// namespace; the folder sits under battle/ because they are built on the tower, which
// combat may not use.
//
// `ConstructorEnemy`: the base of the four kinds.

#include "combat/actors/ActorHolder.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Rampart::Battle::Tower {
class Tower;
class TowerPart;
enum class BlockType : std::int32_t;
} // namespace Rampart::Battle::Tower
namespace Rampart::Combat::Actors {
class BossConfig;
}

namespace Rampart::Combat::EnemyTowers {

class ConstructorEnemy : public Actors::ActorHolder {
public:
    using EnemyTower = ::Rampart::Battle::Tower::Tower;
    using Part = ::Rampart::Battle::Tower::TowerPart;
    using EnemyConfig = Actors::BossConfig;

    // Set in the editor: the enemy's tower, its modules placed and paired.
    Engine::Ref<EnemyTower> _tower;

    // The actor base's Init, then the tower brought to life, its losses followed, and
    // every joint of every tower hidden. An enemy tower is configured by a BossConfig:
    // any other configuration (or none) throws a Core::Config::ConfigError naming the
    // enemy and the configuration, before anything changes. Without a tower, or a
    // second time, a broken contract: refused, nothing changes. The buff holder may be
    // null (no enemy buffs).
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager,
              Core::Visuals::IVisualService& visualService) override;

    EnemyTower* Tower() const;
    // The configuration given to Init; null before. Valid for the actor's life.
    EnemyConfig* BossConfig() const { return _bossConfig; }
    bool IsDeath() const { return _isDeath; }

    // The death test after `part` was lost: its core lost, Die; no manual gun left,
    // DemolishTower.
    virtual void CheckDieState(Part& part);
    // Unless dead: dead, the attack stopped, the spawner told, the explosion sound.
    virtual void Die();
    // Unless dead: dead, the core (when there still is one) killed outright, which
    // collapses the tower, then as Die.
    virtual void DemolishTower();

    // Editor steps: the tower's modules become the TowerParts among the enemy's
    // children, paired where they stand; Clear breaks every pair and empties the list.
    void Setup();
    void Clear();

    // Stops following the tower; an enemy still alive is dead from here on and tells
    // its spawner so (with no sound: it leaves, it does not explode).
    void OnDestroy() override;

    std::string TypeName() const override { return "ConstructorEnemy"; }

protected:
    // The remaining modules of `type`.
    int CountParts(::Rampart::Battle::Tower::BlockType type) const;
    // The demolition of bosses and mini-bosses: unless dead, when no engine is left.
    void DemolishWhenNoEngineLeft();

private:
    void BringToLife(EnemyTower& tower, Battle::Buffs::IBuffManager* buffManager,
                     Core::Visuals::IVisualService& visualService);
    void OnTowerPartDestroyed(Part& part);
    // The end both ways of dying share, after the flag is set.
    void Finish();
    void ReleaseTower();

    EnemyConfig* _bossConfig = nullptr;
    bool _isDeath = false;
    bool _broughtToLife = false;
    Engine::Ref<EnemyTower> _followedTower;
    int _partDestroyedSubscription = 0;
};

} // namespace Rampart::Combat::EnemyTowers
