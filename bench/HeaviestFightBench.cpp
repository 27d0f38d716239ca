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
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace Rampart::Bench {

namespace {

using Battle::Tower::BlockType;
using Combat::Enemies::Marauder;
using SpawnType = Corvane::Rampart::Core::Data::WaveConfig::SpawnType;

constexpr float FightDelta = 1.0f / 60.0f;
// 90 s of fight, as for the enemies' benchmark: every enemy has attacked many times and
// the pools and the engine's lists have grown to the fight's high-water mark.
constexpr int FightWarmUpFrames = 5400;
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
// Per delivery path of the shipped layout (it has two).
constexpr int TransportsPerPath = 2;
constexpr int UnitsAboard = 4;
constexpr int EnemyTowers = 4;
constexpr int ArmedEnemyTowers = 3;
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
    for (std::size_t path = 0; path < 2; ++path) {
        for (int i = 0; i < TransportsPerPath; ++i) {
            SpawnShuttlingTransport(fight, path, UnitsAboard);
        }
    }
    BuildEnemyTowers(fight);
    EndureAll(fight, fight.Helicopters);
    EndureAll(fight, fight.Raiders);
    EndureAll(fight, fight.Skydivers);
    EndureAll(fight, fight.Transports);
    for (auto* tower : fight.Towers) {
        Endure(fight, tower->GetSceneObject());
    }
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
    if (guns == TowerGuns && helicopters == Helicopters && raiders == Raiders && skydivers > 0 && transports == 2 * TransportsPerPath &&
        towers == ArmedEnemyTowers && fight.TowerDeaths.Count == 0 && fight.SkydiverDeaths.Count == 0) {
        return {};
    }
    return std::to_string(helicopters) + " of " + std::to_string(Helicopters) + " helicopters, " +
           std::to_string(raiders) + " of " + std::to_string(Raiders) + " raiders, " + std::to_string(skydivers) +
           " of " + std::to_string(Skydivers) + " skydivers and " + std::to_string(towers) + " of " +
           std::to_string(ArmedEnemyTowers) + " enemy towers were fighting, " + std::to_string(transports) +
           " transports flying, " + std::to_string(guns) + " of " + std::to_string(TowerGuns) +
           " guns of the tower firing; " + std::to_string(fight.TowerDeaths.Count) + " enemy towers and " +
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
        static_cast<int>(fight.Transports.size()) != 2 * TransportsPerPath ||
        static_cast<int>(fight.Towers.size()) != EnemyTowers) {
        const std::string message = "the fight scene did not load whole: " + std::to_string(modules) + " of " +
                                    std::to_string(TowerModules) + " modules held";
        state.SkipWithError(message.c_str());
        return;
    }
    run.WarmUp(FightWarmUpFrames, FightDelta);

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
    state.counters["enemies"] = static_cast<double>(Helicopters + Raiders + Skydivers + 2 * TransportsPerPath +
                                                    EnemyTowers);
}

// A fixed 20 s of fight: several attacks of every enemy and every gun, whatever the
// timer would settle on.
BENCHMARK(BM_HeaviestFightFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

} // namespace Rampart::Bench
