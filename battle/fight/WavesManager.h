#pragma once
// `WavesManager`: turns a level's waves into enemies on the battlefield and counts them
// down as they die. Waves run one after another, with the level's pause after each;
// inside a wave the groups start one after another (in list order or a random one), a
// random wait apart, and may overlap: group k + 1 starts a random time after group k
// started, whether or not k has finished, and the wave waits for all of them. Each group
// goes to the spawner of its unit kind, or, when the deliverer has a delivery path for
// its spawn type, to the deliverer, whose transport drops it through that spawner.
//
// Counting: the level's enemies are counted once at Init (every unit of every group
// that can be spawned, delivered ones included; the transports are not enemies), and
// each death report lowers the count of the living, never below 0. `AllKilled` comes
// once per fight: on the report that brings the count to 0, or, when nothing is left
// alive as the last wave has finished spawning (waves without units), then; a level
// without waves has it on the frame after StartSpawn. So a kill-everyone fight always
// ends once its last enemy is gone.
//
// The waves are checked against the spawners at Init (WavesCheck.h): a fault is logged
// with the level's scene and the wave's place, and a group that cannot be spawned is
// left out of the count and taken as spawned at once, so later waves still start.
//
// Routines of this component in scaled game time; draws from the engine's random
// source, so a seeded fight replays the same. Once running it allocates only when a
// group starts (its routine), never per frame. Main thread only.

#include "battle/data/WaveConfig.h"
#include "battle/fight/WavesCheck.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace Rampart::Battle::Buffs {
class EnemyBuffManager;
}
namespace Rampart::Core::Visuals {
class IVisualService;
}

namespace Corvane::Rampart::Core::Fighting {

class ActorsDeliverer;
class Spawner;

class WavesManager : public Engine::Behaviour {
public:
    using ActorGroup = Data::WaveConfig::ActorGroup;

    // Set in the editor: the deliverer (may be empty: every group goes to its spawner)
    // and the spawners; the first spawner of a kind makes that kind.
    Engine::Ref<ActorsDeliverer> _actorsDeliverer;
    std::vector<Engine::Ref<Spawner>> _spawners;

    // After every change of LiveEnemies.
    ::Rampart::Core::Behaviours::Multicast<WavesManager> OnLiveEnemiesChanged;
    // Once per fight, when no enemy is left (see above).
    ::Rampart::Core::Behaviours::Multicast<WavesManager> AllKilled;

    // Keeps the pause between waves (seconds) and the waves, counts the enemies, checks
    // the waves against the spawners, and joins the spawners and the deliverer: their
    // death reports count down, and each spawner gets the enemies' buff holder and the
    // visual service (either may be null: no enemy buffs; a spawner then refuses to make
    // actors). A second Init (the level starting over) stops the running waves and
    // starts the count again.
    void Init(float delayBetweenWaves, std::vector<Data::WaveConfig> waveConfigs,
              ::Rampart::Battle::Buffs::EnemyBuffManager* buffManager,
              ::Rampart::Core::Visuals::IVisualService* visualService);

    // Starts the waves (once per fight: a second call while they run is refused, logged;
    // so is a call while this component is switched off, which starts nothing).
    void StartSpawn();

    // The first spawner of `type`; null, logged as an error, without one.
    Spawner* GetSpawner(UnitType type) const;

    // `value` enemies died (or will never come); values of 0 or below change nothing.
    void KillEnemies(int value);

    int TotalEnemies() const { return _totalEnemies; }
    int LiveEnemies() const { return _liveEnemies; }
    // The level's waves as Init was given them; read by the wave strip and the balance.
    const std::vector<Data::WaveConfig>& Waves() const { return _waves; }
    // The index of the wave that spawns or spawned last; -1 before the first.
    int CurrentWave() const { return _currentWave; }
    // True from StartSpawn until the last wave's pause has passed.
    bool IsSpawning() const { return _isSpawning; }

    void OnDestroy() override;

    std::string TypeName() const override { return "WavesManager"; }

private:
    Engine::Routine WavesRoutine();
    Engine::Routine WaveRoutine(const Data::WaveConfig& wave);
    Engine::Routine GroupRoutine(ActorGroup group);
    Engine::Routine NextGroupRoutine(ActorGroup group, Engine::Vector2 delay);
    Engine::Routine SpawnGroup(const ActorGroup& group);
    bool TryTakeNextGroup(ActorGroup& group);
    static bool AllGroupsSpawned(const void* self);
    void OnSpawningFinished();
    void RaiseAllKilledOnce();
    void Release();
    std::string LevelName() const;

    std::vector<Data::WaveConfig> _waves;
    float _delayBetweenWaves = 0.0f;
    // The kinds the spawners make, by the spawners' order; filled at Init.
    std::vector<UnitType> _spawnableKinds;
    int _totalEnemies = 0;
    int _liveEnemies = 0;
    bool _allKilledRaised = false;
    bool _isSpawning = false;
    int _currentWave = -1;
    // The current wave's groups: the list still to take (random order: taken groups
    // leave it), the next to take (list order), and how many finished spawning. Sized at
    // Init for the largest wave.
    std::vector<ActorGroup> _groupsToTake;
    int _groupCount = 0;
    int _spawnedUnitGroup = 0;
    int _completeSpawnGroup = 0;
    bool _isRandomSequence = false;
    Engine::Vector2 _delayForSpawnNextGroup;
    // The death reports heard: the deliverer's, then one per spawner of _spawners.
    Engine::Ref<ActorsDeliverer> _subscribedDeliverer;
    int _delivererSubscription = 0;
    std::vector<std::pair<Engine::Ref<Spawner>, int>> _spawnerSubscriptions;
};

} // namespace Corvane::Rampart::Core::Fighting
