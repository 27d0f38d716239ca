#pragma once
// Spawners and actor delivery: how the fight's enemies come onto the battlefield.
//
// A `Spawner` makes the actors of one unit kind, one at a time, at a place its spawn
// presets give for the group's spawn type (the world origin without one), as its own
// children. Each actor gets a private copy of its configuration with the enemies'
// buffs applied, so the balance of one fight changes that actor only, and has the
// spawner as its death handler: every actor reports its death once, and the spawner
// passes it on as `ActorDied`. The kinds (`HelicopterSpawner`, `MarauderSpawner`, ...)
// add what their actors need to start moving. The `ActorsDeliverer` brings a group in
// by transport helicopter instead: the helicopter flies to a drop point, unloads the
// group through the spawner, and flies back.
//
// This folder owns the spawners, the spawn places (`PositionHolder` and its kinds) and
// the deliverer. It uses the engine's objects, templates, routines and random source,
// the wave records (battle/data), the buffs (battle/buffs), the visuals, and the actors
// of combat (the actor base, its configurations and the enemies). Main thread only.

#include "battle/data/WaveConfig.h"
#include "battle/spawners/SpawnPreset.h"
#include "combat/actors/IActorsHandler.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Rampart::Battle::Buffs {
class IBuffManager;
struct BuffConfig;
} // namespace Rampart::Battle::Buffs
namespace Rampart::Combat::Actors {
class ActorHolder;
}
namespace Rampart::Core::Visuals {
class IVisualService;
}

namespace Corvane::Rampart::Core::Fighting {

class Spawner : public Engine::Behaviour, public ::Rampart::Combat::Actors::IActorsHandler {
public:
    using ActorConfig = ::Rampart::Combat::Actors::ActorConfig;
    using ActorHolder = ::Rampart::Combat::Actors::ActorHolder;
    using ActorGroup = Data::WaveConfig::ActorGroup;
    using SpawnType = Data::WaveConfig::SpawnType;

    // Set in the editor.
    ActorConfig::UnitType _unitType = ActorConfig::UnitType::Helicopter;
    std::vector<SpawnPreset> _spawnPresets;

    // Set before the fight. The buff holder may be null (a fight without enemy buffs);
    // both must outlive the spawner's actors.
    ::Rampart::Battle::Buffs::IBuffManager* BuffManager = nullptr;
    ::Rampart::Core::Visuals::IVisualService* VisualService = nullptr;

    // One actor of this spawner died (or could not be made, so never will).
    ::Rampart::Core::Behaviours::Multicast<Spawner> ActorDied;

    ActorConfig::UnitType UnitType() const { return _unitType; }

    void Init(::Rampart::Battle::Buffs::IBuffManager* buffManager,
              ::Rampart::Core::Visuals::IVisualService& visualService);

    // Over frames: for each of the group's Count units, Spawn, then the callback (when
    // given), then a wait of a uniformly random time within DelayForSpawnNextActor
    // seconds (also after the last unit). The caller runs it and waits for its end; it
    // ends at once when this spawner is gone. A unit that cannot be made is reported dead
    // at once and takes no callback, so that the fight's count of the living stays right.
    Engine::Routine SpawningGroup(ActorGroup group, std::function<void()> spawnedCallBack);

    // IActorsHandler: raises ActorDied.
    void Died(ActorHolder& actor) override;

    // Makes one actor of `actorConfig` for `spawnType` and starts it; null when it could
    // not be made (logged).
    virtual ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) = 0;

    // A random place of the first preset of that type; the world origin without one.
    Engine::Vector3 GetSpawnPos(SpawnType spawnType) const;

protected:
    Spawner() = default;

    // The steps every kind shares: the configuration's template made at the spawn place
    // with its own rotation, as a child of the spawner; a copy of the configuration with
    // the enemies' buffs; Init with this spawner as the death handler. Null, with nothing
    // left behind (logged), without a visual service or a template, when the actor on
    // the template's root is not a T, or when its Init refuses the configuration.
    template <class T>
    T* CreateActor(const ActorConfig& actorConfig, SpawnType spawnType) {
        T* actor = MakeActor<T>(actorConfig, spawnType);
        if (actor && !InitActor(*actor, actorConfig, [&](std::unique_ptr<ActorConfig> copy) {
                actor->Init(*this, std::move(copy), BuffManager, *VisualService);
            })) {
            return nullptr;
        }
        return actor;
    }

    // The first step of CreateActor, for a kind whose actor starts in a way of its own
    // (then InitActor with that start): the template made and placed, not yet started;
    // null (logged, nothing left) without a visual service or a template, or when the
    // actor on its root is not a T.
    template <class T>
    T* MakeActor(const ActorConfig& actorConfig, SpawnType spawnType) {
        ActorHolder* made = MakeActorObject(actorConfig, spawnType);
        T* actor = dynamic_cast<T*>(made);
        if (made && !actor) {
            RefuseActor(*made, actorConfig);
        }
        return actor;
    }

    // Runs `init` with a copy of `actorConfig` that the enemies' present buffs were
    // applied to. An Init that refuses its configuration by throwing a
    // Core::Config::ConfigError (an enemy tower given no BossConfig) has changed nothing:
    // the actor is destroyed again, unreported, and false comes back (logged), so the
    // unit counts as one that could not be made.
    bool InitActor(ActorHolder& actor, const ActorConfig& actorConfig,
                   const std::function<void(std::unique_ptr<ActorConfig>)>& init);

private:
    // The template made at the spawn place with the actor on its root; null (logged,
    // nothing left) without a visual service, a template or an actor on its root.
    ActorHolder* MakeActorObject(const ActorConfig& actorConfig, SpawnType spawnType);
    // Destroyed again before it was started, so it reports no death (logged).
    void RefuseActor(ActorHolder& actor, const ActorConfig& actorConfig);
    // A copy of the configuration with the enemies' present buffs applied.
    std::unique_ptr<ActorConfig> BuffedCopy(const ActorConfig& actorConfig);

    static Engine::Routine SpawningGroupSteps(Engine::Ref<Spawner> self, ActorGroup group,
                                              std::function<void()> spawnedCallBack);

    // Reused by every spawn: the buff holder fills it.
    std::vector<const ::Rampart::Battle::Buffs::BuffConfig*> _buffs;
};

} // namespace Corvane::Rampart::Core::Fighting
