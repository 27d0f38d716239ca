#pragma once
// `PoolInGame<T>`: a pool component. At creation (Awake) it registers a keyed pool
// of `pooledObject` copies under `PoolKey`, kept under its own object; its own
// GetObject and Return take objects from that pool directly (not recorded by
// PoolHandler), with a beacon and a storage record when asked.
//
// A second pool component with a key that a live pool holds fails at creation
// (logged) and owns no pool; GetObject on it then throws and Return logs an error.
// A subclass that overrides Awake calls this one first.

#include "core/pools/BaseBeacon.h"
#include "core/pools/ObjectPoolComponents.h"
#include "core/pools/PoolBeacon.h"
#include "core/pools/PoolBehaviorBase.h"
#include "core/pools/PoolHandler.h"
#include "core/storage/ComponentStorage.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Rampart::Core::Pools {

template <class T>
class PoolInGame : public PoolBehaviorBase {
public:
    // The template the pool copies; its root carries a T.
    Engine::Template pooledObject;

    void Awake() override { Initialize(); }

    // Registers the pool (see PoolHandler::AddPool, whose errors it lets through).
    virtual void Initialize() {
        _currentPoolComponents =
            &PoolHandler::AddPool<T>(pooledObject, PoolKey, InitializeCount, &GetTransform());
    }

    // An active object of the pool. Throws std::logic_error when this component owns
    // no pool.
    virtual T& GetObject() {
        if (!_currentPoolComponents) {
            throw std::logic_error(fmt::format("Pool '{0}' on '{1}' owns no pool: its key is held by another "
                                               "pool, or it has not woken yet",
                                               PoolKey, Name()));
        }
        T& object = _currentPoolComponents->Get();
        if (needPoolBeacon) {
            LeaveBeacon(object);
        }
        if (needSaveCS) {
            Tq::ComponentStorage::ComponentStorage::Add<T>(object);
        }
        return object;
    }

    // Objects the pool did not hand out are ignored.
    virtual void Return(T& returnValue) {
        if (!_currentPoolComponents) {
            Engine::Log::Error("Return of '{0}' to pool '{1}' on '{2}' ignored: this component owns no pool",
                               returnValue.Name(), PoolKey, Name());
            return;
        }
        _currentPoolComponents->Return(returnValue);
    }

    // The registered pool, or null when registration failed.
    ObjectPoolComponents<T>* CurrentPool() const { return _currentPoolComponents; }

private:
    // The object keeps its PoolBeacon and beacon from one hand-out to the next, so
    // a warm pool makes nothing here.
    void LeaveBeacon(T& object) {
        Engine::SceneObject& holder = object.GetSceneObject();
        PoolBeacon* kine = holder.GetComponent<PoolBeacon>();
        if (!kine) {
            kine = &holder.AddComponent<PoolBeacon>();
        }
        auto* beacon = dynamic_cast<BaseBeacon<T>*>(kine->ThisBeacon.get());
        if (!beacon) {
            auto made = std::make_unique<BaseBeacon<T>>();
            beacon = made.get();
            kine->ThisBeacon = std::move(made);
        }
        beacon->Initialize(*this, object, *kine);
    }

    // Owned by PoolHandler's registry, which frees no pool during the run.
    ObjectPoolComponents<T>* _currentPoolComponents = nullptr;
};

// A pool component `Pool` (a PoolInGame) of `count` copies of `pooled` on a new child
// of `parent` named after the key, as the editor would lay it out. Its fields are set
// while it is inactive, so that it registers with them when it wakes; inside a scene
// builder that is only once the builder has run.
template <class Pool>
Pool& CreatePoolInGame(Engine::SceneObject& parent, const std::string& key, Engine::Template pooled, int count) {
    Engine::SceneObject& holder = Engine::SceneObject::Create(key, &parent);
    holder.SetActive(false);
    auto& component = holder.AddComponent<Pool>();
    component.PoolKey = key;
    component.pooledObject = std::move(pooled);
    component.InitializeCount = count;
    holder.SetActive(true);
    return component;
}

} // namespace Rampart::Core::Pools
