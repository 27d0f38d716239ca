#pragma once
// `PoolUtility`: the ways back to a pool for an object that was handed out.

#include "core/pools/BaseBeacon.h"
#include "core/pools/PoolBeacon.h"
#include "core/pools/PoolHandler.h"
#include "core/storage/ComponentStorage.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <string_view>

namespace Rampart::Core::Pools {

class PoolUtility {
public:
    PoolUtility() = delete;

    // To the keyed pool it was taken from (PoolHandler::Return).
    template <class T>
    static void ReturnToThePool(T& component) {
        PoolHandler::Return<T>(component);
    }

    // To the keyed pool under `key` (PoolHandler::Return with a key).
    template <class T>
    static void ReturnToThePool(T& component, std::string_view key) {
        PoolHandler::Return<T>(key, component);
    }

    // Through the beacon a pool component of T left on the object. False, with an
    // error logged, when the object carries no recorded beacon of a pool of T.
    template <class T>
    static bool ReturnToPool_Beacon(Engine::SceneObject& sceneNode) {
        PoolBeacon* kine = Tq::ComponentStorage::ComponentStorage::GetElement<PoolBeacon>(sceneNode);
        auto* beacon = kine ? dynamic_cast<BaseBeacon<T>*>(kine->ThisBeacon.get()) : nullptr;
        if (!beacon) {
            Engine::Log::Error("'{0}' cannot go back to a pool: it carries no beacon of a pool of this type",
                               sceneNode.Name());
            return false;
        }
        beacon->ReturnToThePool();
        return true;
    }
};

} // namespace Rampart::Core::Pools
