// A fight's frame against the enemies of this game: 20 attack helicopters patrolling
// their path and firing rockets at the player's tower and 40 raiders throwing fire
// bottles at it, all made by the fight's spawners from the shipped layout, and the four
// enemy towers (a boss and a mini-boss patrolling, an assault tower rolling in, a money
// tower standing) firing their guns at it, with their pooled projectiles and hit
// effects, under a game context and a main camera as in the game. The tower (a core,
// three guns and two links on the build grid) holds out: its modules have health to
// outlast any run, and its guns hold their fire, so the fight stays as it is. It shows
// what such a frame costs and that, once the pools are warm, it allocates nothing
// (habit 10).
//
// The scene is put together from the steps the fight benchmarks share
// (EnemyFightScene.h): the tower, the spawners, each kind of enemy.
//
// The benchmark fails with an error, rather than printing a number, when any timed
// frame allocated, or when the fight it claims to measure did not happen: a helicopter,
// a raider or an enemy tower's gun not fighting, an enemy tower dead, no rocket, bottle
// or bullet in the air, or no damage dealt.

#include "AllocationCounter.h"
#include "EnemyFightScene.h"
#include "FightScene.h"
#include "combat/enemies/Marauder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace Rampart::Bench {

namespace {

using Battle::Tower::BlockType;
using Combat::Enemies::Marauder;
using SpawnType = Corvane::Rampart::Core::Data::WaveConfig::SpawnType;

constexpr int Helicopters = 20;
constexpr int Raiders = 40;

constexpr ModuleSpot TowerModules[] = {{BlockType::Core, 3, 0},         {BlockType::Gun, 3, 1},
                                       {BlockType::LinkingBlock, 4, 0}, {BlockType::Gun, 4, 1},
                                       {BlockType::LinkingBlock, 2, 0}, {BlockType::Gun, 2, 1}};

// Once the scene is up, as the level's fight stage does: the tower readied for the
// fight, then the enemies, which find the player's tower when they start.
void StartFight(EnemyFight& fight) {
    StartTower(fight);
    SpawnHelicopters(fight, Helicopters, SpawnType::HelicopterRandom);
    SpawnRaiders(fight, Raiders, SpawnType::GroundRandom);
    BuildEnemyTowers(fight);
}

void BM_EnemiesFrame(benchmark::State& state) {
    // Before the run, so that it outlives the scene: the towers' buff holder and their
    // death count are still told of the towers' end when the run unloads the scene.
    EnemyFight fight;
    FightRun run;
    if (!run.Load(state, [&fight] { BuildFight(fight, TowerModules); })) {
        return;
    }
    StartFight(fight);
    if (fight.Modules.empty() || static_cast<int>(fight.Helicopters.size()) != Helicopters ||
        static_cast<int>(fight.Raiders.size()) != Raiders ||
        static_cast<int>(fight.Towers.size()) != EnemyTowers) {
        state.SkipWithError("the fight scene did not load whole");
        return;
    }
    run.WarmUp(EnemyFightWarmUpFrames, FightDelta);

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
    }).WallUs;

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

// Several attacks of every enemy.
BENCHMARK(BM_EnemiesFrame)->Iterations(TimedFightFrames)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

} // namespace Rampart::Bench
