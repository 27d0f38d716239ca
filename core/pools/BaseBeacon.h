#pragma once
// `BaseBeacon<T>`: the beacon a `PoolInGame<T>` leaves on an object it hands out:
// the pool and the handed-out component, both by reference.

#include "core/pools/PoolBeacon.h"
#include "core/storage/ComponentStorage.h"
#include "engine/log/Log.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Pools {

template <class T>
class PoolInGame;

template <class T>
class BaseBeacon final : public Beacon {
public:
    Engine::Ref<PoolInGame<T>> Pool;
    Engine::Ref<T> Component;

    // Remembers the three and records `baseKine` in the component storage.
    void Initialize(PoolInGame<T>& pool, T& component, PoolBeacon& baseKine) {
        KineMain = Engine::Ref<PoolBeacon>(baseKine);
        Component = Engine::Ref<T>(component);
        Pool = Engine::Ref<PoolInGame<T>>(pool);
        Tq::ComponentStorage::ComponentStorage::Add<PoolBeacon>(baseKine);
    }

    // Gives the component back to its pool. When the pool component is gone (its
    // scene unloaded) there is nowhere to keep it: its object is destroyed instead.
    void ReturnToThePool();

    // Removes the beacon's PoolBeacon from the component storage.
    void Unregister() {
        if (PoolBeacon* beacon = KineMain.Get()) {
            Tq::ComponentStorage::ComponentStorage::Remove<PoolBeacon>(*beacon);
        }
    }
};

} // namespace Rampart::Core::Pools

#include "core/pools/PoolInGame.h"

namespace Rampart::Core::Pools {

template <class T>
void BaseBeacon<T>::ReturnToThePool() {
    T* component = Component.Get();
    if (!component) {
        return;
    }
    if (PoolInGame<T>* pool = Pool.Get()) {
        pool->Return(*component);
        return;
    }
    Engine::Log::Debug("'{0}' returned after its pool component was gone: destroyed instead",
                       component->Name());
    Engine::Object::Destroy(component->GetSceneObject());
}

} // namespace Rampart::Core::Pools
