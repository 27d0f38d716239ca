#include "battle/buffs/BuffSpawner.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/BuffView.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/context/GameContext.h"
#include "battle/spawners/PositionHolder.h"
#include "battle/levels/LevelsManager.h"
#include "core/config/AssetReference.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

#include <cstdlib>
#include <exception>

namespace Rampart::Battle::Buffs {

void BuffSpawner::Init(TowerBuffManager& towerBuffManager, const App::Config::BuffsSettings& settings) {
    _towerBuffManager = Engine::Ref<TowerBuffManager>(towerBuffManager);
    _settings = settings;
    if (settings.DropLevelStep == 0) {
        Engine::Log::Warning("'{0}': BuffsSettings.DropLevelStep of Configs/GameConfig.json is 0, so no "
                             "level drops buff crates; give it 1 or more",
                             Name());
    }
    _droppingBuffs.clear();
    for (const std::string& path : settings.DroppingBuffs) {
        try {
            _droppingBuffs.push_back(Core::Config::SharedAssets<BuffConfig>::Get(path));
        } catch (const std::exception& error) {
            Engine::Log::Error("'{0}': the crate buff \"{1}\" of BuffsSettings.DroppingBuffs in "
                               "Configs/GameConfig.json does not read, and no crate gives it: {2}",
                               Name(), path, error.what());
        }
    }
}

bool BuffSpawner::CanSpawn() const {
    const Corvane::Rampart::Core::Games::GameContext* context =
        Corvane::Rampart::Core::Games::GameContext::Instance();
    Corvane::Rampart::Core::Levels::LevelsManager* levels =
        context != nullptr ? context->LevelsManager.Get() : nullptr;
    return levels != nullptr && CanSpawn(levels->CompletedLevels());
}

bool BuffSpawner::CanSpawn(int completedLevels) const {
    if (completedLevels < _settings.BeginDropLevel) {
        return false;
    }
    const long long step = std::llabs(static_cast<long long>(_settings.DropLevelStep));
    return step != 0 && completedLevels % step == 0;
}

void BuffSpawner::StartSpawn() {
    if (!CanSpawn() || _routine.IsRunning()) {
        return;
    }
    _routine = StartCoroutine(DropRoutine());
}

void BuffSpawner::StopSpawn() {
    if (_routine.IsRunning()) {
        StopCoroutine(_routine);
    }
    _routine = {};
}

Engine::Routine BuffSpawner::DropRoutine() {
    while (_spawnedBuffCount < static_cast<int>(_settings.TimesForSpawnBooster.size())) {
        co_await Engine::WaitForSeconds(
            static_cast<float>(_settings.TimesForSpawnBooster[static_cast<std::size_t>(_spawnedBuffCount)]));
        SpawnBuff();
        ++_spawnedBuffCount;
    }
}

void BuffSpawner::SpawnBuff() {
    std::vector<Corvane::Rampart::Core::Fighting::Positions::PositionHolder*> points;
    for (const auto& holder : _positionHolders) {
        if (auto* live = holder.Get()) {
            points.push_back(live);
        }
    }
    if (!_buffBlueprint.IsSet() || points.empty()) {
        Engine::Log::Error("'{0}': a buff crate cannot drop: {1}; the level scene's builder sets it", Name(),
                           _buffBlueprint.IsSet() ? "no drop point" : "no crate template");
        return;
    }
    const Engine::Vector3 at =
        points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))]
            ->GetPosition();
    Engine::Transform* container = _container.Get();
    Engine::SceneObject& crate =
        Engine::Instantiate(_buffBlueprint, container != nullptr ? &container->GetSceneObject() : nullptr);
    crate.GetTransform().SetPosition(at);
    if (auto* view = crate.GetComponent<BuffView>()) {
        view->Init(*this);
        return;
    }
    Engine::Log::Error("'{0}': the crate template '{1}' has no BuffView on its root", Name(),
                       _buffBlueprint.Name);
    Engine::Object::Destroy(crate);
}

void BuffSpawner::BuffHit(BuffView& view) {
    TowerBuffManager* manager = _towerBuffManager.Get();
    if (manager == nullptr) {
        return;
    }
    if (_droppingBuffs.empty()) {
        Engine::Log::Error("'{0}': a shot crate gives nothing: BuffsSettings.DroppingBuffs of "
                           "Configs/GameConfig.json lists no buff that reads",
                           Name());
        return;
    }
    const auto pick =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_droppingBuffs.size())));
    manager->AddBuff(Buff(_droppingBuffs[pick]), view.GetTransform().Position());
}

} // namespace Rampart::Battle::Buffs
