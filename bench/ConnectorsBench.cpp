// Joint pairing benchmarks over a tower of 20 modules (4 columns × 5 rows of one-tile
// modules, each with a socket on its top and right edges and a plain joint on its left
// and bottom edges):
//  - the possible pairs of a one-tile block at one tile beside the tower, into a warm
//    buffer (what the pairing and a stored search run);
//  - the joint test of the placer's search for every tile of an 8 × 8 build area (the
//    counted form, which stores nothing).
// Each reports the allocations per call; a call that allocates fails the benchmark
// with an error rather than a number.

#include "AllocationCounter.h"
#include "battle/constructor/ConnectorLooks.h"
#include "battle/constructor/ConnectorUtils.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/PossibleConnections.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace Rampart::Bench {
namespace {

using Corvane::Rampart::Core::Constructor::Connector;
using Corvane::Rampart::Core::Constructor::ConnectorsHandler;
using Corvane::Rampart::Core::Constructor::ConnectorUtils;
using Corvane::Rampart::Core::Constructor::PossibleConnections;
using Engine::Vector2Int;
using Engine::Vector3;
using Side = Connector::SideEnum;

constexpr Engine::Vector2 TileStep{1.1f, 1.1f};
constexpr int TowerColumns = 4;
constexpr int TowerRows = 5;
constexpr int AreaSize = 8;
constexpr int WarmUpCalls = 64;

Vector3 TilePosition(Vector2Int tile) {
    return {0.0f, static_cast<float>(tile.y) * TileStep.y, -static_cast<float>(tile.x) * TileStep.x};
}

ConnectorsHandler& BuildModule(const std::string& name, Vector2Int tile) {
    namespace Constructor = Corvane::Rampart::Core::Constructor;
    Engine::SceneObject& module = Engine::SceneObject::Create(name);
    module.SetActive(false);
    ConnectorsHandler& handler = Constructor::AddConnectorsHandler(module);
    for (auto [side, socket] : {std::pair{Side::Top, true}, std::pair{Side::Right, true},
                                std::pair{Side::Left, false}, std::pair{Side::Bottom, false}}) {
        Constructor::AddConnector(module, Constructor::JointLocalPosition({0, 0}, side, TileStep), side,
                                  socket);
    }
    module.GetTransform().SetPosition(TilePosition(tile));
    module.SetActive(true);
    return handler;
}

class TowerWorld {
public:
    TowerWorld() {
        _runtime.Scenes().RegisterScene("ConnectorsBench", 0, [](Engine::Scene&) {});
        _loaded = _runtime.Scenes().LoadSceneNow("ConnectorsBench") != nullptr;
        for (int i = 0; i < TowerColumns * TowerRows; ++i) {
            Tower.emplace_back(
                &BuildModule("Module" + std::to_string(i), {i % TowerColumns, i / TowerColumns}));
        }
        Block = &BuildModule("Block", {AreaSize, AreaSize});
    }
    bool Loaded() const { return _loaded; }

    std::vector<Engine::Ref<ConnectorsHandler>> Tower;
    ConnectorsHandler* Block = nullptr;

private:
    Engine::Runtime _runtime;
    bool _loaded = false;
};

void BM_GetPossibleConnections(benchmark::State& state) {
    TowerWorld world;
    if (!world.Loaded()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Above the tower's top-right module: its top socket meets the block's bottom joint.
    const Vector3 root = TilePosition({TowerColumns - 1, TowerRows});
    PossibleConnections found;
    for (int i = 0; i < WarmUpCalls; ++i) {
        ConnectorUtils::GetPossibleConnections(world.Tower, *world.Block, root, found);
    }
    if (found.LongestCount() != 1) {
        state.SkipWithError("the block found no pair above the tower");
        return;
    }
    FrameAllocationWatch watch;
    for (auto _ : state) {
        watch.BeginFrame();
        ConnectorUtils::GetPossibleConnections(world.Tower, *world.Block, root, found);
        watch.EndFrame();
        benchmark::DoNotOptimize(found);
    }
    state.counters["allocs_per_call"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        state.SkipWithError("a search allocated");
    }
}
BENCHMARK(BM_GetPossibleConnections);

void BM_CanConnectBlocksOverTheArea(benchmark::State& state) {
    TowerWorld world;
    if (!world.Loaded()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    auto sweep = [&world] {
        int possible = 0;
        for (int y = 0; y < AreaSize; ++y) {
            for (int x = 0; x < AreaSize; ++x) {
                possible +=
                    ConnectorUtils::CanConnectBlocks(world.Tower, *world.Block, TilePosition({x, y}), 1) ? 1
                                                                                                         : 0;
            }
        }
        return possible;
    };
    const int possible = sweep();
    // The tiles beside the tower and those it stands on: the joint test alone does not
    // look at what a tile holds.
    if (possible == 0) {
        state.SkipWithError("no tile of the area joins the tower");
        return;
    }
    FrameAllocationWatch watch;
    for (auto _ : state) {
        watch.BeginFrame();
        benchmark::DoNotOptimize(sweep());
        watch.EndFrame();
    }
    state.counters["tiles_joining"] = possible;
    state.counters["allocs_per_sweep"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        state.SkipWithError("a sweep allocated");
    }
}
BENCHMARK(BM_CanConnectBlocksOverTheArea);

} // namespace
} // namespace Rampart::Bench
