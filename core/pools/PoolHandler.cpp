#include "core/pools/PoolHandler.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace Rampart::Core::Pools {
namespace {

// A handed-out object's scene object and the pool it came from.
struct InGameRecord {
    int InstanceId;
    Engine::Ref<Engine::SceneObject> Object;
    BasePool* Pool;
};

struct Registry {
    // Looked up by string_view without making a string.
    struct Keyed {
        BasePool* Pool = nullptr;
        int Copies = 0;
    };
    std::map<std::string, Keyed, std::less<>> Pools;
    // The copies the live keyed pools made up front: the hand-out list's room.
    std::size_t Copies = 0;
    // Every pool ever registered; none is freed during the run.
    std::vector<std::unique_ptr<BasePool>> Owned;
    // A flat list rather than a hash map: recording a hand-out must not allocate.
    std::vector<InGameRecord> InGame;

    Registry() { InGame.reserve(64); }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

bool PoolHandler::HasPool(std::string_view key) {
    BasePool* pool = FindPool(key);
    return pool && !pool->HasDied();
}

BasePool* PoolHandler::FindPool(std::string_view key) {
    auto& pools = TheRegistry().Pools;
    auto it = pools.find(key);
    return it == pools.end() ? nullptr : it->second.Pool;
}

void PoolHandler::StorePool(std::string key, std::unique_ptr<BasePool> pool, int copies) {
    Registry& registry = TheRegistry();
    Registry::Keyed& slot = registry.Pools[key];
    if (slot.Pool) {
        Engine::Log::Debug("Pool key '{0}' registered again: the pool that held it has died", key);
    }
    registry.Copies -= static_cast<std::size_t>(slot.Copies);
    slot = {pool.get(), std::max(copies, 0)};
    registry.Copies += static_cast<std::size_t>(slot.Copies);
    registry.Owned.push_back(std::move(pool));
    if (registry.InGame.capacity() < registry.Copies) {
        registry.InGame.reserve(registry.Copies);
    }
}

void PoolHandler::Record(Engine::SceneObject& object, BasePool& pool) {
    std::vector<InGameRecord>& records = TheRegistry().InGame;
    const int id = object.InstanceId();
    for (InGameRecord& record : records) {
        if (record.InstanceId == id) {
            record.Pool = &pool;
            return;
        }
    }
    // Objects destroyed while out are never returned: drop their records before
    // the list would grow for them.
    if (records.size() == records.capacity()) {
        std::erase_if(records, [](const InGameRecord& record) { return !record.Object.IsAlive(); });
    }
    records.push_back({id, Engine::Ref<Engine::SceneObject>(object), &pool});
}

BasePool* PoolHandler::FindRecord(int instanceId) {
    for (const InGameRecord& record : TheRegistry().InGame) {
        if (record.InstanceId == instanceId) {
            return record.Pool;
        }
    }
    return nullptr;
}

void PoolHandler::ForgetRecord(int instanceId) {
    std::vector<InGameRecord>& records = TheRegistry().InGame;
    auto it = std::find_if(records.begin(), records.end(), [instanceId](const InGameRecord& record) {
        return record.InstanceId == instanceId;
    });
    if (it != records.end()) {
        *it = records.back();
        records.pop_back();
    }
}

} // namespace Rampart::Core::Pools
