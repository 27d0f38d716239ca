#pragma once
// Object pools: frequently spawned scene objects (projectiles, hit effects,
// collected stars, sound sources) are taken from pools and given back instead of
// being made and destroyed each time.
//
// `PoolHandler` is the program-wide registry of keyed pools: pool components in
// scenes (`PoolInGame<T>`) register under the key set in the editor when they wake,
// and any code takes an object by key and gives it back. `PoolerBase<T>` is a
// component over the engine's pool (Engine::ObjectPool); `ObjectPool<T>` pools
// plain records. Beacons (`PoolBeacon`) let an object find the pool component it
// came from; `PoolUtility` wraps the ways back.
//
// The registry lives for the run and keys are never released. A key whose pool has
// died (its pool component's scene unloaded) may be registered again, by the same
// scene loaded anew; pools skip copies that have died. Handing out and returning
// allocate nothing once the pools have warmed up. Uses the engine's objects and
// templates, and the component storage. Main thread only.

#include "core/pools/BasePool.h"
#include "core/pools/ObjectPoolComponents.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Transform;
}

namespace Rampart::Core::Pools {

class PoolHandler {
public:
    PoolHandler() = delete;

    // Makes a pool of `count` copies of `pooledObject` under `parent`, registers it
    // under `poolKey` and returns it. Throws std::runtime_error "ERROR, KEY SETTED,
    // POOLED CREATE BREAK" when a live pool holds the key (the registry is then
    // unchanged); a pool that has died gives its key up to the new one. Throws what
    // instantiating the template throws, registering nothing.
    template <class T>
    static ObjectPoolComponents<T>& AddPool(Engine::Template pooledObject, std::string poolKey, int count,
                                            Engine::Transform* parent) {
        if (BasePool* existing = FindPool(poolKey); existing && !existing->HasDied()) {
            throw std::runtime_error("ERROR, KEY SETTED, POOLED CREATE BREAK");
        }
        auto pool = std::make_unique<ObjectPoolComponents<T>>();
        pool->Initialize(parent, count, std::move(pooledObject), nullptr);
        ObjectPoolComponents<T>& registered = *pool;
        StorePool(std::move(poolKey), std::move(pool), count);
        return registered;
    }

    // Hands out an object of the pool under `key`, recorded so that Return(value)
    // finds its pool. Throws std::runtime_error "Pool key not found" for a key
    // without a pool, std::invalid_argument when that pool holds another type.
    template <class T>
    static T& Get(std::string_view key) {
        ObjectPoolComponents<T>& pool = Typed<T>(FindPool(key), key);
        T& object = pool.Get();
        Record(object.GetSceneObject(), pool);
        return object;
    }

    // Gives back an object taken through Get. One that was not (or was already
    // given back) is logged and ignored: a second return must not end the caller.
    template <class T>
    static void Return(T& value) {
        Engine::SceneObject& object = value.GetSceneObject();
        BasePool* recorded = FindRecord(object.InstanceId());
        if (!recorded) {
            Engine::Log::Warning("PoolHandler.Return of '{0}' ignored: it was not taken through "
                                 "PoolHandler.Get, or it was returned already",
                                 object.Name());
            return;
        }
        auto* pool = dynamic_cast<ObjectPoolComponents<T>*>(recorded);
        if (!pool) {
            Engine::ContractFailed("PoolHandler.Return of '{0}' refused: its pool holds another type; "
                                   "return it as the type it was taken as",
                                   object.Name());
            return;
        }
        ForgetRecord(object.InstanceId());
        pool->Return(value);
    }

    // Gives back an object to the pool under `key` (the pool ignores one it did not
    // hand out). Throws std::out_of_range for a key without a pool, and
    // std::invalid_argument when that pool holds another type; nothing changes then.
    template <class T>
    static void Return(std::string_view key, T& element) {
        BasePool* found = FindPool(key);
        if (!found) {
            throw std::out_of_range(
                fmt::format("The given key '{0}' was not present in the dictionary.", key));
        }
        ObjectPoolComponents<T>& pool = Typed<T>(found, key);
        ForgetRecord(element.GetSceneObject().InstanceId());
        pool.Return(element);
    }

    // True while a live pool holds the key.
    static bool HasPool(std::string_view key);

private:
    template <class T>
    static ObjectPoolComponents<T>& Typed(BasePool* pool, std::string_view key) {
        if (!pool) {
            throw std::runtime_error("Pool key not found");
        }
        auto* typed = dynamic_cast<ObjectPoolComponents<T>*>(pool);
        if (!typed) {
            throw std::invalid_argument(fmt::format("Pool '{0}' holds objects of another type", key));
        }
        return *typed;
    }

    // The pool registered under the key (alive or not), or null.
    static BasePool* FindPool(std::string_view key);
    // Replaced pools are kept, not freed: records of objects they handed out still
    // name them. `copies`: what the pool made up front, all of which may be out at
    // once; the list of hand-outs makes room for them now, not in the middle of a fight.
    static void StorePool(std::string key, std::unique_ptr<BasePool> pool, int copies);

    static void Record(Engine::SceneObject& object, BasePool& pool);
    static BasePool* FindRecord(int instanceId);
    static void ForgetRecord(int instanceId);
};

} // namespace Rampart::Core::Pools
