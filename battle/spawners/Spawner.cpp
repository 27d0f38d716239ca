/*
 * Turns an actor configuration into a started actor and paces whole groups of them.
 * MakeActorObject makes and places the template, then InitActor starts the actor with a buffed
 * copy of the configuration; a failure reported at either step leaves no actor and yields null.
 * SpawningGroupSteps calls Spawn once per unit and raises ActorDied itself for a null, while
 * started actors reach the same event through Died. Init has to come first, since no actor is made
 * without a visual service.
 */
#include "battle/spawners/Spawner.h"

#include "battle/buffs/BuffUtils.h"
#include "battle/buffs/IBuffManager.h"
#include "combat/actors/ActorHolder.h"
#include "core/config/ConfigError.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Random.h"

#include <exception>
#include <memory>
#include <utility>

namespace Corvane::Rampart::Core::Fighting {

void Spawner::Init(::Rampart::Battle::Buffs::IBuffManager* buffManager,
                   ::Rampart::Core::Visuals::IVisualService& visualService) {
    BuffManager = buffManager;
    VisualService = &visualService;
}

Engine::Routine Spawner::SpawningGroup(ActorGroup group, std::function<void()> spawnedCallBack) {
    // Group and callback are moved into by-value parameters, so the routine owns them across its
    // waits whatever becomes of the caller's own.
    return SpawningGroupSteps(Engine::Ref<Spawner>(*this), std::move(group), std::move(spawnedCallBack));
}

// Static, holding a handle: the caller's routine (a transport helicopter's) may outlive
// the spawner, so it is resolved again after every wait.
Engine::Routine Spawner::SpawningGroupSteps(Engine::Ref<Spawner> self, ActorGroup group,
                                            std::function<void()> spawnedCallBack) {
    if (!group.ActorConfig) {
        if (Spawner* spawner = self.Get()) {
            Engine::Log::Error("'{0}' was given a group of {1} without an actor configuration; none is made",
                               spawner->Name(), group.Count);
        }
        co_return;
    }
    for (int i = 0; i < group.Count; ++i) {
        Spawner* spawner = self.Get();
        if (!spawner) {
            co_return;
        }
        if (spawner->Spawn(*group.ActorConfig, group.SpawnType)) {
            if (spawnedCallBack) {
                spawnedCallBack();
            }
        } else {
            // A null from Spawn means no actor exists to call Died, so the loss is raised here.
            // With a Count of 3 and one failure, the callback runs twice and this line once.
            spawner->ActorDied.Raise();
        }
        co_await Engine::WaitForSeconds(
            Engine::Random::Range(group.DelayForSpawnNextActor.x, group.DelayForSpawnNextActor.y));
    }
}

void Spawner::Died(ActorHolder&) {
    ActorDied.Raise();
}

Engine::Vector3 Spawner::GetSpawnPos(SpawnType spawnType) const {
    for (const SpawnPreset& preset : _spawnPresets) {
        if (preset.Type != spawnType) {
            continue;
        }
        // The first preset of the type decides: if it has no holders the search ends, and a later
        // preset of the same type is not tried.
        if (preset.PositionHolders.empty()) {
            break;
        }
        // Passing the size relies on the integer Range leaving out its upper bound: with 3 holders
        // the index has to be 0, 1 or 2.
        const int index = Engine::Random::Range(0, static_cast<int>(preset.PositionHolders.size()));
        if (Positions::PositionHolder* holder =
                preset.PositionHolders[static_cast<std::size_t>(index)].Get()) {
            return holder->GetPosition();
        }
        Engine::Log::Warning("'{0}': a spawn place of type {1} is gone; the actor appears at the origin",
                             Name(), static_cast<int>(spawnType));
        return Engine::Vector3::Zero();
    }
    return Engine::Vector3::Zero();
}

Spawner::ActorHolder* Spawner::MakeActorObject(const ActorConfig& actorConfig, SpawnType spawnType) {
    // CreateActor dereferences VisualService when it starts the actor, so a null has to be stopped
    // here, before anything is made.
    if (!VisualService) {
        Engine::ContractFailed(
            "'{0}' refused to make '{1}': it has no visual service; Init it before the fight", Name(),
            actorConfig.Name);
        return nullptr;
    }
    if (!Engine::TemplateRegistry::Get().Has(actorConfig.Blueprint)) {
        Engine::Log::Error("'{0}' cannot make '{1}': there is no template '{2}'", Name(), actorConfig.Name,
                           actorConfig.Blueprint);
        return nullptr;
    }
    Engine::SceneObject* made = nullptr;
    try {
        made = &Engine::Instantiate(Engine::Template{actorConfig.Blueprint}, &GetSceneObject(), true);
    } catch (const std::exception& error) {
        // Broken content of the template (its builder left nothing behind): this actor is
        // not made, the fight goes on.
        Engine::Log::Error("'{0}' cannot make '{1}': {2}", Name(), actorConfig.Name, error.what());
        return nullptr;
    }
    Engine::SceneObject& object = *made;
    auto* actor = object.GetComponent<ActorHolder>();
    if (!actor) {
        Engine::Log::Error("'{0}' cannot make '{1}': its template '{2}' has no actor on its root", Name(),
                           actorConfig.Name, actorConfig.Blueprint);
        Engine::Object::Destroy(object);
        return nullptr;
    }
    // Set once the object is already a child of the spawner, because GetSpawnPos gives a world
    // position. It may also draw random numbers, so an attempt refused above makes no draw for a
    // place.
    object.GetTransform().SetPosition(GetSpawnPos(spawnType));
    return actor;
}

void Spawner::RefuseActor(ActorHolder& actor, const ActorConfig& actorConfig) {
    Engine::Log::Error("'{0}' cannot make '{1}': its template '{2}' holds another kind of actor ({3})",
                       Name(), actorConfig.Name, actorConfig.Blueprint, actor.TypeName());
    Engine::Object::Destroy(actor.GetSceneObject());
}

std::unique_ptr<Spawner::ActorConfig> Spawner::BuffedCopy(const ActorConfig& actorConfig) {
    std::unique_ptr<ActorConfig> copy = actorConfig.GetCopy();
    if (BuffManager) {
        // The list outlives each spawn to reuse its storage; without this clear, entries of an
        // earlier spawn could be applied again.
        _buffs.clear();
        BuffManager->GetBuffs(_buffs);
        ::Rampart::Battle::Buffs::BuffUtils::ApplyBuffs(_buffs, *copy);
    }
    return copy;
}

bool Spawner::InitActor(ActorHolder& actor, const ActorConfig& actorConfig,
                        const std::function<void(std::unique_ptr<ActorConfig>)>& init) {
    try {
        // The copy is made inside the try too, so a ConfigError from copying or buffing ends the
        // same way as one from the start itself.
        init(BuffedCopy(actorConfig));
    } catch (const ::Rampart::Core::Config::ConfigError& error) {
        // Left standing, the actor would never report a death, and the fight would wait
        // for it forever.
        Engine::Log::Error("'{0}' cannot start '{1}': {2}", Name(), actorConfig.Name, error.what());
        Engine::Object::Destroy(actor.GetSceneObject());
        return false;
    }
    return true;
}

} // namespace Corvane::Rampart::Core::Fighting
