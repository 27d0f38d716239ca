// A fight's frame against the enemies of this game: 20 attack helicopters patrolling
// their path and firing rockets at the player's tower, 40 raiders throwing fire bottles
// at it and the four enemy towers (a boss and a mini-boss patrolling, an assault tower
// rolling in, a money tower standing) firing their guns at it, all made by the fight's
// spawners from the shipped layout, with their pooled projectiles and hit effects,
// under a game context and a main camera as in the game. The tower (a core,
// three guns and two links on the build grid) holds out: its modules have health to
// outlast any run, and its guns hold their fire, so the fight stays as it is. It shows
// what such a frame costs and that, once the pools are warm, it allocates nothing
// (habit 10).
//
// The scene is built in steps (the tower, the spawners, each kind of enemy) so that
// other kinds of enemy join it as one more step.
//
// The benchmark fails with an error, rather than printing a number, when any timed
// frame allocated, or when the fight it claims to measure did not happen: a helicopter,
// a raider or an enemy tower's gun not fighting, an enemy tower dead, no rocket, bottle
// or bullet in the air, or no damage dealt.

#include "AllocationCounter.h"
#include "FightScene.h"
#include "app/gamestate/Player.h"
#include "battle/buffs/IBuffManager.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "battle/context/GameContext.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/spawners/AssaultTowerSpawner.h"
#include "battle/spawners/BossSpawner.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/spawners/MarauderSpawner.h"
#include "battle/spawners/MiniBossSpawner.h"
#include "battle/spawners/MoneyTowerSpawner.h"
#include "battle/spawners/SpawnersLayout.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/Helicopter.h"
#include "combat/enemies/Marauder.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/pools/BulletPool.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::Bench {

namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
namespace Fighting = Corvane::Rampart::Core::Fighting;
using Battle::Tower::BlockType;
using Battle::Tower::TowerPart;
using Combat::Damage::DamageableLight;
using Combat::Enemies::Helicopter;
using Combat::Enemies::Marauder;
using SpawnType = Corvane::Rampart::Core::Data::WaveConfig::SpawnType;

constexpr float FightDelta = 1.0f / 60.0f;
// 90 s of fight: the raiders have walked into range of the tower, every enemy has
// attacked many times, the first projectiles have landed or expired (3 s at most), and
// the pools and the engine's lists (the contacts of the projectiles' random spread
// above all) have grown to the fight's high-water mark, which takes the better part of
// a minute to be met.
constexpr int FightWarmUpFrames = 5400;
constexpr int Helicopters = 20;
constexpr int Raiders = 40;
// Of the four enemy towers, all but the money tower carry manual guns.
constexpr int EnemyTowers = 4;
constexpr int ArmedEnemyTowers = 3;
// Far enough to outlive any run of the benchmark.
constexpr int ModuleHp = 1'000'000'000;

// Modules on the build grid, (column, row) of their root tile.
struct ModuleSpot {
    BlockType Type;
    int Column;
    int Row;
};
constexpr ModuleSpot TowerModules[] = {{BlockType::Core, 3, 0},         {BlockType::Gun, 3, 1},
                                       {BlockType::LinkingBlock, 4, 0}, {BlockType::Gun, 4, 1},
                                       {BlockType::LinkingBlock, 2, 0}, {BlockType::Gun, 2, 1}};

class NoBuffs final : public Battle::Buffs::IBuffManager {
public:
    void GetBuffs(std::vector<const Battle::Buffs::BuffConfig*>&) const override {}
};

struct EnemyFight {
    NoBuffs Buffs;
    Engine::SceneObject* Pools = nullptr;
    Battle::Tower::Tower* Tower = nullptr;
    std::vector<DamageableLight*> Modules;
    Fighting::Spawners Spawners;
    std::vector<Helicopter*> Helicopters;
    std::vector<Marauder*> Raiders;
    // The enemy towers' deaths their spawners reported.
    int TowerDeaths = 0;
    std::vector<Combat::EnemyTowers::ConstructorEnemy*> Towers;
};

Rampart::Core::Visuals::IVisualService& Visuals() {
    return *Corvane::Rampart::Core::Games::GameContext::Instance()->VisualService();
}

// The player's tower as the build stage leaves it and the fight starts it: on an
// upright grid of the build configuration, every tile open, on the player's object.
void BuildPlayerTower(EnemyFight& fight) {
    Build::RegisterConstructorAssets();
    Battle::Tower::RegisterTowerPartTemplates();
    Engine::SceneObject& gridObject = Engine::SceneObject::Create("Grid");
    gridObject.GetTransform().SetRotation(
        Engine::Quaternion::LookRotation(Engine::Vector3::Up(), Engine::Vector3::Left()));
    auto& grid = gridObject.AddComponent<Build::ConstructorGrid>();
    grid._tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
    grid.Init(Battle::Tower::ConstructorConfig::Instance().GridSettings);
    for (const Engine::Ref<Build::ConstructorTile>& tile : grid.Grid().GetAllTiles()) {
        tile->SetStatus(Build::TileStatus::Open);
    }

    Engine::SceneObject& towerObject = Engine::SceneObject::Create("Tower");
    towerObject.AddComponent<App::GameState::Player>();
    auto& tower = towerObject.AddComponent<Battle::Tower::Tower>();
    tower._shootingPoint =
        Engine::SceneObject::Create("Aim", &towerObject)
            .AddComponent<Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase>();
    tower.Init(fight.Buffs);
    for (const ModuleSpot& spot : TowerModules) {
        Engine::SceneObject& object = Engine::Instantiate(
            Engine::Template{Battle::Tower::TowerPartTemplateName(spot.Type)}, nullptr, false);
        TowerPart& part = *object.GetComponent<TowerPart>();
        part.Init(1, tower, Visuals());
        if (grid.TryPlace(*part.Constructor(), spot.Column, spot.Row)) {
            part.Constructor()->InCorrectPos = true;
            tower.RegisterBlock(part);
        }
    }
    tower.UpdateConnectedTowerParts(true);
    fight.Tower = &tower;
}

void BuildSpawners(EnemyFight& fight) {
    const std::optional<Fighting::SpawnersLayout> layout =
        Engine::Resources::LoadJson<Fighting::SpawnersLayout>("Fight/Spawners");
    if (!layout) {
        return;
    }
    fight.Spawners = Fighting::BuildSpawners(Engine::SceneObject::Create("Level"), *layout);
    fight.Spawners.Helicopters->Init(nullptr, Visuals());
    fight.Spawners.Marauders->Init(nullptr, Visuals());
    for (Fighting::Spawner* towers :
         std::initializer_list<Fighting::Spawner*>{fight.Spawners.Bosses.Get(), fight.Spawners.MiniBosses.Get(),
                                                   fight.Spawners.AssaultTowers.Get(),
                                                   fight.Spawners.MoneyTowers.Get()}) {
        towers->Init(&fight.Buffs, Visuals());
        towers->ActorDied.Subscribe([&fight] { ++fight.TowerDeaths; });
    }
}

template <class T>
void Spawn(Fighting::Spawner* spawner, std::string_view config, SpawnType type, int count,
           std::vector<T*>& out) {
    const Combat::Actors::ActorConfig* entry = Combat::Actors::ActorsConfig::Instance().Find(config);
    if (!spawner || !entry) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (auto* actor = dynamic_cast<T*>(spawner->Spawn(*entry, type))) {
            out.push_back(actor);
        }
    }
}

// The boss and the mini-boss patrol in the sky beyond the tower, the assault tower rolls
// in to stop in front of it, the money tower stands: each made by its spawner at its
// place of the shipped layout.
void BuildEnemyTowers(EnemyFight& fight) {
    Combat::EnemyTowers::RegisterEnemyTowerTemplates();
    Spawn(fight.Spawners.Bosses.Get(), "Boss", SpawnType::BossLeft, 1, fight.Towers);
    Spawn(fight.Spawners.MiniBosses.Get(), "MiniBoss", SpawnType::MiniBossRight, 1, fight.Towers);
    Spawn(fight.Spawners.AssaultTowers.Get(), "AssaultTower", SpawnType::AssaultTowerRight, 1, fight.Towers);
    Spawn(fight.Spawners.MoneyTowers.Get(), "MoneyTower", SpawnType::MoneyTowerCenter, 1, fight.Towers);
}

// Enemy towers with a manual gun firing.
int TowersFiring(const EnemyFight& fight) {
    return static_cast<int>(std::count_if(fight.Towers.begin(), fight.Towers.end(), [](const auto* enemy) {
        const auto& guns = enemy->Tower()->ManualAttackingBlocks();
        return std::any_of(guns.begin(), guns.end(),
                           [](const auto& gun) { return gun && gun->IsAttacking(); });
    }));
}

void BuildFight(EnemyFight& fight) {
    Combat::Enemies::RegisterEnemyTemplates();
    fight.Pools = &Engine::SceneObject::Create("Pools");
    Combat::Weapons::CreateAmmoPools(*fight.Pools);
    BuildPlayerTower(fight);
    BuildSpawners(fight);
}

// Once the scene is up, as the level's fight stage does: the tower readied for the
// fight, then the enemies, which find the player's tower when they start.
void StartFight(EnemyFight& fight) {
    Battle::Tower::Tower& tower = *fight.Tower;
    tower.PrepareForFight();
    tower.StartAttack();
    for (const Engine::Ref<TowerPart>& entry : tower.TowerParts()) {
        if (DamageableLight* module = entry ? entry->Damageable() : nullptr) {
            module->SetMaxHp(ModuleHp);
            module->ResetHP();
            fight.Modules.push_back(module);
        }
    }
    Spawn(fight.Spawners.Helicopters.Get(), "Helicopter", SpawnType::HelicopterRandom, Helicopters,
          fight.Helicopters);
    Spawn(fight.Spawners.Marauders.Get(), "Marauder", SpawnType::GroundRandom, Raiders, fight.Raiders);
    BuildEnemyTowers(fight);
}

int InFlight(const EnemyFight& fight, std::string_view key) {
    std::vector<Core::Pools::BulletPool*> pools;
    fight.Pools->GetComponentsInChildren(pools, true);
    int out = 0;
    for (const Core::Pools::BulletPool* pool : pools) {
        if (pool->PoolKey == key && pool->CurrentPool()) {
            out += pool->CurrentPool()->InGameCount();
        }
    }
    return out;
}

std::int64_t DamageDealt(const EnemyFight& fight) {
    std::int64_t damage = 0;
    for (const DamageableLight* module : fight.Modules) {
        damage += module->MaxHp() - module->HP();
    }
    return damage;
}

template <class T>
int Attacking(const std::vector<T*>& actors) {
    return static_cast<int>(
        std::count_if(actors.begin(), actors.end(), [](const T* actor) { return actor->IsAttacking(); }));
}

void BM_EnemiesFrame(benchmark::State& state) {
    // Before the run, so that it outlives the scene: the towers' buff holder and their
    // death count are still told of the towers' end when the run unloads the scene.
    EnemyFight fight;
    FightRun run;
    if (!run.Load(state, [&fight] { BuildFight(fight); })) {
        return;
    }
    StartFight(fight);
    if (fight.Modules.empty() || static_cast<int>(fight.Helicopters.size()) != Helicopters ||
        static_cast<int>(fight.Raiders.size()) != Raiders ||
        static_cast<int>(fight.Towers.size()) != EnemyTowers) {
        state.SkipWithError("the fight scene did not load whole");
        return;
    }
    run.WarmUp(FightWarmUpFrames, FightDelta);

    const std::int64_t damageBefore = DamageDealt(fight);
    int rocketsPeak = 0;
    int bottlesPeak = 0;
    int bulletsPeak = 0;
    std::int64_t flyingSum = 0;
    FrameAllocationWatch watch;
    const double frameUs = run.TimeFrames(state, FightDelta, watch, [&] {
        // Outside the timed part: the count walks the pools' lists.
        const int rockets = InFlight(fight, "RocketPool");
        const int bottles = InFlight(fight, Marauder::MolotovPoolName);
        // Only the enemy towers' guns fire bullets: the tower's guns hold their fire.
        const int bullets = InFlight(fight, "BulletPool");
        rocketsPeak = std::max(rocketsPeak, rockets);
        bottlesPeak = std::max(bottlesPeak, bottles);
        bulletsPeak = std::max(bulletsPeak, bullets);
        flyingSum += rockets + bottles + bullets;
    });

    const auto frames = static_cast<double>(state.iterations());
    const double inFlight = static_cast<double>(flyingSum) / frames;
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        const std::string message =
            std::to_string(watch.FramesThatAllocated()) + " of " + std::to_string(watch.Frames()) +
            " fight frames allocated (" + std::to_string(watch.Allocations()) + " allocations; frame " +
            std::to_string(frameUs) + " us, " + std::to_string(inFlight) + " in flight)";
        state.SkipWithError(message.c_str());
        return;
    }
    const int helicoptersFighting = Attacking(fight.Helicopters);
    const int raidersFighting = Attacking(fight.Raiders);
    if (helicoptersFighting != Helicopters || raidersFighting != Raiders) {
        const std::string message = std::to_string(helicoptersFighting) + " helicopters and " +
                                    std::to_string(raidersFighting) + " raiders were fighting, not all";
        state.SkipWithError(message.c_str());
        return;
    }
    const int towersFiring = TowersFiring(fight);
    if (towersFiring != ArmedEnemyTowers || fight.TowerDeaths != 0) {
        const std::string message = std::to_string(towersFiring) + " enemy towers were firing, not " +
                                    std::to_string(ArmedEnemyTowers) + ", and " +
                                    std::to_string(fight.TowerDeaths) + " died";
        state.SkipWithError(message.c_str());
        return;
    }
    const std::int64_t damage = DamageDealt(fight) - damageBefore;
    if (rocketsPeak == 0 || bottlesPeak == 0 || bulletsPeak == 0 || damage == 0) {
        const std::string message = "the fight did not happen: " + std::to_string(rocketsPeak) +
                                    " rockets, " + std::to_string(bottlesPeak) + " bottles and " +
                                    std::to_string(bulletsPeak) + " bullets in the air at most, " +
                                    std::to_string(damage) + " damage to the tower";
        state.SkipWithError(message.c_str());
        return;
    }

    state.counters["frame_us"] = frameUs;
    state.counters["in_flight"] = inFlight;
    state.counters["rockets_peak"] = rocketsPeak;
    state.counters["bottles_peak"] = bottlesPeak;
    state.counters["bullets_peak"] = bulletsPeak;
    state.counters["helicopters"] = Helicopters;
    state.counters["raiders"] = Raiders;
    state.counters["enemy_towers"] = EnemyTowers;
    state.counters["tower_modules"] = static_cast<double>(fight.Modules.size());
}

// A fixed 20 s of fight: several attacks of every enemy, whatever the timer would
// settle on.
BENCHMARK(BM_EnemiesFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

} // namespace Rampart::Bench
