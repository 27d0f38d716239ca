/*
 * Spawns a level's waves in turn through nested coroutines and counts the enemies down to
 * AllKilled. Init wires the spawners and fixes the count, and StartSpawn launches WavesRoutine,
 * which runs one WaveRoutine at a time. Within a wave the groups may overlap, each launching its
 * successor after a random delay. These routines share the per-wave fields, so a wave ends only
 * when all its groups are done. Deaths return through the subscriptions to KillEnemies.
 */
#include "battle/fight/WavesManager.h"

#include "app/haptics/VibrationManager.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/Spawner.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/Scene.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <utility>

namespace Corvane::Rampart::Core::Fighting {

using Data::WaveConfig;

void WavesManager::Init(float delayBetweenWaves, std::vector<WaveConfig> waveConfigs,
                        ::Rampart::Battle::Buffs::EnemyBuffManager* buffManager,
                        ::Rampart::Core::Visuals::IVisualService* visualService) {
    // Must come first: running routines refer to the old `_waves`, and subscriptions left in place
    // would count each death twice.
    Release();
    _delayBetweenWaves = SoundDelay({delayBetweenWaves, delayBetweenWaves}).x;
    _waves = std::move(waveConfigs);
    _currentWave = -1;
    _allKilledRaised = false;

    _spawnableKinds.clear();
    for (const Engine::Ref<Spawner>& ref : _spawners) {
        Spawner* spawner = ref.Get();
        if (!spawner) {
            continue;
        }
        _spawnableKinds.push_back(spawner->UnitType());
        spawner->BuffManager = buffManager;
        spawner->VisualService = visualService;
        _spawnerSubscriptions.emplace_back(ref, spawner->ActorDied.Subscribe([this] { KillEnemies(1); }));
    }
    if (ActorsDeliverer* deliverer = _actorsDeliverer.Get()) {
        // Remembered apart from the field, so Release unsubscribes from this deliverer even if
        // `_actorsDeliverer` has since been changed.
        _subscribedDeliverer = _actorsDeliverer;
        _delivererSubscription = deliverer->ActorsDied.Subscribe([this](int count) { KillEnemies(count); });
    }

    for (const std::string& fault : CheckWaves(_waves, _spawnableKinds)) {
        Engine::Log::Error("Level '{0}': {1}", LevelName(), fault);
    }
    // All waves are counted up front, so clearing one wave does not end the fight. Waves of 5 and
    // 3 units, plus a group of 4 that cannot be spawned, give 8; after the first 5 deaths 3
    // remain.
    _totalEnemies = 0;
    std::size_t largestWave = 0;
    for (const WaveConfig& wave : _waves) {
        largestWave = std::max(largestWave, wave.UnitGroups.size());
        for (const ActorGroup& group : wave.UnitGroups) {
            if (CanSpawnGroup(group, _spawnableKinds)) {
                _totalEnemies += group.Count;
            }
        }
    }
    _liveEnemies = _totalEnemies;
    // Room for the largest wave lets WaveRoutine refill the list without allocating for it.
    _groupsToTake.reserve(largestWave);
}

void WavesManager::StartSpawn() {
    if (_isSpawning) {
        Engine::Log::Warning("WavesManager '{0}': the waves already run; StartSpawn is once per fight", Name());
        return;
    }
    _isSpawning = true;
    // Refused (logged) while this component is switched off: the waves can start later.
    if (!StartCoroutine(WavesRoutine())) {
        _isSpawning = false;
    }
}

Spawner* WavesManager::GetSpawner(UnitType type) const {
    for (const Engine::Ref<Spawner>& ref : _spawners) {
        Spawner* spawner = ref.Get();
        if (spawner && spawner->UnitType() == type) {
            return spawner;
        }
    }
    Engine::Log::Error("WavesManager '{0}': no spawner makes the unit kind {1}", Name(), UnitTypeName(type));
    return nullptr;
}

void WavesManager::KillEnemies(int value) {
    if (value <= 0) {
        return;
    }
    // Held at 0 when more deaths are reported than remain: 2 left and 3 reported gives 0.
    _liveEnemies = std::max(0, _liveEnemies - value);
    OnLiveEnemiesChanged.Raise();
    if (_liveEnemies <= 0) {
        RaiseAllKilledOnce();
    }
    ::Rampart::App::Haptics::VibrationManager::Vibrate(Engine::Services::HapticKind::MediumImpact);
}

void WavesManager::RaiseAllKilledOnce() {
    if (_allKilledRaised) {
        return;
    }
    // Set before raising, so a listener that leads back here cannot raise it twice. Only Init
    // clears it.
    _allKilledRaised = true;
    AllKilled.Raise();
}

void WavesManager::OnSpawningFinished() {
    // Waves without units (or whose units all could not come) leave nothing to kill:
    // the fight is over once the last wave has had its turn.
    if (_liveEnemies <= 0) {
        RaiseAllKilledOnce();
    }
}

// The routines below run on this component, which stops them as it goes: `this` is
// valid whenever they resume.
Engine::Routine WavesManager::WavesRoutine() {
    if (_waves.empty()) {
        // Not within StartSpawn: the fight mode that starts the waves is still starting.
        co_await Engine::NextFrame();
        OnSpawningFinished();
    }
    for (std::size_t index = 0; index < _waves.size(); ++index) {
        _currentWave = static_cast<int>(index);
        co_await WaveRoutine(_waves[index]);
        // Tested before the pause, so a fight with nothing to kill does not wait out another
        // delay.
        if (index + 1 == _waves.size()) {
            OnSpawningFinished();
        }
        co_await Engine::WaitForSeconds(_delayBetweenWaves);
    }
    _isSpawning = false;
}

Engine::Routine WavesManager::WaveRoutine(const WaveConfig& wave) {
    // A copy, because random draws erase from this list and the level's own waves must stay whole.
    _groupsToTake.assign(wave.UnitGroups.begin(), wave.UnitGroups.end());
    _groupCount = static_cast<int>(wave.UnitGroups.size());
    _isRandomSequence = wave.IsRandomSequence;
    _delayForSpawnNextGroup = wave.DelayForSpawnNextGroup;
    _spawnedUnitGroup = 0;
    _completeSpawnGroup = 0;
    co_await Engine::WaitForSeconds(SoundDelay({wave.DelayForSpawnFirstWave, wave.DelayForSpawnFirstWave}).x);
    ActorGroup first;
    // A wave without groups ends here, after its opening wait.
    if (!TryTakeNextGroup(first)) {
        co_return;
    }
    StartCoroutine(GroupRoutine(std::move(first)));
    co_await Engine::WaitForCondition(&WavesManager::AllGroupsSpawned, this);
}

// Groups that were left out count too: SpawnGroup returns early for them and GroupRoutine still
// adds one. Otherwise their wave would never finish.
bool WavesManager::AllGroupsSpawned(const void* self) {
    const auto* manager = static_cast<const WavesManager*>(self);
    return manager->_completeSpawnGroup >= manager->_groupCount;
}

bool WavesManager::TryTakeNextGroup(ActorGroup& group) {
    // A random draw shrinks the list, so no group comes twice: from A, B and C, index 1 takes B
    // and the next draw is between A and C. The ordered walk keeps the list whole and uses
    // `_spawnedUnitGroup` as its index.
    if (_isRandomSequence) {
        if (_groupsToTake.empty()) {
            return false;
        }
        // Equal groups are alike in every field, so taking the drawn one out of the list
        // is taking out the first group equal to it.
        const int index = Engine::Random::Range(0, static_cast<int>(_groupsToTake.size()));
        const auto taken = _groupsToTake.begin() + index;
        group = std::move(*taken);
        _groupsToTake.erase(taken);
    } else {
        if (_spawnedUnitGroup >= static_cast<int>(_groupsToTake.size())) {
            return false;
        }
        group = _groupsToTake[static_cast<std::size_t>(_spawnedUnitGroup)];
    }
    ++_spawnedUnitGroup;
    return true;
}

Engine::Routine WavesManager::GroupRoutine(ActorGroup group) {
    ActorGroup next;
    // The successor is launched before this group spawns, so its delay runs from this group's
    // start, not its end. With a delay of 2 seconds and a group that takes 5, the two overlap for
    // 3.
    if (TryTakeNextGroup(next)) {
        StartCoroutine(NextGroupRoutine(std::move(next), _delayForSpawnNextGroup));
    }
    co_await SpawnGroup(group);
    ++_completeSpawnGroup;
}

// Takes the group by value, so the coroutine keeps its own copy through the wait, after the
// launching routine has moved on.
Engine::Routine WavesManager::NextGroupRoutine(ActorGroup group, Engine::Vector2 delay) {
    co_await Engine::WaitForSeconds(RandomDelay(delay));
    co_await GroupRoutine(std::move(group));
}

Engine::Routine WavesManager::SpawnGroup(const ActorGroup& group) {
    // Reported at Init and left out of the count: nothing to wait for.
    if (!CanSpawnGroup(group, _spawnableKinds)) {
        co_return;
    }
    Spawner* spawner = GetSpawner(group.ActorConfig->Type);
    if (!spawner) {
        // Its spawner went with its object since Init: the units never come.
        KillEnemies(group.Count);
        co_return;
    }
    ActorGroup sound = group;
    sound.DelayForSpawnNextActor = SoundDelay(group.DelayForSpawnNextActor);
    ActorsDeliverer* deliverer = _actorsDeliverer.Get();
    if (deliverer && deliverer->HasPresetForSpawn(group.SpawnType)) {
        co_await deliverer->SpawningGroup(*spawner, std::move(sound));
    } else {
        co_await spawner->SpawningGroup(std::move(sound), nullptr);
    }
}

std::string WavesManager::LevelName() const {
    return GetSceneObject().GetScene().Name();
}

// Serves both a repeated Init and destruction. Spawners that have died are skipped, and the
// cleared records make a second call find nothing to undo.
void WavesManager::Release() {
    StopAllCoroutines();
    _isSpawning = false;
    for (auto& [ref, id] : _spawnerSubscriptions) {
        if (Spawner* spawner = ref.Get()) {
            spawner->ActorDied.Unsubscribe(id);
        }
    }
    _spawnerSubscriptions.clear();
    if (ActorsDeliverer* deliverer = _subscribedDeliverer.Get()) {
        deliverer->ActorsDied.Unsubscribe(_delivererSubscription);
    }
    _subscribedDeliverer = nullptr;
    _delivererSubscription = 0;
}

void WavesManager::OnDestroy() {
    Release();
}

} // namespace Corvane::Rampart::Core::Fighting
