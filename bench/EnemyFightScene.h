#pragma once
// What the benchmarks of a fight against this game's enemies share: the player's tower
// on the build grid, built from the catalogue's module templates as the build stage
// leaves it, the fight's ammunition pools and its spawners from the shipped layout,
// enemies of every kind made as their spawners (or the actor deliverer) make them, and
// the counts that show the fight happened. Each benchmark puts its own fight together
// from these steps, inside a scene that FightRun loads.

#include "battle/buffs/IBuffManager.h"
#include "battle/data/WaveConfig.h"
#include "battle/spawners/SpawnersLayout.h"
#include "battle/tower/BlockType.h"
#include "combat/actors/IActorsHandler.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine
namespace Rampart::Battle::Tower {
class Tower;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Core::Pools {
class BulletPool;
}
namespace Rampart::Combat::Enemies {
class DeliveryHelicopter;
class Helicopter;
class Marauder;
} // namespace Rampart::Combat::Enemies
namespace Rampart::Combat::EnemyTowers {
class ConstructorEnemy;
}
namespace Rampart::Combat::Skydivers {
class Skydiver;
}

namespace Rampart::Bench {

// Far enough to outlive any run of the benchmarks.
inline constexpr int EnduringHp = 1'000'000'000;

// The frames of fight stepped before the timed ones: 90 s, in which the raiders have
// walked into range of the tower, every enemy has attacked many times, the first
// projectiles have landed or expired (3 s at most), and the pools and the engine's lists
// (the contacts of the projectiles' random spread above all) have grown to the fight's
// high-water mark, which takes the better part of a minute to be met.
inline constexpr int EnemyFightWarmUpFrames = 5400;

// The enemy towers BuildEnemyTowers makes, and those of them that carry manual guns
// (all but the money tower).
inline constexpr int EnemyTowers = 4;
inline constexpr int ArmedEnemyTowers = 3;

// A module on the build grid: its kind and level, the (column, row) of its root tile.
struct ModuleSpot {
    Battle::Tower::BlockType Type;
    int Column;
    int Row;
    int Level = 1;
};

class NoBuffs final : public Battle::Buffs::IBuffManager {
public:
    void GetBuffs(std::vector<const Battle::Buffs::BuffConfig*>&) const override {}
};

// The death handler of the skydivers made straight from their template: it counts.
class DeathCount final : public Combat::Actors::IActorsHandler {
public:
    void Died(Combat::Actors::ActorHolder&) override { ++Count; }
    int Count = 0;
};

// The fight's objects. Made before the FightRun that loads the scene, so that it
// outlives the scene: the towers' buff holder and the death counts are still told of
// the enemies' end when the run unloads it.
struct EnemyFight {
    NoBuffs Buffs;
    // The enemies are followed by handle: one that died is gone from the counts.
    Engine::SceneObject* Pools = nullptr;
    // The projectiles' pools under it, found once so that counting them allocates nothing.
    std::vector<Core::Pools::BulletPool*> ProjectilePools;
    Battle::Tower::Tower* Tower = nullptr;
    std::vector<Combat::Damage::DamageableLight*> Modules;
    // The hittables of the enemies that were made to endure.
    std::vector<Engine::Ref<Combat::Damage::DamageableLight>> EnemyHittables;
    Corvane::Rampart::Core::Fighting::Spawners Spawners;
    std::vector<Engine::Ref<Combat::Enemies::Helicopter>> Helicopters;
    std::vector<Engine::Ref<Combat::Enemies::Marauder>> Raiders;
    std::vector<Engine::Ref<Combat::Skydivers::Skydiver>> Skydivers;
    std::vector<Engine::Ref<Combat::Enemies::DeliveryHelicopter>> Transports;
    // The enemy towers' deaths their spawners reported.
    int TowerDeaths = 0;
    DeathCount SkydiverDeaths;
    std::vector<Engine::Ref<Combat::EnemyTowers::ConstructorEnemy>> Towers;
};

// Inside the scene's builder: the enemies' and the enemy towers' templates, the
// ammunition pools, the player's tower of `modules` (each placed and joined as the
// placer leaves it, every tile open) and the spawners of the shipped layout.
void BuildFight(EnemyFight& fight, std::span<const ModuleSpot> modules);

// Once the scene is up, as the level's fight stage does: the tower readied for the
// fight and attacking, each of its modules given `EnduringHp` (in `fight.Modules`).
void StartTower(EnemyFight& fight);

// `count` attack helicopters (the actors' entry "Helicopter") or raiders ("Marauder"),
// made one by one by the fight's spawner of their kind for `type`, as a wave's group
// would have them made.
void SpawnHelicopters(EnemyFight& fight, int count, Corvane::Rampart::Core::Data::WaveConfig::SpawnType type);
void SpawnRaiders(EnemyFight& fight, int count, Corvane::Rampart::Core::Data::WaveConfig::SpawnType type);

// A skydiver made from its template at `position` and started with the "Skydiver"
// configuration, reporting to `fight.SkydiverDeaths`.
void SpawnSkydiver(EnemyFight& fight, Engine::Vector3 position);

// A transport helicopter of the deliverer's configuration, carrying a group of
// `aboard` skydivers, flying the deliverer's delivery path `path` (of the shipped
// layout) back and forth between its spawn point and its drop point without unloading.
void SpawnShuttlingTransport(EnemyFight& fight, std::size_t path, int aboard);

// The four enemy towers, each made by its spawner at its place of the shipped layout:
// the boss and the mini-boss patrolling in the sky beyond the tower, the assault tower
// rolling in to stop in front of it, the money tower standing.
void BuildEnemyTowers(EnemyFight& fight);

// Every hittable under the enemy's object (its body, its parachutes, its tower's
// modules) given `EnduringHp` and kept in `fight.EnemyHittables`, so that the player's
// guns can hit it all run long.
void Endure(EnemyFight& fight, Engine::SceneObject& enemy);

// Projectiles out of the pools of `key` ("RocketPool", "BulletPool", ...); all pools
// when `key` is empty.
int InFlight(const EnemyFight& fight, std::string_view key = {});

// Damage the player's modules have taken since StartTower.
std::int64_t DamageDealt(const EnemyFight& fight);
// Damage the enduring enemies have taken since they were made to endure.
std::int64_t EnemyDamage(const EnemyFight& fight);

// Enemies of the list alive and attacking now.
int Attacking(const std::vector<Engine::Ref<Combat::Enemies::Helicopter>>& helicopters);
int Attacking(const std::vector<Engine::Ref<Combat::Enemies::Marauder>>& raiders);
int Attacking(const std::vector<Engine::Ref<Combat::Skydivers::Skydiver>>& skydivers);

// Enemy towers with a manual gun firing.
int TowersFiring(const EnemyFight& fight);

} // namespace Rampart::Bench
