/*
 * Drops buff crates during a fight and turns a shot crate into a buff for the tower. Init must
 * come first: it stores the settings that CanSpawn tests, hands the times to the schedule and
 * loads the buffs that BuffHit draws from. StartSpawn then lets the schedule call SpawnBuff, which
 * gives the new crate this spawner as its holder, and the crate answers through BuffHit when it is
 * shot down.
 */
#include "battle/buffs/BuffSpawner.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/BuffView.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "core/config/AssetReference.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

#include <exception>

namespace Rampart::Battle::Buffs {

void BuffSpawner::Init(TowerBuffManager& towerBuffManager, const App::Config::BuffsSettings& settings) {
    _towerBuffManager = Engine::Ref<TowerBuffManager>(towerBuffManager);
    _settings = settings;
    _schedule.SetTimes(settings.TimesForSpawnBooster);
    if (settings.DropLevelStep == 0) {
        Engine::Log::Warning("'{0}': BuffsSettings.DropLevelStep of Configs/GameConfig.json is 0, so no "
                             "level drops buff crates; give it 1 or more",
                             Name());
    }
    // Emptied first, so a second Init does not leave the earlier settings' buffs in the draw.
    _droppingBuffs.clear();
    for (const std::string& path : settings.DroppingBuffs) {
        // The try sits inside the loop, so a path that fails costs only its own buff and the rest
        // still load.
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
    // A missing context and an unset levels manager both end as null here, which means no drops
    // rather than an error.
    Corvane::Rampart::Core::Levels::LevelsManager* levels =
        context != nullptr ? context->LevelsManager.Get() : nullptr;
    return levels != nullptr && CanSpawn(levels->CompletedLevels());
}

bool BuffSpawner::CanSpawn(int completedLevels) const {
    return Drops::DropSchedule::IsDropLevel(completedLevels, _settings.BeginDropLevel,
                                            _settings.DropLevelStep);
}

void BuffSpawner::StartSpawn() {
    if (!CanSpawn()) {
        return;
    }
    // The level is tested only at the start; SpawnBuff does not ask again, so calling it directly
    // drops a crate whatever the level.
    _schedule.Start(*this, [this] { SpawnBuff(); });
}

void BuffSpawner::StopSpawn() {
    _schedule.Stop();
}

void BuffSpawner::SpawnBuff() {
    Engine::SceneObject* crate =
        Drops::DropAtRandomPoint(_buffBlueprint, _container, _positionHolders, Name(), "buff crate");
    if (crate == nullptr) {
        return;
    }
    if (auto* view = crate->GetComponent<BuffView>()) {
        view->Init(*this);
        return;
    }
    Engine::Log::Error("'{0}': the crate template '{1}' has no BuffView on its root", Name(),
                       _buffBlueprint.Name);
    // Without a BuffView nothing would report this crate's shot or landing to the spawner, so it
    // is removed at once.
    Engine::Object::Destroy(*crate);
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
    // The pick indexes the list directly and relies on Range leaving out its upper bound: with
    // three buffs it is 0, 1 or 2.
    const auto pick =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_droppingBuffs.size())));
    // The position is read while the crate still exists; BuffView destroys it once this call
    // returns.
    manager->AddBuff(Buff(_droppingBuffs[pick]), view.GetTransform().Position());
}

} // namespace Rampart::Battle::Buffs
