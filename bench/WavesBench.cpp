// A fight's frame as the waves manager runs it: two groups of a wave spawning side by
// side, a unit every few frames each, every unit killed as soon as it stands, so each
// frame draws the waits, makes and counts units, raises the count's change and, at the
// end, AllKilled. It shows that once the groups have started (their routines are made
// when they start) a frame of the waves allocates nothing (habit 10).
//
// The units are actors made before the run: what the spawner's own making of actors
// costs belongs to the spawners' benchmark (EnemiesBench.cpp). The benchmark fails with
// an error when any timed frame allocated, or when no unit came and died in the timed
// frames.

#include "FightScene.h"
#include "battle/data/WaveConfig.h"
#include "battle/fight/WavesManager.h"
#include "battle/spawners/Spawner.h"
#include "combat/actors/ActorHolder.h"
#include "combat/actors/ActorsConfig.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Random.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Rampart::Bench {

namespace {

using Corvane::Rampart::Core::Data::WaveConfig;
using Corvane::Rampart::Core::Fighting::Spawner;
using Corvane::Rampart::Core::Fighting::UnitType;
using Corvane::Rampart::Core::Fighting::WavesManager;

constexpr int UnitsPerGroup = 1000;
// A unit every 2 to 4 frames per group.
constexpr float NextActorMin = 0.03f;
constexpr float NextActorMax = 0.06f;
// Both groups have started after the first half second.
constexpr int WarmUpFrames = 60;

// Hands out actors made before the run and reports each dead as it is handed out.
class ReadySpawner final : public Spawner {
public:
    std::vector<ActorHolder*> Ready;
    int Made = 0;

    ActorHolder* Spawn(const ActorConfig&, SpawnType) override {
        ActorHolder* actor = Ready[static_cast<std::size_t>(Made % static_cast<int>(Ready.size()))];
        ++Made;
        Died(*actor);
        return actor;
    }

    std::string TypeName() const override { return "ReadySpawner"; }
};

struct WavesFight {
    WavesManager* Waves = nullptr;
    ReadySpawner* Spawner = nullptr;
    int LiveChanges = 0;
    int AllKilled = 0;
};

void BuildWaves(WavesFight& fight) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Waves");
    fight.Waves = &root.AddComponent<WavesManager>();
    Engine::SceneObject& spawnerObject = Engine::SceneObject::Create("Raiders", &root);
    fight.Spawner = &spawnerObject.AddComponent<ReadySpawner>();
    fight.Spawner->_unitType = UnitType::Marauder;
    for (int i = 0; i < 64; ++i) {
        Engine::SceneObject& unit = Engine::SceneObject::Create("Raider", &spawnerObject);
        fight.Spawner->Ready.push_back(&unit.AddComponent<Combat::Actors::ActorHolder>());
    }
    fight.Waves->_spawners.emplace_back(*fight.Spawner);
    fight.Waves->OnLiveEnemiesChanged.Subscribe([&fight] { ++fight.LiveChanges; });
    fight.Waves->AllKilled.Subscribe([&fight] { ++fight.AllKilled; });

    const auto raider = Combat::Actors::ActorsConfig::Instance().FindEntry("Marauder");
    WaveConfig wave;
    wave.DelayForSpawnNextGroup = {0.2f, 0.4f};
    for (auto type : {WaveConfig::SpawnType::GroundLeft, WaveConfig::SpawnType::GroundRight}) {
        wave.UnitGroups.push_back({raider, UnitsPerGroup, type, {NextActorMin, NextActorMax}});
    }
    Engine::Random::InitState(11);
    fight.Waves->Init(1.0f, {wave}, nullptr, nullptr);
}

void BM_WavesFrame(benchmark::State& state) {
    // Outlives the run, whose scene holds handlers that count into it.
    WavesFight fight;
    FightRun run;
    if (!run.Load(state, [&fight] { BuildWaves(fight); })) {
        return;
    }
    // Once the scene's objects are awake, as the fight mode starts it.
    fight.Waves->StartSpawn();
    run.WarmUp(WarmUpFrames, FightDelta);
    const int madeBefore = fight.Spawner->Made;
    const int changesBefore = fight.LiveChanges;

    FrameAllocationWatch watch;
    const double frameUs = run.TimeFrames(state, FightDelta, watch, [] {}).WallUs;

    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        const std::string message = std::to_string(watch.FramesThatAllocated()) + " of " +
                                    std::to_string(watch.Frames()) + " frames of the waves allocated (" +
                                    std::to_string(watch.Allocations()) + " allocations)";
        state.SkipWithError(message.c_str());
        return;
    }
    const int made = fight.Spawner->Made - madeBefore;
    if (made == 0 || fight.LiveChanges - changesBefore != made) {
        const std::string message = "the waves did not run: " + std::to_string(made) + " units came and " +
                                    std::to_string(fight.LiveChanges - changesBefore) + " deaths were counted";
        state.SkipWithError(message.c_str());
        return;
    }
    state.counters["frame_us"] = frameUs;
    state.counters["units_per_frame"] = static_cast<double>(made) / static_cast<double>(watch.Frames());
    state.counters["live"] = fight.Waves->LiveEnemies();
}

// 20 s of the wave: about 370 units of each group, short of the 1000 each brings.
BENCHMARK(BM_WavesFrame)->Iterations(TimedFightFrames)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

} // namespace Rampart::Bench
