// The heaviest fight this game's content makes, headless: every kind of enemy at once
// against a player's tower of 40 modules that fights back.
//
// The player's tower stands on the whole build grid: the core and a frame of links
// and engines, money boxes on the ground row, and every kind of equipment at its top
// level (machine guns, rocket launchers, a rail gun, auto turrets, drones, shields, a
// deflector, level-up and speed-up modules), its manual guns firing at an aim point
// among the farthest helicopters. Against it: 50 attack helicopters patrolling and
// firing rockets and 40 raiders throwing fire bottles (both made by the fight's
// spawners from the shipped layout), 20 skydivers (12 on the ground shooting, 8 still
// coming down from high above under their parachutes), 4 transport helicopters flying
// their delivery paths with a group aboard, and the four enemy towers (a boss and a
// mini-boss patrolling, an assault tower rolling in, a money tower standing) firing
// their guns. Every side holds out (its hittables have health to outlast any run), so
// the fight stays as heavy as it is, with more than 100 projectiles in flight.
//
// BM_HeaviestFightFrame steps that fight frame by frame. BM_WholeFight runs a whole
// fight against the same tower as fast as the machine steps it, without waiting for the
// frame rate: waves of its own with every kind of enemy (no shipped level has them all),
// run by the waves manager through every spawner and the deliverer's transports, the
// tower's aim following the nearest enemy as a player's finger would, frames of 1/60 s
// until the waves are all spawned and dead or a cap of game time; it reports the game
// seconds stepped per wall-clock second.
//
// Reported: the CPU time of a frame as a fraction of the 16.7 ms budget of 60 frames
// a second (budget_fraction), the frame's CPU and wall-clock times, the allocations per
// frame once warm, the projectiles in flight. The benchmark fails with an error, rather
// than printing a number, when a timed frame allocated, or when the fight it claims to
// measure did not happen: an enemy or a module missing, an enemy or a gun of the tower
// not fighting, fewer than 100 projectiles in flight on average, or no damage dealt by
// either side.

#include "AllocationCounter.h"
#include "EnemyFightScene.h"
#include "FightScene.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/tower/AttackingBlock.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "combat/enemies/Helicopter.h"
#include "combat/enemies/Marauder.h"
#include "combat/skydivers/Skydiver.h"
#include "battle/context/GameContext.h"
#include "battle/fight/WavesManager.h"
#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/AssaultTowerSpawner.h"
#include "battle/spawners/BossSpawner.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/spawners/MarauderSpawner.h"
#include "battle/spawners/MiniBossSpawner.h"
#include "battle/spawners/MoneyTowerSpawner.h"
#include "battle/spawners/SkydiverSpawner.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <cstdint>
#include <string>

namespace Rampart::Bench {

namespace {

using Battle::Tower::BlockType;
using Combat::Enemies::Marauder;
using SpawnType = Corvane::Rampart::Core::Data::WaveConfig::SpawnType;

constexpr int Helicopters = 50;
constexpr int Raiders = 40;
// On the ground within sight of the tower, shooting; and still under their parachutes
// through the timed frames, which takes a jump from high above, out of sight: a
// skydiver sees the tower only in the last 12 s of its descent, too short to have been
// fighting before the timed frames and still be in the air after them.
constexpr int LandedSkydivers = 12;
constexpr int FallingSkydivers = 8;
constexpr float LandedJumpHeight = 12.0f;
constexpr float FallingJumpHeight = 300.0f;
constexpr int Skydivers = LandedSkydivers + FallingSkydivers;
// The delivery paths of the shipped layout, and the transports flying each.
constexpr int DeliveryPaths = 2;
constexpr int TransportsPerPath = 2;
constexpr int Transports = DeliveryPaths * TransportsPerPath;
constexpr int UnitsAboard = 4;
constexpr int TowerModules = 40;
// Its machine guns, rocket launchers and rail gun, auto turrets and drones.
constexpr int TowerGuns = 21;
constexpr double LeastInFlight = 100.0;
// In the middle of the enemies: between the helicopters' patrol and the raiders.
constexpr Engine::Vector3 AimPoint{0.0f, 16.0f, 44.0f};

// Seven columns by eight rows. The ground row: money boxes at the ends, engines, links
// and the core in the middle, with a spine of links above it. Equipment stands on the
// engines and on itself in columns 1 and 5, and hangs beside the spine in columns 2
// and 4; drones and a gun crown the tower.
constexpr ModuleSpot HeavyTower[] = {
    {BlockType::MoneyBox, 0, 0, 3},     {BlockType::Engine, 1, 0, 3},       {BlockType::LinkingBlock, 2, 0, 3},
    {BlockType::Core, 3, 0, 1},         {BlockType::LinkingBlock, 4, 0, 3}, {BlockType::Engine, 5, 0, 3},
    {BlockType::MoneyBox, 6, 0, 3},

    {BlockType::LinkingBlock, 3, 1, 3}, {BlockType::LinkingBlock, 3, 2, 3}, {BlockType::LinkingBlock, 3, 3, 3},
    {BlockType::LinkingBlock, 3, 4, 3}, {BlockType::LinkingBlock, 3, 5, 3}, {BlockType::LinkingBlock, 3, 6, 3},
    {BlockType::Gun, 3, 7, 3},

    {BlockType::Gun, 1, 1, 3},          {BlockType::Missle, 1, 2, 3},       {BlockType::Gun, 1, 3, 3},
    {BlockType::Shield, 1, 4, 3},       {BlockType::AutoTurret, 1, 5, 3},   {BlockType::Gun, 1, 6, 3},
    {BlockType::SpeedUp, 1, 7, 3},

    {BlockType::Gun, 2, 1, 3},          {BlockType::RailGun, 2, 2, 3},      {BlockType::Missle, 2, 4, 3},
    {BlockType::LvlUp, 2, 5, 3},        {BlockType::AutoTurret, 2, 6, 3},   {BlockType::Drone, 2, 7, 3},

    {BlockType::Gun, 4, 1, 3},          {BlockType::Deflector, 4, 2, 3},    {BlockType::Missle, 4, 4, 3},
    {BlockType::Shield, 4, 5, 3},       {BlockType::AutoTurret, 4, 6, 3},   {BlockType::Drone, 4, 7, 3},

    {BlockType::Gun, 5, 1, 3},          {BlockType::Missle, 5, 2, 3},       {BlockType::Gun, 5, 3, 3},
    {BlockType::LvlUp, 5, 4, 3},        {BlockType::AutoTurret, 5, 5, 3},   {BlockType::Gun, 5, 6, 3},
    {BlockType::Missle, 5, 7, 3},
};
static_assert(std::size(HeavyTower) == TowerModules);

// Every enemy made so far, made to endure.
template <class T>
void EndureAll(EnemyFight& fight, const std::vector<Engine::Ref<T>>& enemies) {
    for (const Engine::Ref<T>& ref : enemies) {
        if (T* enemy = ref.Get()) {
            Endure(fight, enemy->GetSceneObject());
        }
    }
}

// `count` skydivers in a row at `height`, from `nearest` to `farthest` ahead of the tower.
void JumpSkydivers(EnemyFight& fight, int count, float height, float nearest, float farthest) {
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
        SpawnSkydiver(fight, {0.0f, height, nearest + (farthest - nearest) * along});
    }
}

// Once the scene is up, as the level's fight stage does: the tower readied and aiming
// at the enemies, then the enemies, which find the player's tower when they start.
void StartFight(EnemyFight& fight) {
    StartTower(fight);
    if (auto* aim = fight.Tower->ShootingPoint()) {
        aim->GetTransform().SetPosition(AimPoint);
        aim->SetIsActive(true);
        aim->SetMode(Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase::Mode::Shoot);
    }
    SpawnHelicopters(fight, Helicopters, SpawnType::HelicopterRandom);
    SpawnRaiders(fight, Raiders, SpawnType::GroundRandom);
    JumpSkydivers(fight, LandedSkydivers, LandedJumpHeight, 6.0f, 16.0f);
    JumpSkydivers(fight, FallingSkydivers, FallingJumpHeight, 20.0f, 32.0f);
    for (int path = 0; path < DeliveryPaths; ++path) {
        for (int i = 0; i < TransportsPerPath; ++i) {
            SpawnShuttlingTransport(fight, static_cast<std::size_t>(path), UnitsAboard);
        }
    }
    BuildEnemyTowers(fight);
    EndureAll(fight, fight.Helicopters);
    EndureAll(fight, fight.Raiders);
    EndureAll(fight, fight.Skydivers);
    EndureAll(fight, fight.Transports);
    EndureAll(fight, fight.Towers);
}

template <class T>
int Alive(const std::vector<Engine::Ref<T>>& actors) {
    return static_cast<int>(std::count_if(actors.begin(), actors.end(), [](const auto& ref) { return ref.IsAlive(); }));
}

// The tower's guns in their attack: the manual ones firing at the aim point, the
// automatic ones at what they found.
int TowerGunsFiring(const EnemyFight& fight) {
    const auto& parts = fight.Tower->TowerParts();
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto& ref) {
        const auto* part = ref.Get();
        const auto* gun = part ? dynamic_cast<const Battle::Tower::AttackingBlock*>(part->TowerPartBattle()) : nullptr;
        return gun && gun->IsAttacking();
    }));
}

// What did not fight, or an empty text when everything did.
std::string WhatDidNotFight(const EnemyFight& fight) {
    const int helicopters = Attacking(fight.Helicopters);
    const int raiders = Attacking(fight.Raiders);
    const int skydivers = Attacking(fight.Skydivers);
    const int transports = Alive(fight.Transports);
    const int towers = TowersFiring(fight);
    const int guns = TowerGunsFiring(fight);
    if (guns == TowerGuns && helicopters == Helicopters && raiders == Raiders && skydivers > 0 &&
        transports == Transports && towers == ArmedEnemyTowers && fight.TowerDeaths == 0 &&
        fight.SkydiverDeaths.Count == 0) {
        return {};
    }
    return std::to_string(helicopters) + " of " + std::to_string(Helicopters) + " helicopters, " +
           std::to_string(raiders) + " of " + std::to_string(Raiders) + " raiders, " + std::to_string(skydivers) +
           " of " + std::to_string(Skydivers) + " skydivers and " + std::to_string(towers) + " of " +
           std::to_string(ArmedEnemyTowers) + " enemy towers were fighting, " + std::to_string(transports) +
           " transports flying, " + std::to_string(guns) + " of " + std::to_string(TowerGuns) +
           " guns of the tower firing; " + std::to_string(fight.TowerDeaths) + " enemy towers and " +
           std::to_string(fight.SkydiverDeaths.Count) + " skydivers died";
}

void BM_HeaviestFightFrame(benchmark::State& state) {
    EnemyFight fight;
    FightRun run;
    if (!run.Load(state, [&fight] { BuildFight(fight, HeavyTower); })) {
        return;
    }
    StartFight(fight);
    // What the fight's cut kept: a module the joints do not hold to the core (and that
    // needs them) is gone.
    const int modules = fight.Tower->TowerPartsCount();
    if (modules != TowerModules || static_cast<int>(fight.Helicopters.size()) != Helicopters ||
        static_cast<int>(fight.Raiders.size()) != Raiders ||
        static_cast<int>(fight.Skydivers.size()) != Skydivers ||
        static_cast<int>(fight.Transports.size()) != Transports ||
        static_cast<int>(fight.Towers.size()) != EnemyTowers) {
        const std::string message = "the fight scene did not load whole: " + std::to_string(modules) + " of " +
                                    std::to_string(TowerModules) + " modules held";
        state.SkipWithError(message.c_str());
        return;
    }
    run.WarmUp(EnemyFightWarmUpFrames, FightDelta);

    const std::int64_t damageBefore = DamageDealt(fight);
    const std::int64_t enemyDamageBefore = EnemyDamage(fight);
    std::int64_t flyingSum = 0;
    int flyingPeak = 0;
    int skydiversAttackingPeak = 0;
    FrameAllocationWatch watch;
    const FrameTimes times = run.TimeFrames(state, FightDelta, watch, [&] {
        // Outside the timed part: the counts walk the pools' lists and the actors.
        const int flying = InFlight(fight);
        flyingSum += flying;
        flyingPeak = std::max(flyingPeak, flying);
        skydiversAttackingPeak = std::max(skydiversAttackingPeak, Attacking(fight.Skydivers));
    });

    const auto frames = static_cast<double>(state.iterations());
    const double inFlight = static_cast<double>(flyingSum) / frames;
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        const std::string message =
            std::to_string(watch.FramesThatAllocated()) + " of " + std::to_string(watch.Frames()) +
            " fight frames allocated (" + std::to_string(watch.Allocations()) + " allocations; frame " +
            std::to_string(times.CpuUs) + " us of CPU, " + std::to_string(inFlight) + " in flight)";
        state.SkipWithError(message.c_str());
        return;
    }
    if (const std::string missing = WhatDidNotFight(fight); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    const std::int64_t damage = DamageDealt(fight) - damageBefore;
    const std::int64_t enemyDamage = EnemyDamage(fight) - enemyDamageBefore;
    if (inFlight < LeastInFlight || damage == 0 || enemyDamage == 0) {
        const std::string message = "the fight was lighter than claimed: " + std::to_string(inFlight) +
                                    " projectiles in flight on average, " + std::to_string(damage) +
                                    " damage to the tower, " + std::to_string(enemyDamage) + " to the enemies";
        state.SkipWithError(message.c_str());
        return;
    }

    state.counters["budget_fraction"] = times.CpuUs / FrameBudgetUs;
    state.counters["frame_cpu_us"] = times.CpuUs;
    state.counters["frame_us"] = times.WallUs;
    state.counters["in_flight"] = inFlight;
    state.counters["in_flight_peak"] = flyingPeak;
    state.counters["skydivers_attacking"] = skydiversAttackingPeak;
    state.counters["tower_modules"] = modules;
    state.counters["tower_guns_firing"] = TowerGunsFiring(fight);
    state.counters["enemies"] =
        static_cast<double>(Helicopters + Raiders + Skydivers + Transports + EnemyTowers);
}

// Several attacks of every enemy and every gun.
BENCHMARK(BM_HeaviestFightFrame)->Iterations(TimedFightFrames)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The player's finger on the aim point: each frame onto the nearest enemy it can hit.
class AimAtNearestEnemy final : public Engine::Behaviour {
public:
    void Update() override {
        const Combat::Damage::TeamData* player = Combat::Damage::DamageUtils::GetTeamData(Combat::Damage::Team::Player);
        // The player's tower stands at the origin.
        const Engine::Vector3 tower{};
        float nearest = std::numeric_limits<float>::max();
        for (const Combat::Damage::DamageableLight& candidate : Combat::Damage::DamageableLight::Active()) {
            if (!candidate.CanAttack(player)) {
                continue;
            }
            const Engine::Vector3 position = candidate.CenterBody().Position();
            const float distance = Engine::Vector3::Distance(position, tower);
            if (distance < nearest) {
                nearest = distance;
                GetTransform().SetPosition(position);
            }
        }
    }

    std::string TypeName() const override { return "AimAtNearestEnemy"; }
};

// Two minutes of game time: all three waves have come by then; the aim on the nearest
// enemy does not always finish them.
constexpr float WholeFightCapSeconds = 120.0f;
constexpr float DelayBetweenWaves = 3.0f;

// Three waves with every kind of enemy, as a level's data would give them: helicopters
// and raiders throughout, skydivers both dropped by transport and jumping straight in,
// raiders dropped by transport, the assault tower and the mini-boss in the second wave,
// the boss and the money tower in the third.
std::vector<Corvane::Rampart::Core::Data::WaveConfig> WholeFightWaves() {
    using Corvane::Rampart::Core::Data::WaveConfig;
    const auto& actors = Combat::Actors::ActorsConfig::Instance();
    const auto group = [&actors](std::string_view kind, int count, SpawnType type) {
        return WaveConfig::ActorGroup{actors.FindEntry(kind), count, type, {0.3f, 0.6f}};
    };
    const auto wave = [](std::vector<WaveConfig::ActorGroup> groups) {
        WaveConfig out;
        out.DelayForSpawnFirstWave = 1.0f;
        out.DelayForSpawnNextGroup = {1.0f, 2.0f};
        out.UnitGroups = std::move(groups);
        return out;
    };
    return {wave({group("Helicopter", 8, SpawnType::HelicopterRandom), group("Marauder", 12, SpawnType::GroundRandom),
                  group("Skydiver", 6, SpawnType::AirLeft)}),
            wave({group("Skydiver", 6, SpawnType::AirRandom), group("Marauder", 6, SpawnType::AirRight),
                  group("Helicopter", 6, SpawnType::HelicopterLeft), group("AssaultTower", 1, SpawnType::AssaultTowerRandom),
                  group("MiniBoss", 1, SpawnType::MiniBossLeft)}),
            wave({group("Boss", 1, SpawnType::BossRight), group("MoneyTower", 1, SpawnType::MoneyTowerCenter),
                  group("Helicopter", 6, SpawnType::HelicopterRight), group("Marauder", 10, SpawnType::GroundLeft),
                  group("Skydiver", 4, SpawnType::AirMiddle)})};
}

// The waves manager of the fight, given every spawner of the layout and its deliverer
// as the level scene gives them.
Corvane::Rampart::Core::Fighting::WavesManager& BuildWaves(EnemyFight& fight) {
    auto& waves = Engine::SceneObject::Create("Waves").AddComponent<Corvane::Rampart::Core::Fighting::WavesManager>();
    const auto& spawners = fight.Spawners;
    waves._actorsDeliverer = spawners.Deliverer;
    waves._spawners = {spawners.Helicopters, spawners.Marauders,    spawners.Skydivers,  spawners.Bosses,
                       spawners.MiniBosses,  spawners.AssaultTowers, spawners.MoneyTowers};
    return waves;
}

void BM_WholeFight(benchmark::State& state) {
    EnemyFight fight;
    FightRun run;
    Corvane::Rampart::Core::Fighting::WavesManager* waves = nullptr;
    if (!run.Load(state, [&fight, &waves] {
            BuildFight(fight, HeavyTower);
            waves = &BuildWaves(fight);
        })) {
        return;
    }
    waves->Init(DelayBetweenWaves, WholeFightWaves(), nullptr,
                Corvane::Rampart::Core::Games::GameContext::Instance()->VisualService());
    bool allKilled = false;
    waves->AllKilled.Subscribe([&allKilled] { allKilled = true; });
    StartTower(fight);
    if (auto* aim = fight.Tower->ShootingPoint()) {
        aim->GetSceneObject().AddComponent<AimAtNearestEnemy>();
        aim->SetIsActive(true);
        aim->SetMode(Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase::Mode::Shoot);
    }
    const int total = waves->TotalEnemies();
    waves->StartSpawn();

    int frames = 0;
    FrameAllocationWatch watch;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        while (!allKilled && static_cast<float>(frames) * FightDelta < WholeFightCapSeconds) {
            watch.BeginFrame();
            run.Runtime().Step(FightDelta);
            watch.EndFrame();
            ++frames;
        }
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wallSeconds);
    }
    const int left = waves->LiveEnemies();
    if (total == 0 || left == total) {
        const std::string message = "the fight did not happen: " + std::to_string(total) + " enemies in the waves, " +
                                    std::to_string(left) + " left alive";
        state.SkipWithError(message.c_str());
        return;
    }
    const double gameSeconds = static_cast<double>(frames) * FightDelta;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_seconds"] = gameSeconds;
    state.counters["frame_us"] = wallSeconds / static_cast<double>(frames) * 1e6;
    state.counters["enemies"] = total;
    state.counters["enemies_left"] = left;
    state.counters["all_killed"] = allKilled ? 1.0 : 0.0;
    // Spawning makes actors, so a whole fight's frames allocate; shown, not held to 0.
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    state.counters["damage_to_tower"] = static_cast<double>(DamageDealt(fight));
}

// One whole fight per repetition.
BENCHMARK(BM_WholeFight)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();

} // namespace

} // namespace Rampart::Bench
