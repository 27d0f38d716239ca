// Tower benchmark: what the placer runs after every placement, restore and merge of the
// build stage (`UpdateConnectedTowerParts` with re-pairing: every pair broken, every
// module paired with all the others, then the connection walk twice) over a tower of
// the game's own module templates on the build grid: the core in the middle of a block
// of links five columns wide and three rows high, with a gun on each top link, 20
// modules. Reports the allocations per call; a call that allocates once warm fails the
// benchmark with an error rather than a number.

#include "AllocationCounter.h"
#include "battle/buffs/IBuffManager.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "core/visuals/IVisualService.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/TemplateRegistry.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Rampart::Bench {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
using Battle::Tower::BlockType;
using Battle::Tower::TowerPart;

constexpr int WarmUpCalls = 16;

class NoBuffs final : public Battle::Buffs::IBuffManager {
public:
    void GetBuffs(std::vector<const Battle::Buffs::BuffConfig*>&) const override {}
};

class PlayerLooks final : public Core::Visuals::IVisualService {
public:
    const Core::Visuals::VisualPreset* GetPreset(Combat::Damage::Team, int) override {
        const auto& presets = Battle::Tower::BattleFieldConfig::Instance().VisualSettings.PlayerPreset;
        return presets.empty() ? nullptr : &presets.front();
    }
    int GetPresetIndex(Combat::Damage::Team) override { return 0; }
};

class TowerWorld {
public:
    TowerWorld() {
        _runtime.Scenes().RegisterScene("TowerBench", 0, [](Engine::Scene&) {});
        if (_runtime.Scenes().LoadSceneNow("TowerBench") == nullptr) {
            return;
        }
        Build::RegisterConstructorAssets();
        Battle::Tower::RegisterTowerPartTemplates();
        Engine::SceneObject& gridObject = Engine::SceneObject::Create("Grid");
        gridObject.GetTransform().SetRotation(
            Engine::Quaternion::LookRotation({0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}));
        _grid = &gridObject.AddComponent<Build::ConstructorGrid>();
        _grid->_tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
        _grid->Init(Battle::Tower::ConstructorConfig::Instance().GridSettings);
        for (const Engine::Ref<Build::ConstructorTile>& tile : _grid->Grid().GetAllTiles()) {
            tile->SetStatus(Build::TileStatus::Open);
        }
        Tower = &Engine::SceneObject::Create("Tower").AddComponent<Battle::Tower::Tower>();
        Tower->Init(_buffs);
        Place(BlockType::Core, 3, 0);
        for (int x = 1; x <= 5; ++x) {
            for (int y = 0; y < 3; ++y) {
                if (x != 3 || y != 0) {
                    Place(BlockType::LinkingBlock, x, y);
                }
            }
            Place(BlockType::Gun, x, 3);
        }
        _ready = true;
    }

    bool Ready() const { return _ready; }

    Battle::Tower::Tower* Tower = nullptr;

private:
    void Place(BlockType type, int x, int y) {
        Engine::SceneObject& object =
            Engine::Instantiate(Engine::Template{Battle::Tower::TowerPartTemplateName(type)}, nullptr, false);
        TowerPart& part = *object.GetComponent<TowerPart>();
        part.Init(1, *Tower, _looks);
        _grid->TryPlace(*part.Constructor(), x, y);
        part.Constructor()->InCorrectPos = true;
        Tower->RegisterBlock(part);
    }

    // Before the runtime, so that they outlive the scene: the tower lets go of its buff
    // holder when the runtime unloads it.
    NoBuffs _buffs;
    PlayerLooks _looks;
    Engine::Runtime _runtime;
    Build::ConstructorGrid* _grid = nullptr;
    bool _ready = false;
};

void BM_UpdateConnectedTowerParts(benchmark::State& state) {
    TowerWorld world;
    if (!world.Ready()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (int i = 0; i < WarmUpCalls; ++i) {
        world.Tower->UpdateConnectedTowerParts(true);
    }
    for (const Engine::Ref<TowerPart>& part : world.Tower->TowerParts()) {
        if (!part->IsConnectedToTower()) {
            state.SkipWithError("a module of the tower does not hold");
            return;
        }
    }
    FrameAllocationWatch watch;
    for (auto _ : state) {
        watch.BeginFrame();
        world.Tower->UpdateConnectedTowerParts(true);
        watch.EndFrame();
    }
    state.counters["modules"] = static_cast<double>(world.Tower->TowerPartsCount());
    state.counters["allocs_per_call"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        state.SkipWithError("a re-pairing and walk allocated");
    }
}
BENCHMARK(BM_UpdateConnectedTowerParts);

} // namespace
} // namespace Rampart::Bench
